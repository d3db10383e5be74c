/*
 * Checks, from tables of cases, which mail type and text a battle result gives and how far
 * experience fills the level bar. Both are plain calls without a client; the experience needed
 * comes from the level table.
 */
#include "app/controller/VictoryRules.h"

#include "app/db/SQL.h"
#include "engine/core/Codec.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(VictoryRules, TheTauntMailFitsTheOccasion) {
    const auto raid = [](int success) {
        return Value{{"itemCode", 151163011}, {"robResultList", Value::list({Value{{"robSuccess", success}}})}};
    };
    // A message changes the type, 53 to 54, 55 to 56 and 58 to 52, and follows the code after a
    // comma. For revenge it replaces the code.
    const struct {
        Value result;
        std::string_view message;
        Int type;
        std::string_view content;
    } cases[] = {
        {{{"revenge", 0}}, "", 55, ""},
        {{{"revenge", 1}, {"isUp", 7}}, "", 55, "7"},
        {{{"revenge", 1}, {"isUp", 7}}, "so long", 56, "so long"},
        {{{"isUp", 0}}, "", 53, "0"},
        {{{"isUp", 7}}, "so long", 54, "7,so long"},
        {raid(1), "", 58, "151163011"},
        {raid(1), "so long", 52, "151163011,so long"},
    };
    for (const auto& [result, message, type, content] : cases) {
        const Value mail = VictoryRules::tauntMail(result, message);
        EXPECT_EQ(mail["type"].toInt(), type);
        // The fallback keeps a mail without content from passing for one with empty content.
        EXPECT_EQ(mail["content"].toText("absent"), Codec::urlEncode(content));
    }
    EXPECT_FALSE(VictoryRules::tauntMail(raid(0), "so long"));
}

TEST(VictoryRules, TheLevelBarHoldsAnyExperienceThatAReplyCarries) {
    // 2^61 times 100 does not fit in 64 bits, so the percentage must not come from multiplying
    // unchecked experience.
    constexpr Int level = 10, huge = Int{1} << 61;
    const Int needed = SQL::getLevel(level)["exp"].toInt();
    ASSERT_GT(needed, 1);
    const struct {
        Int exp, level;
        int percent;
    } cases[] = {
        {0, level, 0},        {needed / 2, level, 50},  {needed - 1, level, 99},
        {needed, level, 100}, {needed * 3, level, 100}, {-1, level, 0},
        {huge, level, 100},   {-huge, level, 0},        {needed / 2, 0, 0},
    };
    for (const auto& [exp, atLevel, percent] : cases)
        EXPECT_EQ(VictoryRules::levelPercent(exp, atLevel), percent) << exp << " at level " << atLevel;
}

} // namespace
} // namespace sortie
