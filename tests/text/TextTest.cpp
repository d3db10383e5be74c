/*
 * Lays out short strings and compares line breaks, sizes and caret positions with expected values.
 * Wrap widths are measured from sample words, so the wrap cases need no pixel widths of the
 * default font. Font cases write their files into the writable folder first and then name them in
 * the text style.
 */
#include "engine/text/Text.h"

#include "engine/core/Utf8.h"
#include "engine/io/Files.h"
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

/// The text with a "|" wherever a new line starts.
std::string wrapped(std::string_view text, std::string_view widest, bool breakAnywhere = false) {
    const TextLayout layout(text, {}, {.width = measureText(widest, {}), .breakAnywhere = breakAnywhere});
    std::string result;
    int line = 0;
    for (const auto& glyph : layout.glyphs()) {
        // exchange returns the previous glyph's line while storing this one's, so a bar is written
        // once per change of line. A newline is itself a glyph on the line it ends, hence "a\n|b"
        // below.
        if (std::exchange(line, glyph.line) != glyph.line) result += '|';
        Utf8::append(result, glyph.character);
    }
    return result;
}

TEST(TextLayout, Wraps) {
    EXPECT_EQ(wrapped("one two three", "one two"), "one two |three");
    EXPECT_EQ(wrapped("one two three", "one two thr", true), "one two thr|ee");
    EXPECT_EQ(wrapped("mmmmmmm", "mmm"), "mmm|mmm|m");
    EXPECT_EQ(wrapped("战斗机起飞", "战斗机"), "战斗机|起飞");
    // 机 would fit on the first line, but the full-width comma may not begin the second, so both
    // move down.
    EXPECT_EQ(wrapped("战斗机，起飞", "战斗机"), "战斗|机，起|飞");
    EXPECT_EQ(wrapped("HP +22％", "HP +22"), "HP |+22％");
    EXPECT_EQ(wrapped("a\nb", "a b c"), "a\n|b");
    EXPECT_EQ(wrapped("WW", "i"), "W|W");
}

TEST(TextLayout, FallsBackForWhatTheFontLacks) {
    const TextLayout layout("A战😀", {});
    const auto& glyphs = layout.glyphs();
    EXPECT_EQ(std::set({glyphs[0].font, glyphs[1].font, glyphs[2].font}).size(), 3u);
    EXPECT_FLOAT_EQ(layout.size().height, TextLayout("", {}).size().height);
}

TEST(TextLayout, CaretsRoundTrip) {
    const TextLayout layout("ab\ncd", {}, {.width = 200, .align = TextAlign::Center});
    // Five characters, newline included, have six caret places, 0 to 5.
    for (std::size_t i = 0; i <= 5; ++i) EXPECT_EQ(layout.caretAt(layout.caret(i).center()), i);
}

TEST(TextLayout, BitmapFontScalesAndKerns) {
    Files::addSearchPath(Files::writableFolder());
    Files::writeAtomically(Files::writableFolder() + "digits.fnt",
                           "info size=10\ncommon lineHeight=12 base=9\nchar id=49 xadvance=6\nchar id=50 xadvance=8\n"
                           "kerning first=49 second=50 amount=-1\n");
    EXPECT_EQ(TextLayout("12", {.font = "digits.fnt", .size = 0}).size(), Size(13, 12));
    // Size 20 doubles the file's size 10: 6 + 8 - 1 = 13 becomes 26, and a spacing of 2 for both
    // glyphs makes 30.
    EXPECT_EQ(TextLayout("12", {.font = "digits.fnt", .size = 20, .spacing = 2}).size(), Size(30, 24));
}

TEST(TextLayout, BadInputIsADiagnosticAndStillShows) {
    Files::addSearchPath(Files::writableFolder());
    const CapturedLog log;
    for (const std::string font : {"broken.ttf", "broken.fnt"}) {
        Files::writeAtomically(Files::writableFolder() + font, "char id=\"");
        EXPECT_EQ(measureText("abc", {.font = font}), measureText("abc", {}));
        EXPECT_TRUE(log.hasDiagnostic(font));
    }
    EXPECT_GT(measureText("a\xE6\x88", {}), measureText("a", {}));
    EXPECT_TRUE(log.hasDiagnostic("UTF-8"));
}

} // namespace
} // namespace sortie
