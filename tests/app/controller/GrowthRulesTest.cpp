/*
 * Checks the arithmetic behind growing a plane, then the same growth played out against the server
 * side. The first tests call the rule functions with plain numbers or table rows. GrowthTest logs
 * in, picks one plane and sends the upgrade, reroll and research messages, comparing PlaneData and
 * PlayerData before and after each reply.
 */
#include "app/controller/GrowthRules.h"
#include "app/controller/UavRules.h"

#include "app/controller/BagController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using namespace GrowthRules;
using End = FeedStep::End;

TEST(GrowthRules, AHoldFeedsEverFaster) {
    std::vector<Int> items;
    for (Int step = 1; step <= 19; ++step) items.push_back(itemsOfFeedStep(step));
    // The first five steps feed one item each, then the amount grows until step 18 reaches 10,
    // where it stays however long the hold lasts.
    EXPECT_EQ(items, (std::vector<Int>{1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 6, 7, 8, 9, 10, 10}));
    EXPECT_EQ(itemsOfFeedStep(10000), 10);
}

TEST(GrowthRules, AFeedEndsWithTheStockTheGoldOrTheLastLevel) {
    EXPECT_EQ(limitFeedStep(2, {50, 9000, 100, 5}), (FeedStep{2, End::none}));
    EXPECT_EQ(limitFeedStep(1, {1, 9000, 100, 0}), (FeedStep{1, End::stock}));
    // The five items fed before count against the gold as well: two more make 7 for 700, while a
    // third would need 800 of the 799.
    EXPECT_EQ(limitFeedStep(3, {50, 799, 100, 5}), (FeedStep{2, End::gold}));
    // With 210 points left to the last level, three items of 100 reach it, so a step of four is
    // cut to three. Two items give 200 and end nothing, as the next line checks.
    EXPECT_EQ(limitFeedStep(4, {50, 9000, 100, 5, 210}), (FeedStep{3, End::level}));
    EXPECT_EQ(limitFeedStep(2, {50, 9000, 100, 5, 210}), (FeedStep{2, End::none}));
}

TEST(GrowthRules, TheResearchChanceFollowsItsBandsAndKeepsTheLast) {
    const SandboxedClient client;
    // The cases sit on both sides of each border: 71 and 72, 95 and 96, 113 and 114. Past the last
    // border the chance no longer changes, even at 500.
    const std::pair<Int, ResearchChance> cases[] = {{71, {0, 1}},   {72, {16, 2}},  {95, {16, 2}},  {96, {20, 3}},
                                                    {113, {20, 3}}, {114, {25, 4}}, {120, {25, 4}}, {500, {25, 4}}};
    for (const auto& [exp, chance] : cases) EXPECT_EQ(getLvUpRate(SQL::getPlaneResearch(2), exp), chance) << exp;
}

TEST(UavRules, AnEscortPassesOnWholePercentagesOfItsValues) {
    // A fighter takes 35, 30, 25, 25 and 25 percent; 30 % of 410 is 123 and 25 % of 116 is 29, as the server counts.
    Plane uav{.code = 403001, .type = TOOL_TYPE::UAV};
    // The values are tied in the order in which the shares are compared: attack, hp, both
    // defences, harm increase. A quarter of 4 is the smallest share here, exactly 1.
    std::tie(uav.attack, uav.hp, uav.physicalDefense, uav.magicDefense, uav.harmIncrease) =
        std::tuple(100, 410, 116, 232, 4);
    EXPECT_EQ(UavRules::sharesOf(uav, 101), (UavRules::Shares{35, 123, 29, 58, 1}));
}

TEST(GrowthRules, BothDefencesOfAReformShareALine) {
    const SandboxedClient client;
    // Reform 4 raises both defences by the same percentage and yields a single line. Reform 1 is
    // told as a flat number, and an empty row yields no line.
    EXPECT_EQ(getActivation(SQL::getPlaneReform(101014101, 4)), std::vector<std::string>{"Defence +18%"});
    EXPECT_EQ(getActivation(SQL::getPlaneReform(101014101, 1)), std::vector<std::string>{"Attack +100"});
    EXPECT_TRUE(getActivation(Row()).empty());
}

/// The veteran's main plane, grown over the wire.
class GrowthTest : public testing::Test {
protected:
    GrowthTest() {
        client.logIn("900");
        // The plane in hangar place 1 is the one grown. If none stood there, planeId would stay 0.
        for (const auto& [id, unit] : PlaneData.planes)
            if (unit.hangerPlace == 1) planeId = id;
    }
    Value ask(std::string_view message, Value content = Value::map()) {
        // Adds the plane's id to every request, so the tests name just what differs.
        return client.ask(message, content.set("planeId", planeId));
    }
    // Looks the plane up on each call, so a check after a reply reads the current values.
    const Plane& plane() const { return PlaneData.find(planeId); }

    SandboxedClient client;
    Int planeId = 0;
};

TEST_F(GrowthTest, LevellingCostsAGoldAPointAndStopsAtThePlayersLevel) {
    const Int gold = PlayerData.gold, exp = BagController::getAllExp(), force = PlayerData.force;
    ask("Plane_UpgradeTop");
    EXPECT_EQ(plane().lv, PlayerData.lv);
    // Each point of experience taken from the bag costs exactly one gold, so both differences must
    // match.
    EXPECT_EQ(gold - PlayerData.gold, exp - BagController::getAllExp());
    EXPECT_GT(PlayerData.force, force);
    // The plane now has the player's level, and even one more small item is refused.
    EXPECT_EQ(ask("Plane_Upgrade", {{"toolId", CNSM_CODE::EXP_S}, {"toolNum", 1}})["feedback"], -2013);
}

TEST_F(GrowthTest, ARerollCountsOnlyOnceConfirmedAndStaysWithinItsLimits) {
    for (int round = 0; round < 10; ++round) {
        const Attributes before = rerollBonuses(plane());
        ask("Plane_Flush", {{"flushType", 1}, {"times", 1}});
        const Attributes changes = rerollChanges(plane());
        // The rolled changes are only pending here; the bonuses themselves must not move before
        // the confirmation.
        EXPECT_EQ(rerollBonuses(plane()), before);
        ask("Plane_FlushConfirm");
        // Confirming adds each pending change to its bonus, a change may be negative but the sum
        // may not, and afterwards no change is left pending.
        for (std::size_t index = 0; index < before.size(); ++index) {
            EXPECT_EQ(rerollBonuses(plane())[index], before[index] + changes[index]);
            EXPECT_GE(rerollBonuses(plane())[index], 0);
        }
        EXPECT_EQ(rerollChanges(plane()), Attributes{});
    }
    // The plane keeps a tally of the material spent on it, which stands at 50 after the ten
    // rounds.
    EXPECT_EQ(plane().useFlushMaterials["120013"], 50);
}

TEST_F(GrowthTest, ResearchProgressIsZeroOnlyAfterALevel) {
    const Int level = plane().researchLv;
    const Value single = ask("Plane_Research", {{"num", 1}});
    EXPECT_EQ(plane().researchLv, level);
    // The progress equals what this one attempt consumed, which requires that it started from
    // zero.
    EXPECT_EQ(single["consumeNum"], plane().researchExp);
    // A num of 0 means going on until the level rises: more than one attempt, one level gained,
    // and the progress back at zero.
    EXPECT_GT(ask("Plane_Research", {{"num", 0}})["researchNum"].toInt(), 1);
    EXPECT_EQ(plane().researchLv, level + 1);
    EXPECT_EQ(plane().researchExp, 0);
}

} // namespace
} // namespace sortie
