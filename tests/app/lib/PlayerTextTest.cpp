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
        {"\xff\nA", "\xff A"},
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
