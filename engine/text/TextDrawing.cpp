#include "engine/render/DrawList.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"

#include <algorithm>

namespace sortie {
namespace {

/// Each glyph is rendered at this many places within a pixel, which keeps small text evenly spaced.
constexpr float phasesPerPixel = 3;
constexpr float largestGlyphPixels = 256;
constexpr float underlineDrop = 0.14f, underlineThickness = 0.06f;

/// Drawn one after the other over the whole text, so that no outline covers a neighbouring letter.
enum class Layer { Shadow, Outline, Face };

/// Pixels for a unit of a scaled node, in coarse steps: a node that grows must not render its glyphs every frame.
float steppedDensity(const DrawList& list) {
    const float nodeScale = std::clamp(list.pixelsPerUnit() / list.pixelsPerDesignUnit(), 0.25f, 4.f);
    const float halfOctaves = std::ceil(std::log2(nodeScale) * 2 - 0.1f);
    return list.pixelsPerDesignUnit() * std::exp2(halfOctaves / 2);
}

float quarters(float pixels) {
    return std::round(pixels * 4) / 4;
}

void drawGlyph(DrawList& list, const TextLayout::Glyph& glyph, Vec2 pen, float size, float outline, Color color,
               float density) {
    GlyphRequest request{glyph.index};
    if (size * density > largestGlyphPixels) {
        density = largestGlyphPixels / size;
    } else if (const auto phase = list.pixelPhase(pen)) {
        request.phase = std::floor(phase->x * phasesPerPixel) / phasesPerPixel;
        pen -= Vec2{phase->x, phase->y - std::round(phase->y)} / density;
    }
    request.size = quarters(size * density);
    request.outline = quarters(outline * density);
    const GlyphImage image = glyph.font->image(request);
    list.picture(image.picture, {pen + image.box.origin() / density, image.box.size() * (1 / density)},
                 image.colored ? Color::white().withAlpha(color.a) : color);
}

} // namespace

void TextLayout::draw(DrawList& list, Vec2 origin, float scale, std::size_t characters) const {
    const float density = steppedDensity(list);
    const auto shown = std::span(_glyphs).first(std::min(characters, _glyphs.size()));
    for (const Layer layer : {Layer::Shadow, Layer::Outline, Layer::Face}) {
        for (const Glyph& glyph : shown) {
            const TextStyle& style = _styles[glyph.run];
            if ((layer == Layer::Shadow && style.shadowOffset == Vec2{}) ||
                (layer == Layer::Outline && style.outline <= 0))
                continue;
            const float size = style.size * scale;
            const Vec2 pen = origin + (glyph.position + (layer == Layer::Shadow ? style.shadowOffset : Vec2{})) * scale;
            if (!glyph.font || !list.mayShow({pen.x - size, pen.y - size, 3 * size + glyph.advance * scale, 3 * size}))
                continue;
            const Color color = layer == Layer::Face      ? style.color
                                : layer == Layer::Outline ? style.outlineColor
                                                          : style.shadowColor;
            drawGlyph(list, glyph, pen, size, layer == Layer::Face ? 0 : style.outline * scale, color, density);
            if (layer == Layer::Face && style.underline)
                list.fill({pen.x, pen.y - size * underlineDrop, glyph.advance * scale, size * underlineThickness},
                          color);
        }
    }
}

} // namespace sortie
