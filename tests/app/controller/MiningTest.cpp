/*
 * Checks mining at home and the mining war: stock that grows with time, hints, recovering points,
 * the wells of other players and the fight results. The tests write mine data or deliver replies
 * into the shared state, with change times set relative to the server time, and then read what the
 * controllers derive. The last two tests go further, one asking the server side for real wells and
 * the other running the gain animation on the stage.
 */
#include "app/controller/MiningController.h"
#include "app/controller/MiningWarController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/view/common/MiningWarViews.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using namespace MiningController;
using namespace MiningWarController;

constexpr Int gold = MiningState::GOLD_MINE_TYPE;

class Mining : public testing::Test {
protected:
    Mining() { client.logIn("5"); }

    static Int minutesAgo(Int minutes) { return PlayerData.KAV_SERVER_TIME - minutes * Time::msPerMinute; }
    static Value subMine(Int stored, Int elapsedMs, Int level = 1) {
        return {{"isUnlocked", 1},
                {"lv", level},
                {"tempReward", stored},
                {"lastChangeTime", PlayerData.KAV_SERVER_TIME - elapsedMs}};
    }
    // Mines are keyed by type and then by number. Type 1 is the gold mine, and its second mine
    // stays empty unless given.
    static Value goldMines(Value first, Value second = {}) { return {{"1", Value{{"1", first}, {"2", second}}}}; }

    SandboxedClient client;
};

TEST_F(Mining, StockAndTimeToTheNextUnit) {
    // Level 1 yields a unit every 1.5 seconds: 4000 ms give 2 and leave 0.5 to the next. Stock
    // above the capacity is cut to 29000 with no time left to wait. A change time 500 ms ahead
    // takes one unit off until it is reached. Level 2 needs 1.38 seconds, level 99 needs 0.75, and
    // level 0 counts like level 1.
    const struct {
        Int stored, elapsed, level, stock;
        double left;
    } cases[] = {{100, 4000, 1, 102, 0.5}, {40000, 0, 1, 29000, 0}, {100, -500, 1, 99, 0.5},
                 {0, 1380, 2, 1, 1.38},    {0, 1500, 99, 2, 0.75},  {0, 1500, 0, 1, 1.5}};
    for (const auto& [stored, elapsed, level, stock, left] : cases) {
        updateMineData(goldMines(subMine(stored, elapsed, level)));
        const SubMineTimer timer = refreshTimerData(refreshMineData(gold)).at(0);
        EXPECT_EQ(timer.tempReward, stock) << stored << " " << elapsed << " " << level;
        EXPECT_DOUBLE_EQ(timer.cdLeft, left) << stored << " " << elapsed << " " << level;
    }
}

TEST_F(Mining, APartStockLightsTheDotOnlyUntilTheFirstVisit) {
    updateMineData(goldMines(subMine(1, 0)));
    EXPECT_TRUE(checkHomeMiningHint());
    // One unit is enough for the dot but not for the reward hint, which waits for a fuller stock.
    EXPECT_FALSE(checkHomeMiningReward());
    clearStockHints();
    EXPECT_FALSE(checkHomeMiningHint());

    PlayerData.lv = 29;
    EXPECT_TRUE(checkSubMineHint(gold, 2, MineButton::unlock));
    EXPECT_FALSE(checkSubMineHint(gold, 3, MineButton::unlock));
    PlayerData.lv = 600;
    // The fourth mine can't be unlocked however high the player's level is.
    EXPECT_FALSE(checkSubMineHint(gold, 4, MineButton::unlock));

    updateMineData(goldMines(subMine(29000, 0)));
    EXPECT_TRUE(checkHomeMiningReward());
    EXPECT_TRUE(checkSubMineHint(gold, 1, MineButton::collect));
    EXPECT_FALSE(checkSubMineHint(gold, 1, MineButton::upgrade));
}

TEST_F(Mining, PointsAndVitalityRecover) {
    // Points come back one every 20 minutes up to 10, but a number already above that is kept. So
    // 9 stops at 10 after an hour, and 3 becomes 6 after 70 minutes with 10 minutes left to the
    // next.
    EXPECT_EQ(calcAP(12, minutesAgo(60)).points, 12);
    EXPECT_EQ(calcAP(9, minutesAgo(60)).points, 10);
    EXPECT_EQ(calcAP(3, minutesAgo(70)).points, 6);
    EXPECT_EQ(calcAP(3, minutesAgo(70)).msToNext, 10 * Time::msPerMinute);
    // This value falls instead, by one a minute, and stops at 0: 30 is used up after 45 minutes.
    EXPECT_EQ(calcAVP(30, minutesAgo(45)), 0);
    EXPECT_EQ(calcAVP(25, minutesAgo(3)), 22);
    deliver("MiningWar_GetInfo", {{"miningWar", {{"configData", {{"DVPTime", "30"}}}}}});
    // The configured interval arrives as text and is in seconds: at 30, three minutes take off 6
    // of the 25.
    EXPECT_EQ(calcDVP(25, minutesAgo(3)), 19);
}

TEST_F(Mining, WhatCanBeRobbedAndHowTheWellLooks) {
    const Mines overflowing = Mines::from(goldMines(subMine(0, 0), subMine(29000, 15000)));
    // What can be robbed isn't cut to the capacity of a single mine: 29000 plus 10 units from 15
    // seconds give 29010, and the capacity is that of both mines together.
    EXPECT_EQ(getMiningdata(overflowing, "7", gold).amount, 29010);
    EXPECT_EQ(getMiningdata(overflowing, "7", gold).capacity, 58000);

    const Mines full = Mines::from(goldMines(subMine(29000, 0)));
    EXPECT_EQ(getMaxResource("7", full, {}).percent, 38);
    EXPECT_EQ(getMaxResource("5", full, {.gold = 29000}).percent, 67);
    // Eighteen oil outweigh the gold; without an oil mine that well is empty.
    const Well well = getMaxResource("7", full, {.oil = 18});
    EXPECT_EQ(well.code, ATTR_CODE::OIL);
    EXPECT_EQ(well.percent, 0);
    // A border belongs to the lower picture: 50 percent still shows the middle one, and 51 the
    // next.
    for (const auto& [percent, picture] : {std::pair{10, "MiningPVP9"}, {50, "MiningPVP8"}, {51, "MiningPVP7"}})
        EXPECT_EQ(getMiningWarCellImg(ATTR_CODE::OIL, percent).well, picture);

    // Set only now, because the amounts above are expected without a share. It applies to others:
    // 0.8 of 29000 is 23200 for player 7, while player 5, who is logged in, sees the full stock.
    MiningWarData.configData.set("enemyMiningPercent", 0.8);
    EXPECT_EQ(getMiningdata(full, "7", gold).amount, 23200);
    EXPECT_EQ(getMiningdata(full, "5", gold).amount, 29000);
}

TEST_F(Mining, AFightSpendsTheBuffAndChangesItsWell) {
    const Value wells = Value::list({Value{{"player.uid", "7"}}, Value{{"player.uid", "8"}}});
    deliver("MiningWar_GetInfo", {{"miningWar", {{"AP", 5}, {"aVP", 4}, {"fighterList", wells}}}});
    deliver("MiningWar_SetFightBuff", {{"fightBuff", {{"buffType", 2}}}});
    // A single dotted field must change AP alone and leave aVP at 4.
    deliver("MiningWar_Crossbuy", {{"player.miningWar.AP", 9}});
    EXPECT_EQ(std::pair(MiningWarData.AP, MiningWarData.aVP), std::pair(Int(9), Int(4)));

    Value result{{"miningWarData", {{"AP", 8}, {"dVP", 12}}}, {"miningWarExData", {{"uid", "8"}}}, {"mScore", 510}};
    deliver("MiningWar_Fight", result);
    EXPECT_EQ(MiningWarData.AP, 8);
    // The fight uses up the buff that was set before it.
    EXPECT_EQ(MiningWarData.fightBuff.buffType, 0);
    applyFightResult(result.set("enemyType", MiningWarState::FIGHTER_TYPE_DEFAULT));
    // Delivering the reply leaves the well untouched. applyFightResult changes it, and just for
    // the normal enemy type; the default type leaves dVP at 0.
    EXPECT_EQ(MiningWarData.fighterList[1].dVP, 0);
    applyFightResult(result.set("enemyType", MiningWarState::FIGHTER_TYPE_NORMAL));
    EXPECT_EQ(MiningWarData.fighterList[1].dVP, 12);
    EXPECT_EQ(MiningWarData.miningWarExData.score, 510);
}

TEST_F(Mining, ClaimedRewardsGoLastAndUnknownOnesAreIgnored) {
    MiningWarData.miningWarFightTimes = 5;
    // Reward 1 is claimed and moves to the end, so 2 leads the nine rows. No reward has the id 77,
    // and it must not add a row.
    deliver("MiningWar_GetReward", {{"miningWarRewardList", {{"1", 1}, {"77", 1}}}});
    const CountRewards rewards = MiningWarData.getMiningWarRewardList();
    EXPECT_TRUE(rewards.hasClaimable);
    ASSERT_EQ(rewards.rows.size(), 9u);
    EXPECT_EQ(rewards.rows.front().id, 2);
    EXPECT_EQ(rewards.rows.back().id, 1);
}

TEST_F(Mining, TheWarBringsFiveWellsAndRefreshesThemOnlyAfterTheWait) {
    client.ask("MiningWar_GetInfo");
    ASSERT_EQ(MiningWarData.fighterList.size(), 5u);
    EXPECT_EQ(MiningWarData.configData.size(), 35u);
    EXPECT_EQ(MiningWarData.config("refreshTime"), 60);
    for (const MiningWarTarget& well : MiningWarData.fighterList) {
        EXPECT_FALSE(well.uid.empty());
        // A percent sign would mean that the name was still in its encoded form.
        EXPECT_EQ(well.name.find('%'), std::string::npos) << well.name;
        EXPECT_FALSE(well.miningData.byType.empty());
    }
    const Int firstRefresh = MiningWarData.refreshTime;
    // Too early: the configured 60 seconds have to pass before a refresh is granted.
    EXPECT_EQ(client.ask("MiningWar_Refresh")["feedback"].toInt(), -2072);
    client.advance(60);
    const Value refreshed = client.ask("MiningWar_Refresh");
    EXPECT_GT(refreshed["refreshTime"].toInt(), firstRefresh);
    EXPECT_EQ(refreshed["fighterList"].size(), 5u);
}

TEST_F(Mining, TheGainCounterWaitsAndThenCountsUp) {
    Node& scene = client.stage.scene();
    showUpdateMiningWin(scene, 35);
    // The second call counts from 100 to 135 on the label with tag 7, again a gain of 35.
    showUpdateMiningWin(scene, 135, 100, 7);
    // The cast to a reference throws if the tagged node isn't a label, so a wrong node can't pass
    // as empty text.
    const auto shown = [&scene](int tag) { return dynamic_cast<Label&>(*scene.childByTag(tag)).text(); };
    client.advance(1.4);
    // The counter stays blank during the wait; 0.375 seconds later it is about halfway, at 18 of
    // 35.
    EXPECT_EQ(shown(GAIN_COUNTER_TAG), "");
    client.advance(0.375);
    EXPECT_EQ(shown(GAIN_COUNTER_TAG), "+18");
    client.advance(1);
    EXPECT_EQ(shown(GAIN_COUNTER_TAG), "+35");
    EXPECT_EQ(shown(7), "135");
}

} // namespace
} // namespace sortie
