/*
 * Draws letters, lines of text, icons and emoji with FreeType and returns them as images. Each
 * thread keeps its own opened fonts, which `faceOf` hands out. Outline glyphs pass through
 * `renderOutline`, while emoji are loaded as ready-made colour bitmaps; `toImage` converts both
 * sorts.
 */
#include "tools/art/image/Type.h"

#include "engine/core/Utf8.h"
#include "tools/art/core/Recipe.h"
#include "tools/art/image/Filters.h"

#include <freetype/freetype.h>

namespace sortie::art {
namespace {

const std::string fontFolder = "/usr/share/fonts/truetype/";
const std::string boldFont = "play/Play-Bold.ttf";
const std::string chineseFont = "wqy/wqy-microhei.ttc";
const std::string iconFont = "materialdesignicons-webfont/materialdesignicons-webfont.ttf";
const std::string emojiFont = "noto/NotoColorEmoji.ttf";

/// The fonts that one thread has opened; FreeType's objects cannot be shared among threads.
class Faces {
public:
    Faces() { FT_Init_FreeType(&_library); }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    // Closes the faces along with the library, so they need no release of their own.
    ~Faces() { FT_Done_FreeType(_library); }

    FT_Face open(const std::string& file) {
        // Refers to the map's own slot, so FreeType stores the new face there and later calls find
        // it.
        FT_Face& face = _faces[file];
        if (!face && FT_New_Face(_library, (fontFolder + file).c_str(), 0, &face) != 0) {
            throw SourceError("the font " + fontFolder + file + " is not installed");
        }
        return face;
    }

private:
    FT_Library _library = nullptr;
    std::map<std::string, FT_Face> _faces;
};

FT_Face faceOf(const std::string& file) {
    thread_local Faces faces;
    return faces.open(file);
}

Image toImage(const FT_Bitmap& bitmap) {
    Image image(glm::ivec2(bitmap.width, bitmap.rows));
    for (int y = 0; y < image.height(); ++y) {
        // The pitch is the distance in bytes between rows and can exceed the width because of
        // padding.
        const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
        for (int x = 0; x < image.width(); ++x) {
            const bool isColored = bitmap.pixel_mode == FT_PIXEL_MODE_BGRA;
            // Colour bitmaps hold blue, green, red, alpha, so bytes 10, 20, 30, 255 become 30, 20,
            // 10, 255; the others are read as one byte of coverage per pixel.
            image.at(x, y) = isColored ? Image::Pixel(row[4 * x + 2], row[4 * x + 1], row[4 * x], row[4 * x + 3])
                                       : Image::Pixel(row[x]);
            image.at(x, y) /= 255.0f;
        }
    }
    return image;
}

Letter renderOutline(FT_Face face, FT_UInt glyph, float size, float slant) {
    constexpr FT_Fixed one = 1 << 16;
    constexpr float unitsPerPixel = 64;
    // Moves each point right by `slant` times its height: at 0.2, a point 10 above the baseline
    // shifts by 2.
    FT_Matrix shear{one, static_cast<FT_Fixed>(slant * one), 0, one};
    // The transform stays on the shared face, so it is set even for a slant of zero, or the last
    // letter's slant would carry over.
    FT_Set_Transform(face, &shear, nullptr);
    // Sizes are in 64ths of a point, and a resolution of 0 means 72 dpi, where a point is a pixel.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(size * unitsPerPixel), 0, 0);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        throw SourceError("a character cannot be drawn at this size");
    }
    const FT_GlyphSlot slot = face->glyph;
    // FreeType measures the top upwards from the baseline, but image rows run downwards, hence the
    // minus. An advance of 640 is 10 pixels.
    return {toImage(slot->bitmap),
            {slot->bitmap_left, -slot->bitmap_top},
            static_cast<float>(slot->advance.x) / unitsPerPixel};
}

} // namespace

Letter renderLetter(char32_t character, float size, float slant) {
    FT_Face face = faceOf(boldFont);
    if (FT_Get_Char_Index(face, character) == 0) {
        face = faceOf(chineseFont);
    }
    return renderOutline(face, FT_Get_Char_Index(face, character), size, slant);
}

Image renderText(std::string_view text, float size, float slant, float spacing) {
    const std::u32string characters = Utf8::decode(text);
    // Leaves room for two extra characters: three letters at size 10 without spacing get 50 by 20
    // pixels, with the pen starting at (5, 13).
    Image line(glm::ivec2((size + spacing) * static_cast<float>(characters.size() + 2), size * 2));
    glm::vec2 pen(size / 2, size * 1.3f);
    for (const char32_t character : characters) {
        const Letter letter = renderLetter(character, size, slant);
        // Only the drawing position is rounded; the pen keeps its fraction, so rounding errors do
        // not add up along the line.
        line.draw(letter.image, glm::ivec2(glm::round(pen)) + letter.offset);
        pen.x += letter.advance + spacing;
    }
    return trimmed(line);
}

std::optional<Image> renderIconGlyph(const std::string& name, float size) {
    FT_Face face = faceOf(iconFont);
    const FT_UInt glyph = FT_Get_Name_Index(face, name.c_str());
    if (glyph == 0) {
        return std::nullopt;
    }
    return trimmed(renderOutline(face, glyph, size, 0).image);
}

std::optional<Image> renderEmoji(char32_t character) {
    FT_Face face = faceOf(emojiFont);
    const FT_UInt glyph = FT_Get_Char_Index(face, character);
    // Selects the font's first fixed bitmap size, so the caller cannot choose one.
    if (glyph == 0 || FT_Select_Size(face, 0) != 0 || FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) {
        return std::nullopt;
    }
    return trimmed(toImage(face->glyph->bitmap));
}

} // namespace sortie::art
