/*
 * Climbs and sweeps the oilfield tower through client requests and reads the outcome from the
 * client's own OilfieldData and PlayerData. Both tests first spend the free reset, so they start
 * on floor 1 with a best height of 41. One follows a timed sweep from its start, through a stop or
 * an early finish, to the claim that pays it; the other follows single fights and then the
 * purchase of further resets.
 */
#include "app/data/OilfieldData.h"
#include "app/data/PlayerData.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

constexpr Int conditionNotMet = -2072, noAttemptsLeft = -2026, noPurchasesLeft = -2036;

/// The veteran stands on floor 23 below a best height of 41, with one free reset, which this spends.
void putVeteranOnFloorOne(SandboxedClient& client) {
    client.logIn("900");
    client.ask("OilField_FightReset");
}

TEST(SandboxOilfield, ASweepStoppedOrFinishedPaysTheFloorsItPassedAndMovesTheClimb) {
    SandboxedClient client;
    putVeteranOnFloorOne(client);
    EXPECT_EQ(client.ask("OilField_FightReset")["feedback"], conditionNotMet) << "on floor 1 already";
    client.ask("OilField_GuajiStart");
    EXPECT_EQ(client.ask("OilField_GuajiStart")["feedback"], conditionNotMet);
    EXPECT_EQ(client.ask("OilField_GuajiGetReward")["feedback"], conditionNotMet) << "still running";

    // Floors 1 and 2 take 10 seconds each; the stop keeps them and cuts the third.
    client.advance(25);
    const Int techPoints = PlayerData.techPoint;
    client.ask("OilField_GuajiStop");
    // Stopping does not pay or close the sweep. The start time stays set until the claim pays the
    // floors and clears it.
    EXPECT_NE(OilfieldData.towerGuajiStartTime, 0);
    const Value claim = client.ask("OilField_GuajiGetReward");
    EXPECT_TRUE(claim.has("addItems"));
    EXPECT_EQ(OilfieldData.currentFloor, 3);
    EXPECT_EQ(PlayerData.techPoint, techPoints + 100);
    EXPECT_EQ(OilfieldData.towerGuajiStartTime, 0);

    // Finishing at once moves the start back so that the span covers every floor below the best height.
    client.ask("OilField_GuajiStart");
    client.ask("OilField_GuajiFinish");
    // The end now lies no later than the server's time, so the claim is accepted without advancing
    // the clock.
    EXPECT_LE(OilfieldData.towerGuajiEndedTime, PlayerData.KAV_SERVER_TIME);
    client.ask("OilField_GuajiGetReward");
    // The sweep runs from floor 3 through floor 40 and leaves the climb on floor 41, the best
    // height itself, which it does not pass.
    EXPECT_EQ(OilfieldData.currentFloor, 41);
    EXPECT_EQ(client.ask("OilField_GuajiStart")["feedback"], conditionNotMet) << "nothing below the best height";
}

TEST(SandboxOilfield, ResetsAreFreeOnceThenBoughtUpToTheVipLimit) {
    SandboxedClient client;
    putVeteranOnFloorOne(client);
    EXPECT_EQ(client.ask("OilField_FightBegin", {{"code", 1}, {"isWin", 888}, {"rounds", 40}})["fightWin"], 1);
    EXPECT_EQ(OilfieldData.currentFloor, 2);
    EXPECT_EQ(OilfieldData.topFloor, 41);
    EXPECT_EQ(client.ask("OilField_FightBegin", {{"code", 5}, {"isWin", 888}})["feedback"], -1) << "not its floor";
    EXPECT_EQ(client.ask("OilField_FightBegin", {{"code", 2}, {"isWin", 444}})["fightWin"], 0);
    EXPECT_EQ(OilfieldData.currentFloor, 2);

    EXPECT_EQ(client.ask("OilField_FightReset")["feedback"], noAttemptsLeft);
    const Int diamonds = PlayerData.diamond;
    // The loop ends at the first refusal, which is not counted. The purchase is asked for once
    // more below to check the code of that refusal.
    Int bought = 0;
    while (client.ask("OilField_BuyResetTimes")["feedback"] == 1000) ++bought;
    EXPECT_EQ(OilfieldData.buyTowerResetTimes, bought);
    EXPECT_GT(bought, 1);
    EXPECT_LT(PlayerData.diamond, diamonds);
    EXPECT_EQ(client.ask("OilField_BuyResetTimes")["feedback"], noPurchasesLeft);
    client.ask("OilField_FightReset");
    EXPECT_EQ(OilfieldData.currentFloor, 1);
    // Bought resets are kept in the same counter as free ones, and the reset just made used one of
    // them.
    EXPECT_EQ(OilfieldData.freeResetTimes, bought - 1);
}

} // namespace
} // namespace sortie
