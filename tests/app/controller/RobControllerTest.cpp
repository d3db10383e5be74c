/*
 * Checks when the red dots of the challenge modes light, and the timing of the idle tower sweep.
 * Most dots combine an hour of the day, a flag that a visit can clear, and the player's own state,
 * so the tests fix two of these and vary the third. The checks take no arguments: they read the
 * clock from PlayerData.KAV_SERVER_TIME and the rest from the global stores, which the tests fill
 * beforehand.
 */
#include "app/controller/RobController.h"

#include "app/controller/BesiegeController.h"
#include "app/controller/StoreController.h"
#include "app/data/Codes.h"
#include "app/data/CompeteStageData.h"
#include "app/data/OilfieldData.h"
#include "app/data/PlayerData.h"
#include "app/data/SpyActionData.h"
#include "app/data/StoreData.h"
#include "app/data/WorldBossData.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using namespace RobController;

// Sets a high level so that level does not hide a dot unless a test lowers it, and a uid by which
// the player's own finds can be recognised.
class ChallengeDots : public testing::Test {
protected:
    void SetUp() override {
        PlayerData.lv = 100;
        PlayerData.uid = "me";
    }

    // Takes HH:MM on one fixed day. The parsed result is dereferenced directly, so the time has to
    // be well formed.
    static void setClock(const std::string& time) {
        PlayerData.KAV_SERVER_TIME = *Time::parseIso("2026-03-02T" + time);
    }

    /// Those of the times at which the dot shows.
    static std::string litAt(bool (*check)(), std::initializer_list<std::string> times) {
        std::string lit;
        for (const std::string& time : times) {
            setClock(time);
            // Each time is followed by a blank, so expected strings end in one too. The clock
            // stays at the last time tried, which later checks in a test rely on.
            if (check()) lit += time + " ";
        }
        return lit;
    }
};

// Hours include their first minute. The competition has two windows, and 20:45 still belongs to
// the second; the world boss and spy dots are out at 22:00, and the siege is dark from 14:00 until
// some time after that, lit again at 18:00.
TEST_F(ChallengeDots, TimedModesShowOnlyInTheirHours) {
    EXPECT_EQ(litAt(checkCompeteStageHint, {"18:59", "19:30", "20:14", "20:15", "20:45", "20:46"}),
              "19:30 20:15 20:45 ");
    // Clears only the second window, at 20:15; the one at 19:30 does not depend on this flag.
    CompeteStageData.RedPoint_Guess_Tip = false;
    EXPECT_EQ(litAt(checkCompeteStageHint, {"19:30", "20:15"}), "19:30 ");

    WorldBossData.bossFightTimes = 2;
    EXPECT_EQ(litAt(checkWorldBossHint, {"08:59", "09:00", "21:59", "22:00"}), "09:00 21:59 ");
    WorldBossData.boss.state = WorldBossRecord::STATE_DEAD;
    EXPECT_EQ(litAt(checkWorldBossHint, {"12:00"}), "");

    EXPECT_EQ(litAt(checkSpyActionHint, {"12:00"}), "");
    // Without a stage the spy dot is dark even at noon.
    SpyActionData.curStage = 3;
    EXPECT_EQ(litAt(checkSpyActionHint, {"07:59", "08:00", "21:59", "22:00"}), "08:00 21:59 ");

    EXPECT_EQ(litAt(checkBesiegeHint, {"11:59", "13:59", "14:00", "18:00", "20:00"}), "13:59 18:00 ");
    // Both times light a mode above, so the low level is what silences the combined dot.
    PlayerData.lv = 1;
    EXPECT_EQ(litAt(checkFooterRobHint, {"12:00", "19:30"}), "");
}

// After a collection at 11:00 the dot is dark at 11:59 and lit at 12:00. With no collection time
// stored it stays dark.
TEST_F(ChallengeDots, ArenaIncomeWaitsForAWholeHour) {
    ArenaData.currentPos = 30;
    EXPECT_EQ(litAt(checkArenaShopMedalHint, {"12:00"}), "") << "never collected";
    PlayerData.player.set("lastGetPositionGiftTime", *Time::parseIso("2026-03-02T11:00"));
    EXPECT_EQ(litAt(checkArenaShopMedalHint, {"11:59", "12:00"}), "12:00 ");
    // The clock still stands at 12:00, where the dot was lit, so the flag alone puts it out.
    ArenaData.RedPoint_Medal_Tip = false;
    EXPECT_FALSE(checkArenaShopMedalHint());
}

// A smaller position is a better rank: 1 qualifies, 9999999 does not. The conditions are broken
// one at a time, with the others held.
TEST_F(ChallengeDots, RankGoodsNeedTheRankTheCoinsAndNoEarlierPurchase) {
    ArenaData.topPosition = 1;
    EXPECT_FALSE(checkArenaShopRewardHint());
    ArenaData.arenaCoin = 1000000;
    EXPECT_TRUE(checkArenaShopRewardHint());
    ArenaData.topPosition = 9999999;
    EXPECT_FALSE(checkArenaShopRewardHint());
    ArenaData.topPosition = 1;
    // Every row of this location has to be bought, since one affordable row left would keep the
    // dot lit.
    for (const StoreRow& row : StoreController::getItemFromTempByLocation(STORE_TYPE::JJSD, 2))
        StoreData.storeBuyTimes.set(row.code, 1);
    EXPECT_FALSE(checkArenaShopRewardHint());
}

// At VIP level 1 the dot goes out at the second worship, and waiting income lights it again
// regardless.
TEST_F(ChallengeDots, WorshipShowsWhileThereIsSomethingToGiveOrTake) {
    PlayerData.vipLv = 1;
    PlayerData.WorshipTimes = 1;
    EXPECT_TRUE(checkArenaWorshipHint());
    PlayerData.WorshipTimes = 2;
    EXPECT_FALSE(checkArenaWorshipHint());
    PlayerData.WorshipIncome = 1000;
    EXPECT_TRUE(checkArenaWorshipHint());
}

TEST_F(ChallengeDots, ASeenBesiegeListShowsOnlyForAnUnhurtOwnFind) {
    // Read from the enemy table for the same group and level as the record below, so the test
    // compares with the real full health.
    const Int fullHealth = BesiegeController::getEnemyData(1, 1)->teamInfo.hp;
    BesiegeData.besiegeList = {{.fromUid = "me", .fromName = "", .group = 1, .level = 1, .restHp = fullHealth - 1}};
    EXPECT_TRUE(checkBesiegeCellHint());
    // While this flag is set the damaged find lights the dot; once it is cleared, only a find of
    // the player's own at full health does.
    BesiegeData.RedPoint_Exist_Tip = false;
    EXPECT_FALSE(checkBesiegeCellHint());
    BesiegeData.besiegeList.front().restHp = fullHealth;
    EXPECT_TRUE(checkBesiegeCellHint());

    BesiegeController::getHonorRewardList({});
    BesiegeData.honor = 19;
    EXPECT_FALSE(checkBesiegeRewardHint());
    BesiegeData.honor = 20;
    EXPECT_TRUE(checkBesiegeRewardHint());
}

// Floors 5, 6 and 7 take 10, 15 and 15 seconds.
TEST_F(ChallengeDots, TheIdleSweepClimbsFloorByFloor) {
    constexpr Int start = 1000000;
    OilfieldData.currentFloor = 5;
    OilfieldData.topFloor = 8;
    EXPECT_TRUE(checkOilFieldGuajiGoHint());
    // Both ends count, in seconds: 10 for floor 5 and 15 for floor 6. A reversed range gives 0.
    EXPECT_EQ(calcTowerGuajiTime(5, 6), 25);
    EXPECT_EQ(calcTowerGuajiTime(6, 5), 0);

    OilfieldData.towerGuajiStartTime = start;
    // The stamps are in milliseconds. Floor 6 is done at 25 seconds and floor 7 would be at 40, so
    // a sweep ending at 30 gets no further than 7.
    OilfieldData.towerGuajiEndedTime = start + 30000;
    EXPECT_EQ(calcTowerGuajiTopFloor(), 7);
    // At 9999 ms floor 5 is still running and at 10000 floor 6 begins. Past the end the floor
    // stays at 7, and the dot lights from 30000 on.
    for (const auto& [elapsed, floor] : {std::pair{9999, 5}, {10000, 6}, {29999, 7}, {90000, 7}}) {
        PlayerData.KAV_SERVER_TIME = start + elapsed;
        EXPECT_EQ(calcTowerGuajiCurFloor(), floor) << elapsed;
        EXPECT_EQ(checkOilFieldHint(), elapsed >= 30000) << elapsed;
    }
    // 10 + 15 + 15 is exactly 40 seconds, so floor 7 is finished and 8 is reached.
    OilfieldData.towerGuajiEndedTime = start + 40000;
    EXPECT_EQ(calcTowerGuajiTopFloor(), 8);
}

} // namespace
} // namespace sortie
