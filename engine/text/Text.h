#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Geometry.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sortie {

class DrawList;
class Font;

/// The fonts that ship with the game. Whatever a font lacks is taken from the Chinese, emoji and icon fonts.
namespace FontFile {
inline constexpr std::string_view regular = "fonts/regular.ttf", bold = "fonts/bold.ttf", chinese = "fonts/chinese.ttc",
                                  emoji = "fonts/emoji.ttf", icons = "fonts/icons.ttf";
}

/// How letters look.
struct TextStyle {
    /// A font file, or a bitmap font (".fnt", the common text format); empty for the regular font.
    std::string font = {};
    /// 0 gives a bitmap font its own size.
    float size = 24;
    Color color = {};
    float outline = 0;
    Color outlineColor = Color::black();
    /// A shadow is drawn when it has an offset.
    Vec2 shadowOffset = {};
    Color shadowColor = {0, 0, 0, 160};
    /// Added after each character.
    float spacing = 0;
    bool underline = false;

    bool operator==(const TextStyle&) const = default;
};

/// A stretch of text in one style or, when `gap` is not empty, room for a picture among the words.
struct TextRun {
    std::string text;
    TextStyle style = {};
    Size gap = {};
};

enum class TextAlign { Left, Center, Right };

/// How lines are formed.
struct TextFlow {
    /// Lines wrap at this width and are aligned in it; 0 for no limit.
    float width = 0;
    TextAlign align = TextAlign::Left;
    float lineSpacing = 0;
    /// Otherwise lines break between words and between Chinese characters, and inside a word only if it can't fit.
    bool breakAnywhere = false;
};

/// Text set into lines, from the bottom left of its box. Making one needs no OpenGL and renders no glyph.
class TextLayout {
public:
    /// One character or gap; line feeds have one too, so they count as the characters of the text do.
    struct Glyph {
        char32_t character = 0;
        /// The pen on the baseline. For a gap, the bottom left of its box.
        Vec2 position;
        float advance = 0;
        int run = 0, line = 0;
        Font* font = nullptr;
        unsigned index = 0;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, const TextFlow& flow = {});
    explicit TextLayout(std::span<const TextRun> runs, const TextFlow& flow = {});

    /// The widest line by the height of all lines. Empty text is one line high.
    Size size() const { return _size; }
    /// The width that lines are aligned in: the flow's, or else the widest line.
    float boxWidth() const { return _boxWidth; }
    int lineCount() const { return static_cast<int>(_lines.size()); }
    const std::vector<Glyph>& glyphs() const { return _glyphs; }
    /// A box without width before a character; past the last one, after it.
    Rect caret(std::size_t character) const;
    /// The caret place nearest to a point.
    std::size_t caretAt(Vec2 point) const;

    /// Draws the first `characters` with the box's bottom left at `origin`, scaled about that point.
    void draw(DrawList& list, Vec2 origin = {}, float scale = 1, std::size_t characters = std::string::npos) const;

private:
    struct Line {
        std::size_t first = 0, end = 0;
        float left = 0, bottom = 0, width = 0, height = 0, baseline = 0;
    };
    /// The room that a run needs about the baseline.
    struct Extent {
        float above = 0, below = 0;
        bool isGap = false;
    };

    void breakLines(const TextFlow& flow);
    void measureLine(Line& line, std::span<const Extent> extents) const;
    void placeLines(std::span<const Extent> extents, const TextFlow& flow);

    std::vector<Glyph> _glyphs;
    std::vector<Line> _lines;
    std::vector<TextStyle> _styles;
    Size _size;
    float _boxWidth = 0;
};

/// The width of the widest line, unwrapped.
float measureText(std::string_view text, const TextStyle& style);

} // namespace sortie
