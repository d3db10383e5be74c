/*
 * Finds what a subject's name refers to, draws it oversized and fits it into the box that the
 * caller asks for. renderSubject hands the name to renderLarge, which tries the sources in turn
 * and throws when none matches, then trims and scales the result. Lettering and glyphs pass
 * through `cast` to become metal, whereas symbols and emoji get their own relief or outline, and
 * pictures of other outputs are taken as they are.
 */
#include "tools/art/paint/Subject.h"

#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "tools/art/image/Filters.h"
#include "tools/art/image/Svg.h"
#include "tools/art/image/Type.h"
#include "tools/art/paint/Template.h"

namespace sortie::art {
namespace {

/// Subjects are drawn this much larger than needed and scaled down, which smooths their outlines.
constexpr float oversize = 1.6f;

Image renderSymbol(Job& job, const std::string& file, float side, std::optional<Color> color) {
    Recipe values;
    // Without a colour the parameter is left out altogether, so that the default in the document
    // applies.
    if (color) {
        values.parameters["color"] = toHex(*color);
    }
    // The symbol comes first in the document, so its own default colour is the one that counts.
    const std::string document = Strings::replaceFirst(job.read("svg/symbol_frame.svg"), "<symbol/>", job.read(file));
    Image image = renderSvg(fillTemplate(document, values), glm::ivec2(static_cast<int>(side)));
    // Relief and outline scale with the side, so they keep their proportions when the symbol is
    // scaled down.
    emboss(image, side / 70, 0.55f);
    addOutline(image, parseColor("ink@90"), side / 90);
    return image;
}

Image renderLarge(Job& job, const std::string& name, float side, std::optional<Color> color) {
    if (name.ends_with(".png") || name.ends_with(".jpg")) {
        return job.picture(name);
    }
    const Color metal = color.value_or(parseColor("silver"));
    if (name.starts_with("text:")) {
        const Image text = renderText(name.substr(name.find(':') + 1), side * 0.8f);
        return cast(text, metal, side / 40);
    }
    // Only a name whose first byte is outside ASCII is decoded and tried as an emoji, by its first
    // character.
    if (auto emoji = static_cast<unsigned char>(name[0]) < 0x80 ? std::nullopt : renderEmoji(Utf8::decode(name)[0])) {
        Image image = padded(*emoji, 5);
        if (color) {
            colorize(image, *color);
        }
        addOutline(image, parseColor("ink@90"), 2.4f);
        return image;
    }
    if (const std::string file = "symbols/" + name + ".svg"; job.exists(file)) {
        return renderSymbol(job, file, side, color);
    }
    // Without a colon `find` returns npos, and adding 1 wraps to 0, so the whole name is used.
    if (const auto glyph = renderIconGlyph(name.substr(name.find(':') + 1), side)) {
        return cast(*glyph, metal, side / 55);
    }
    throw SourceError("there is no symbol or glyph '" + name + "'");
}

} // namespace

Image renderSubject(Job& job, const std::string& name, glm::vec2 box, std::optional<Color> color) {
    // Trimming comes before fitting, so that empty borders do not make the subject smaller than
    // its box allows.
    return fitted(trimmed(renderLarge(job, name, std::max(box.x, box.y) * oversize, color)), box);
}

std::optional<Color> optionalColor(const Recipe& recipe, std::string_view key) {
    return recipe.has(key) ? std::optional(recipe.color(key)) : std::nullopt;
}

Image cast(const Image& shape, Color color, float outline) {
    Image image(shape.size());
    image.shade([&](glm::vec2 point) {
        const float down = point.y / static_cast<float>(shape.height());
        // Runs from 0.9 at the top to 0.47 at the bottom, with an extra drop of 0.05 just around
        // the middle that gives the metal its crease.
        return shaded(color, 0.9f - 0.38f * down - 0.05f * glm::smoothstep(0.48f, 0.54f, down));
    });
    clipTo(image, shape);
    // Makes room for the outline, which would otherwise be cut off at the image's border: an
    // outline of 3 gets 8 pixels on each side.
    image = padded(image, static_cast<int>(outline * 2) + 2);
    emboss(image, std::max(0.8f, outline * 0.4f), 0.5f);
    addOutline(image, darker(color, 0.88f), outline);
    return image;
}

} // namespace sortie::art
