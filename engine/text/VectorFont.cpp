/*
 * Opens scalable and colour bitmap faces with FreeType and serves them as a Font. Advances and
 * kerning of scalable faces come from unscaled font units, while pixels are made on demand:
 * image() asks the shared GlyphAtlas, which calls back into renderOutline or renderEmoji for a
 * glyph it lacks. Rendering changes the face's current size and glyph slot, so two renders of one
 * face must not overlap.
 */
#include "engine/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <unordered_map>

namespace sortie {
namespace {

// All faces share these shares of the size, so that a line keeps its height whichever fonts it mixes.
constexpr float lineAbove = 0.94f, lineBelow = 0.26f;
constexpr float emojiWidth = 1.2f, emojiDrop = 0.22f;
constexpr float defaultSize = 24;

FT_Library library() {
    static const FT_Library instance = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return instance;
}

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 fixed(float pixels) {
    return std::lround(pixels * 64);
}

Bitmap blank(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
}

Bitmap whiteWithCoverage(const FT_Bitmap& source) {
    if (source.pixel_mode != FT_PIXEL_MODE_GRAY) return {};
    Bitmap bitmap = blank(static_cast<int>(source.width), static_cast<int>(source.rows));
    // The coverage becomes the alpha of white pixels, so one rendering serves text of different
    // colours.
    std::ranges::fill(bitmap.pixels, 255);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.pixels[(y * bitmap.width + x) * 4 + 3] = source.buffer[y * source.pitch + x];
    return bitmap;
}

/// Resizes a colour glyph, which comes as premultiplied BGRA in one size only, by averaging.
Bitmap resampled(const FT_Bitmap& source, int width) {
    const int sourceWidth = static_cast<int>(source.width), sourceHeight = static_cast<int>(source.rows);
    // Integer division: a source of 136 by 128 at width 28 becomes 26 high, and a very flat one
    // still gets a row.
    Bitmap bitmap = blank(width, std::max(1, sourceHeight * width / sourceWidth));
    for (int pixel = 0; pixel < bitmap.width * bitmap.height; ++pixel) {
        const int x = pixel % width, y = pixel / width;
        // A target pixel averages the source pixels it covers. When enlarging, that range could be
        // empty, so it holds at least one.
        const int left = x * sourceWidth / width, right = std::max(left + 1, (x + 1) * sourceWidth / width);
        const int top = y * sourceHeight / bitmap.height,
                  bottom = std::max(top + 1, (y + 1) * sourceHeight / bitmap.height);
        int sum[4] = {};
        for (int row = top; row < bottom; ++row)
            for (int byte = left * 4; byte < right * 4; ++byte)
                sum[byte % 4] += source.buffer[row * source.pitch + byte];
        // Stays fully transparent; the division below needs an alpha above 0.
        if (sum[3] == 0) continue;
        std::uint8_t* target = &bitmap.pixels[pixel * 4];
        // Undoes the premultiplication and turns BGR into RGB: a red sum of 200 over an alpha sum
        // of 400 gives 127.
        for (int channel = 0; channel < 3; ++channel)
            target[channel] = static_cast<std::uint8_t>(std::min(255, sum[2 - channel] * 255 / sum[3]));
        target[3] = static_cast<std::uint8_t>(sum[3] / ((right - left) * (bottom - top)));
    }
    return bitmap;
}

/// A TrueType or OpenType face. Text is measured unhinted, so its width is the same at every window size.
class VectorFont final : public Font {
public:
    explicit VectorFont(FT_Face face) : _face(face) {}
    ~VectorFont() override { FT_Done_Face(_face); }

    std::optional<unsigned> glyphOf(char32_t character) override {
        // Index 0 is FreeType's answer for a character that the face lacks.
        const unsigned glyph = FT_Get_Char_Index(_face, character);
        return glyph ? std::optional(glyph) : std::nullopt;
    }

    float advance(unsigned glyph, float size) override {
        if (!FT_IS_SCALABLE(_face)) return emojiWidth * size;
        // Kept in font units, so one entry serves every size.
        const auto [known, isNew] = _advances.try_emplace(glyph, 0);
        if (isNew) FT_Get_Advance(_face, glyph, FT_LOAD_NO_SCALE, &known->second);
        return scaled(known->second, size);
    }

    float kerning(unsigned left, unsigned right, float size) override {
        FT_Vector distance{};
        if (!FT_HAS_KERNING(_face) || FT_Get_Kerning(_face, left, right, FT_KERNING_UNSCALED, &distance)) return 0;
        return scaled(distance.x, size);
    }

    // A size of 24 gives 22.56 above and 6.24 below, 28.8 in total.
    LineMetrics lineMetrics(float size) const override { return {size * lineAbove, size * lineBelow}; }
    float naturalSize() const override { return defaultSize; }

    GlyphImage image(const GlyphRequest& request) override {
        return GlyphAtlas::shared().glyph(
            *this, request, [&] { return FT_IS_SCALABLE(_face) ? renderOutline(request) : renderEmoji(request); });
    }

private:
    float scaled(FT_Pos fontUnits, float size) const {
        return static_cast<float>(fontUnits) * size / _face->units_per_EM;
    }

    GlyphPixels renderOutline(const GlyphRequest& request) {
        FT_Glyph glyph = nullptr;
        // At 72 dots per inch a point is a pixel, so the size is given in pixels.
        if (FT_Set_Char_Size(_face, 0, fixed(request.size), 72, 72) ||
            FT_Load_Glyph(_face, request.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
            FT_Get_Glyph(_face->glyph, &glyph))
            return {};
        if (FT_Stroker stroker = nullptr; request.outline > 0 && !FT_Stroker_New(library(), &stroker)) {
            FT_Stroker_Set(stroker, fixed(request.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // Replaces the glyph by its outer border, which renders as a filled, grown letter, and
            // frees the old one.
            FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
            FT_Stroker_Done(stroker);
        }
        GlyphPixels pixels;
        FT_Vector shift{fixed(request.phase), 0};
        // On success this frees the outline and puts a bitmap glyph in its place; on failure the
        // outline stays. Either way one glyph is left for FT_Done_Glyph.
        if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true)) {
            const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph);
            // The offset goes from the baseline to the bitmap's bottom: a top of 14 with 18 rows
            // gives -4.
            pixels = {whiteWithCoverage(rendered.bitmap),
                      {rendered.left, rendered.top - static_cast<int>(rendered.bitmap.rows)}};
        }
        FT_Done_Glyph(glyph);
        return pixels;
    }

    GlyphPixels renderEmoji(const GlyphRequest& request) {
        if (request.outline > 0 || FT_Select_Size(_face, 0) || FT_Load_Glyph(_face, request.index, FT_LOAD_COLOR))
            return {};
        const FT_Bitmap& source = _face->glyph->bitmap;
        if (source.pixel_mode != FT_PIXEL_MODE_BGRA || source.width == 0 || source.rows == 0) return {};
        // The same share as in advance(), so the picture fills its advance: a request of 20 gives
        // 24 pixels.
        const int width = std::max(1, static_cast<int>(request.size * emojiWidth));
        return {resampled(source, width), {0, -std::round(request.size * emojiDrop)}, true};
    }

    FT_Face _face;
    std::unordered_map<unsigned, FT_Fixed> _advances;
};

} // namespace

std::unique_ptr<Font> openVectorFont(const std::string& file) {
    FT_Face face = nullptr;
    // The face passes to the VectorFont, which frees it. Null makes Font::load report the
    // candidate as broken.
    return FT_New_Face(library(), file.c_str(), 0, &face) ? nullptr : std::make_unique<VectorFont>(face);
}

} // namespace sortie
