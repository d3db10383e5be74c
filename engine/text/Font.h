#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Texture.h"

#include <optional>

namespace sortie {

/// What decides the pixels of a glyph. Lengths are in pixels of the window.
struct GlyphRequest {
    unsigned index = 0;
    float size = 0;
    /// When above 0, the glyph grown by this much all round.
    float outline = 0;
    /// How far right of a whole pixel the pen stands.
    float phase = 0;
};

/// A glyph ready to be drawn.
struct GlyphImage {
    Picture picture;
    /// From the pen, in the pixels of the request.
    Rect box;
    /// Emoji keep their own colours.
    bool colored = false;
};

/// A typeface, at any size.
class Font {
public:
    struct LineMetrics {
        float above = 0, below = 0;
    };

    /// The shared font of a resource; it lasts as long as the process. Null, with a diagnostic, when it can't be read.
    static Font* load(std::string_view path);
    virtual ~Font() = default;

    /// Absent when the font lacks the character.
    virtual std::optional<unsigned> glyphOf(char32_t character) = 0;
    virtual float advance(unsigned glyph, float size) = 0;
    virtual float kerning(unsigned left, unsigned right, float size) = 0;
    /// The room that a line needs above and below its baseline.
    virtual LineMetrics lineMetrics(float size) const = 0;
    /// The size that a style without one gets.
    virtual float naturalSize() const = 0;
    virtual GlyphImage image(const GlyphRequest& request) = 0;
};

/// Null when the file is no such font.
std::unique_ptr<Font> openVectorFont(const std::string& file);
std::unique_ptr<Font> openBitmapFont(std::string_view path, const std::string& file);

} // namespace sortie
