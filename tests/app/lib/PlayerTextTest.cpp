#include "app/lib/text/PlayerText.h"
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(PlayerText, ANameShowsOnOneLineWithEachBreakAsASpace) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Iron\nFlare", "Iron Flare"}, {"Iron\r\nFlare", "Iron Flare"},
        {"Iron\rFlare", "Iron Flare"}, {"Iron\u2028Flare", "Iron Flare"},
        {"\n\nIron", "  Iron"},        {"鹰\u2029眼", "鹰 眼"},
        {"Plain name", "Plain name"},  {"", ""},
        {"\xff\nA", "\uFFFD A"},
    };
    for (const auto& [written, shown] : cases) EXPECT_EQ(PlayerText::name(written), shown) << written;
}

TEST(PlayerText, ANameLongerThanOneCanBeTypedIsCutWithAnEllipsis) {
    std::string eagles;
    for (int i = 0; i < 20; ++i) eagles += "鹰";
    const std::pair<std::string, std::string> cases[] = {
        {std::string(16, 'a'), std::string(16, 'a')},
        {std::string(17, 'a'), std::string(16, 'a') + "…"},
        {std::string(100'000, 'a'), std::string(16, 'a') + "…"},
        {eagles, eagles.substr(0, 16 * std::string_view("鹰").size()) + "…"},
        {"Iron\nFlare\nIron\nFlare", "Iron Flare Iron …"},
    };
    for (const auto& [written, shown] : cases) EXPECT_EQ(PlayerText::name(written), shown) << written.size();
    // A longer text that is not a name only keeps to one line.
    EXPECT_EQ(PlayerText::line("Besieged Enemy\nDestroyed"), "Besieged Enemy Destroyed");
}

// Whatever bytes another player's text holds, what is shown is well-formed: each broken sequence reads as one U+FFFD,
// and a cut never lands inside a letter.
TEST(PlayerText, BrokenBytesAreReplacedInEveryBoundedText) {
    const std::string eagle = "鹰", replaced = "\uFFFD", a15(15, 'A');
    const std::pair<std::string, std::string> names[] = {
        {a15 + "\xE6\xBC" + "BBBB", a15 + replaced + "…"}, // a letter cut off, as a server cuts by bytes
        {"Iron\xE6\xBC", "Iron" + replaced},               // cut off at the very end
        {"Iron\xF0\x9F\x9A", "Iron" + replaced},
        {"\x80Hawk\xBF", replaced + "Hawk" + replaced}, // lone continuation bytes
        {"\xC0\x80Owl", replaced + "Owl"},              // an overlong NUL
        {"\xE0\x80\xAFOwl", replaced + "Owl"},          // an overlong slash
        {"\xED\xA0\x80Owl", replaced + "Owl"},          // a surrogate
        {"\xF4\x90\x80\x80Owl", replaced + "Owl"},      // beyond U+10FFFF
        {"\xFE\xFFOwl", replaced + replaced + "Owl"},
        {"\xE6"
         "Fox",
         replaced + "Fox"}, // a lead byte without its followers
        {std::string(14, 'W') + eagle + "\xE6\xBC" + "W", std::string(14, 'W') + eagle + replaced + "…"},
        {std::string(15, 'W') + eagle + "W", std::string(15, 'W') + eagle + "…"}, // the cut falls after the letter
        {"\xE6\xBC\n" + eagle, replaced + " " + eagle},
    };
    for (const auto& [written, shown] : names) {
        EXPECT_EQ(PlayerText::name(written), shown) << Utf8::encode(Utf8::decode(written));
        EXPECT_TRUE(Utf8::isValid(PlayerText::line(written)));
        EXPECT_TRUE(Utf8::isValid(PlayerText::shortened(written)));
    }
    EXPECT_EQ(PlayerText::shortened("Hello\xE6\xBC\nthere"), "Hello" + replaced + "\nthere");
    // A broken byte takes the room of a wide letter, so a cut text stays within its bound.
    EXPECT_EQ(PlayerText::shortened("ab\xFF"
                                    "cd",
                                    4),
              "ab" + replaced + "…");
    EXPECT_EQ(PlayerText::shortened(std::string(10, '\xFF'), 9, 2),
              Utf8::encode(std::u32string(4, Utf8::replacement)) + "…");
}

TEST(PlayerText, ALongTextIsCutWithAnEllipsisAfterTheLastCharacterOrLineThatFits) {
    EXPECT_EQ(PlayerText::shortened("Short line\nand a second"), "Short line\nand a second");

    const std::string letters(100'000, 'a');
    const std::string cut = PlayerText::shortened(letters);
    EXPECT_EQ(cut, std::string(PlayerText::maxUnits, 'a') + "…");
    EXPECT_EQ(PlayerText::shortened(std::string(PlayerText::maxUnits, 'a')), std::string(PlayerText::maxUnits, 'a'));

    // Chinese letters are twice as wide, and cut whole.
    std::string chinese;
    for (int i = 0; i < 2000; ++i) chinese += "鹰";
    EXPECT_EQ(Utf8::length(PlayerText::shortened(chinese)), PlayerText::maxUnits / 2 + 1);
    EXPECT_TRUE(Utf8::isValid(PlayerText::shortened(chinese)));

    // Empty lines count as lines, however few letters they hold.
    std::string breaks;
    for (int i = 0; i < 500; ++i) breaks += "a\n";
    const std::string shown = PlayerText::shortened(breaks);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), PlayerText::maxLines - 1);
    EXPECT_TRUE(shown.ends_with("a…"));
}

} // namespace
} // namespace sortie
