// Setting text into lines. Drawing them is in TextDrawing.cpp.
#include "engine/text/Text.h"

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/text/Font.h"

#include <algorithm>

namespace sortie {
namespace {

/// Stands for a gap among the glyphs.
constexpr char32_t gapCharacter = 0xFFFC;
/// Lets text fit a box that was sized to it, in spite of rounding.
constexpr float widthTolerance = 0.01f;

bool isBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

/// Control characters, joiners, direction marks and variation selectors.
bool isInvisible(char32_t c) {
    return (c < ' ' && c != '\t') || c == 0x7F || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) ||
           c == 0xFEFF;
}

/// Chinese, Japanese and Korean characters, emoji and gaps: each is a word of its own.
bool standsAlone(char32_t c) {
    // gapCharacter, 0xFFFC, lies above this bound, and that is what lets a line break beside a
    // gap.
    return c >= 0x2E80;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst = U",.;:!?)]%，。、；：！？）】》」』…％", neverLast = U"([（【《「『";
    // These refusals come before the permissions below, so a full stop after a Chinese character
    // stays on its line. A blank is refused as well: the break comes after the blanks, before the
    // next word.
    if (isBlank(after) || neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos)
        return false;
    // "well-known" may break after its hyphen, "10-12" may not.
    const bool afterHyphen = before == '-' && (after < '0' || after > '9');
    return isBlank(before) || afterHyphen || standsAlone(before) || standsAlone(after);
}

Font* primaryFont(const TextStyle& style) {
    Font* font = style.font.empty() ? nullptr : Font::load(style.font);
    return font ? font : Font::load(FontFile::regular);
}

/// Fills in the first font that has the character.
bool chooseFont(TextLayout::Glyph& glyph, char32_t character, Font* primary) {
    const auto tryFont = [&](Font* font) {
        const auto index = font ? font->glyphOf(character) : std::nullopt;
        if (!index) return false;
        glyph.font = font;
        glyph.index = *index;
        return true;
    };
    if (tryFont(primary)) return true;
    for (std::string_view fallback : {FontFile::regular, FontFile::icons, FontFile::chinese, FontFile::emoji})
        if (tryFont(Font::load(fallback))) return true;
    return false;
}

void appendGlyphs(std::vector<TextLayout::Glyph>& glyphs, std::string_view text, const TextStyle& style, Font* primary,
                  int run) {
    if (!Utf8::isValid(text)) diagnostic("A text is not valid UTF-8: {}", Utf8::encode(Utf8::decode(text)));
    for (const char32_t character : Utf8::decode(text)) {
        TextLayout::Glyph glyph{.character = character, .run = run};
        // A tab borrows the glyph of a space, and a character that no font has shows as a question
        // mark. If that is lacking too, the glyph keeps no font and takes no room.
        if (!isInvisible(character) &&
            (chooseFont(glyph, character == '\t' ? U' ' : character, primary) || chooseFont(glyph, '?', primary))) {
            glyph.advance = glyph.font->advance(glyph.index, style.size) + style.spacing;
            // Kerning goes into the advance of the left glyph, so that the pen is right when it
            // reaches this one. A glyph index has a meaning within its own font, hence the
            // comparison of fonts.
            if (!glyphs.empty() && glyphs.back().run == run && glyphs.back().font == glyph.font)
                glyphs.back().advance += glyph.font->kerning(glyphs.back().index, glyph.index, style.size);
        }
        glyphs.push_back(glyph);
    }
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const TextFlow& flow)
    : TextLayout(std::vector{TextRun{std::string(text), style}}, flow) {}

TextLayout::TextLayout(std::span<const TextRun> runs, const TextFlow& flow) {
    // Each run adds one style and one extent, so Glyph::run indexes both.
    std::vector<Extent> extents;
    for (const TextRun& run : runs) {
        const int index = static_cast<int>(_styles.size());
        TextStyle& style = _styles.emplace_back(run.style);
        Font* font = primaryFont(style);
        if (style.size <= 0 && font) style.size = font->naturalSize();
        const Font::LineMetrics metrics = font ? font->lineMetrics(style.size) : Font::LineMetrics{style.size, 0};
        if (run.gap.empty()) {
            extents.push_back({metrics.above, metrics.below});
            appendGlyphs(_glyphs, run.text, style, font, index);
        } else {
            // A gap is centred on the middle of a line of its style.
            const float middle = (metrics.above - metrics.below) / 2;
            // With 20 above and 6 below the baseline the middle is at 7. A gap 10 high then
            // reaches 12 above and -2 below: its bottom is 2 above the baseline.
            extents.push_back({run.gap.height / 2 + middle, run.gap.height / 2 - middle, true});
            _glyphs.push_back({.character = gapCharacter, .advance = run.gap.width, .run = index});
        }
    }
    breakLines(flow);
    placeLines(extents, flow);
}

// Fills a line as far as it goes and, at the glyph that doesn't fit, ends it at the last place
// that allows a break, or right there inside a word.
void TextLayout::breakLines(const TextFlow& flow) {
    std::size_t first = 0, lastChance = 0;
    float width = 0;
    const auto endLine = [&](std::size_t end) {
        _lines.push_back({first, end});
        first = lastChance = end;
        width = 0;
    };
    for (std::size_t i = 0; i < _glyphs.size();) {
        const Glyph& glyph = _glyphs[i];
        if (i > first && (flow.breakAnywhere || mayBreakBetween(_glyphs[i - 1].character, glyph.character)))
            lastChance = i;
        const bool takesRoom = glyph.advance > 0 && !isBlank(glyph.character);
        // A blank or a glyph without advance never causes a wrap, and i > first gives a line at
        // least one glyph, even one wider than the flow.
        if (flow.width > 0 && i > first && takesRoom && width + glyph.advance > flow.width + widthTolerance) {
            endLine(lastChance > first ? lastChance : i);
            // The glyphs after the break are measured again for the new line. With glyphs 10 wide
            // and a width of 100, "aaaa bbbbbbbb" overflows at i = 10, ends the line at 5 and goes
            // on from there.
            i = first;
            continue;
        }
        width += glyph.advance;
        ++i;
        if (glyph.character == '\n') endLine(i);
    }
    // Adds a last line even if it is empty, so empty text and text that ends in a line feed have a
    // line for the caret.
    endLine(_glyphs.size());
}

void TextLayout::measureLine(Line& line, std::span<const Extent> extents) const {
    // Only the last line can be empty; it takes its height from the last run.
    Extent needed = line.first == line.end && !extents.empty() ? extents.back() : Extent{};
    for (std::size_t i = line.first; i < line.end; ++i) {
        needed.above = std::max(needed.above, extents[_glyphs[i].run].above);
        needed.below = std::max(needed.below, extents[_glyphs[i].run].below);
    }
    line.height = needed.above + needed.below;
    line.baseline = needed.below;
    // The blanks at which a line wraps hang over its end.
    std::size_t end = line.end;
    while (line.end < _glyphs.size() && end > line.first && isBlank(_glyphs[end - 1].character)) --end;
    // Blanks before a line feed or at the end of the text still count: the trimming above stops at
    // the line feed and skips the last line.
    for (std::size_t i = line.first; i < end; ++i) line.width += _glyphs[i].advance;
}

void TextLayout::placeLines(std::span<const Extent> extents, const TextFlow& flow) {
    for (Line& line : _lines) {
        measureLine(line, extents);
        _size = {std::max(_size.width, line.width), _size.height + line.height + flow.lineSpacing};
    }
    // The loop added the spacing after the last line too.
    _size.height -= flow.lineSpacing;
    _boxWidth = flow.width > 0 ? flow.width : _size.width;
    const float slackShare = flow.align == TextAlign::Left ? 0 : flow.align == TextAlign::Center ? 0.5f : 1;
    float top = _size.height;
    for (int number = 0; number < lineCount(); ++number) {
        Line& line = _lines[number];
        line.left = (_boxWidth - line.width) * slackShare;
        line.bottom = top - line.height;
        top = line.bottom - flow.lineSpacing;
        float pen = line.left;
        for (Glyph& glyph : std::span(_glyphs).subspan(line.first, line.end - line.first)) {
            const Extent& extent = extents[glyph.run];
            // A gap is placed by its bottom: an extent of -2 below puts it 2 above the baseline.
            glyph.position = {pen, line.bottom + line.baseline - (extent.isGap ? extent.below : 0)};
            glyph.line = number;
            pen += glyph.advance;
        }
    }
}

Rect TextLayout::caret(std::size_t character) const {
    if (_lines.empty()) return {};
    const bool inside = character < _glyphs.size();
    const Line& line = inside ? _lines[_glyphs[character].line] : _lines.back();
    return {inside ? _glyphs[character].position.x : line.left + line.width, line.bottom, 0, line.height};
}

std::size_t TextLayout::caretAt(Vec2 point) const {
    for (const Line& line : _lines) {
        const bool last = &line == &_lines.back();
        if (point.y < line.bottom && !last) continue;
        for (std::size_t i = line.first; i < line.end; ++i)
            if (point.x < _glyphs[i].position.x + _glyphs[i].advance / 2) return i;
        // The end of a wrapped line is the start of the next one, so a point to its right gets the
        // place before the line's last character.
        return last ? line.end : line.end - 1;
    }
    return 0;
}

float measureText(std::string_view text, const TextStyle& style) {
    return TextLayout(text, style).size().width;
}

} // namespace sortie
