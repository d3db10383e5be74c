/*
 * Exercises the player logic through the global stores: a test writes PlayerData and its sibling
 * stores, or pushes a server reply through deliver, calls a PlayerController function and reads
 * the outcome back from those stores. Covered are the oil countdown, the way reply fields land in
 * PlayerData, the notices and popups that changes set off, and the conditions of the red dots.
 * Time is simulated: either KAV_SERVER_TIME is set as a value in milliseconds or the sandboxed
 * client is advanced by seconds.
 */
#include "app/controller/PlayerController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/data/RechargeData.h"
#include "app/data/SoldierRankData.h"
#include "app/manager/core/Dialogs.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using namespace PlayerController;

// GoogleTest builds a new fixture for each TEST_F, so each body runs with a client of its own.
class Player : public testing::Test {
protected:
    SandboxedClient client;
};

// A step takes 360 seconds. With 118 of 120 oil and the last step 100.5 seconds ago, 259.5 remain,
// rounded up to 260, and the second missing step makes 620. An age of 370 seconds counts as 10
// seconds into a step and leaves 350, while a last step 500 ms in the future yields 1.
TEST_F(Player, RecoveryCountsFromTheLastStep) {
    struct Case {
        Int oil, lastStepAgo;
        // First the seconds to the next step, then those to the cap; at or above the cap both keep
        // their defaults.
        Recovery expected;
    };
    PlayerData.maxOil = 120;
    PlayerData.KAV_SERVER_TIME = 5'000'000;
    for (const Case& test : {Case{118, 100'500, {260, 620}},
                             {119, 0, {360, 360}},
                             {119, -500, {1, 1}},
                             {119, 370'000, {350, 350}},
                             {120, 9, {}},
                             {500, 9, {}}}) {
        PlayerData.oil = test.oil;
        EXPECT_EQ(updateOilRecoveryTime(PlayerData.KAV_SERVER_TIME - test.lastStepAgo), test.expected)
            << test.lastStepAgo;
    }
}

// The nested updateAttrs go first, so the outer gold of 2 overwrites the 1. A numeric string such
// as "6" is taken, while "many" leaves diamond at 9. The player.rechargeScore entry has no effect,
// unlike player.festivalCoin beside it.
TEST_F(Player, CommonFieldsApplyInOrderAndIgnoreWhatIsNoNumber) {
    PlayerData.diamond = 9;
    deliver("CDkey_Get",
            {{"updateAttrs", {{"player.gold", 1}, {"player.festivalCoin", 4}, {"player.rechargeScore", 4}, {"lv", 4}}},
             {"gold", 2},
             {"diamond", "many"},
             {"oil", 120},
             {"energy", 29},
             {"lv", 2},
             {"exp", 3},
             {"exploit", 5},
             {"techPoint", "6"},
             {"scienceNum", 7},
             {"lastRecordOilTime", 0},
             {"lastRecordEnergyTime", 0}});
    EXPECT_EQ((std::vector{PlayerData.gold, PlayerData.diamond, PlayerData.festivalCoin, PlayerData.rechargeScore,
                           PlayerData.exp, PlayerData.exploit, PlayerData.techPoint, PlayerData.scienceNum}),
              (std::vector<Int>{2, 9, 4, 0, 3, 5, 6, 7}));
    EXPECT_TRUE(PlayerData.IS_UPGRADE);
    // Oil 120 is two steps short, which shows that lv is in force before the countdown is worked
    // out.
    EXPECT_EQ(PlayerData.oilFullTime, 2 * 360) << "against the cap of the new level";
    EXPECT_EQ(PlayerData.cardFullTime, 1800);
}

// Two calls raise a single notice, as the one for oil changes nothing.
TEST_F(Player, OnlyShopCurrenciesAreSubtractedByCode) {
    HeardNotices notices{"UPDATE_HOMECITY_INFO"};
    PlayerData.gold = PlayerData.oil = 10;
    updateAttibuteByCode(3, ATTR_CODE::GOLD);
    updateAttibuteByCode(3, ATTR_CODE::OIL);
    EXPECT_EQ(PlayerData.gold, 7);
    EXPECT_EQ(PlayerData.oil, 10);
    EXPECT_EQ(notices.take().size(), 1u);
}

// cForce keeps the latest difference and not a sum: 100 to 130 to 120 ends at -10, not 20, and
// repeating 120 does not reset it to 0.
TEST_F(Player, ADelayedPowerChangeIsKeptForTheScreen) {
    updateForce(100);
    EXPECT_EQ(PlayerData.cForce, 0) << "shown at once";
    PlayerData.delayForceChange = true;
    updateForce(130);
    updateForce(120);
    updateForce(120);
    EXPECT_EQ(PlayerData.cForce, -10);
}

// At level 1 a single point is announced. At level 7 a gain of 99 stays silent and one of 100 is
// shown, and at level 15 even 90000 points open nothing.
TEST_F(Player, VipProgressIsAnnouncedLessOftenFromLevelSeven) {
    struct Case {
        Int level, newLevel, oldScore, newScore;
        std::string popup;
    };
    for (const Case& test : {Case{0, 1, 0, 60, "VipLvUp"},
                             {1, 1, 60, 61, "VipScoreUp"},
                             {7, 7, 5300, 5399, ""},
                             {7, 7, 5300, 5400, "VipScoreUp"},
                             {15, 15, 900000, 990000, ""}}) {
        const CapturedLog log;
        PlayerData.vipLv = test.level;
        // The new score has to be stored before the call, which receives only the old one.
        PlayerData.vipScore = test.newScore;
        updatePlayerVipLv(test.newLevel, test.oldScore);
        // The popup opens between 1.4 and 1.6 simulated seconds after the call.
        client.advance(1.4);
        EXPECT_FALSE(log.mentions("opening"));
        client.advance(0.2);
        EXPECT_EQ(log.mentions("opening " + test.popup), !test.popup.empty()) << test.newScore;
        // Closes the popup of this case so that it is not still open in the next.
        Dialogs::disposeAllDialogs();
    }
}

// Each dot is checked just before and just after its last missing condition is met, so the order
// of the assignments matters.
TEST_F(Player, RedDots) {
    PlayerData.gold = 8000;
    PlayerData.exploit = 8;
    EXPECT_FALSE(checkPlayerHonorUpHint());
    SoldierRankData.militaryUpgradeTimes = 1;
    EXPECT_TRUE(checkPlayerHonorUpHint());

    EXPECT_FALSE(checkHomeFirstRechargeHint());
    RechargeData.firstPayAmount = 1;
    EXPECT_TRUE(checkHomeFirstRechargeHint());
    // Marks the first reward as taken; the dot then stays dark until the paid amount reaches 6 and
    // opens the second.
    PlayerData.firstRechargeRewardList.set(1, 1);
    EXPECT_FALSE(checkHomeFirstRechargeHint());
    RechargeData.firstPayAmount = 6;
    EXPECT_TRUE(checkHomeFirstRechargeHint());
    PlayerData.firstRechargeRewardList.set(2, 1);
    EXPECT_FALSE(checkHomeFirstRechargeHint());

    EXPECT_FALSE(checkVipHint());
    PlayerData.diamond = 100000;
    PlayerData.vipLv = 1;
    EXPECT_TRUE(checkVipHint());
}

} // namespace
} // namespace sortie
