/*
 * Checks campaign progress by sending finished fights to the sandbox and reading the reply beside
 * PlayerData, PlaneData and WarData. The new player 41 shows how stages and sections open, the
 * veteran 900 how daily limits and chests behave. Order matters within a test, since a fight
 * changes what the next request may do.
 */
#include "app/data/PlaneData.h"
#include "app/data/PlayerData.h"
#include "app/data/WarData.h"
#include "sandbox/core/Server.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// Zero stars stand for a defeat, any other number for a win, so result and stars cannot contradict
// each other.
Value fight(Int code, Int stars) {
    const Int result = stars > 0 ? WarState::FIGHT_RESULT_WIN : WarState::FIGHT_RESULT_LOSE;
    return {{"code", code}, {"times", 1}, {"isWin", result}, {"rounds", 3}, {"star", stars}};
}

Value sweep(Int code, Int times) {
    return {{"code", code}, {"times", times}, {"isWin", WarState::FIGHT_RESULT_WIN}, {"star", 3}};
}

TEST(SandboxCampaign, OnlyTheFirstWinBringsAPlaneAndTheBestStarsStay) {
    SandboxedClient client;
    client.logIn("41");
    const Int oil = PlayerData.oil;
    EXPECT_EQ(client.ask("War_InstanceStart", fight(100001, 0))["fightWin"], 0);
    // A defeat costs no oil, and the stage after it stays closed.
    EXPECT_EQ(PlayerData.oil, oil);
    EXPECT_EQ(client.ask("War_InstanceStart", fight(100002, 3))["feedback"], -2025);

    client.ask("War_InstanceStart", fight(100001, 2));
    const Value replay = client.ask("War_InstanceStart", fight(100001, 1));
    // curStar is this fight's result, star the best so far: two stars followed by one leave 1 and
    // 2.
    EXPECT_EQ(replay["curStar"], 1);
    EXPECT_EQ(replay["star"], 2);
    EXPECT_EQ(replay["whiteAllStars"], 2);
    EXPECT_EQ(PlaneData.planes.size(), 2u);
    EXPECT_EQ(WarData.highestInstanceCode, 100002);
    EXPECT_EQ(client.ask("War_InstanceStart", sweep(100001, 1))["feedback"], -2028);
}

TEST(SandboxCampaign, TheNextSectionWaitsForItsStars) {
    SandboxedClient client;
    client.logIn("41");
    // Five stages at two stars and five at three make 25, which does not open stage 100011.
    // Raising the first stage from two to three makes 26, which does.
    for (Int code = 100001; code <= 100010; ++code) client.ask("War_InstanceStart", fight(code, code > 100005 ? 3 : 2));
    EXPECT_EQ(WarData.highestInstanceCode, 100010);
    client.ask("War_InstanceStart", fight(100001, 3));
    EXPECT_EQ(WarData.highestInstanceCode, 100011);
}

TEST(SandboxCampaign, ChestsAndDailyFightsAreLimited) {
    SandboxedClient client;
    client.logIn("900");
    EXPECT_EQ(client.ask("War_DungeonStart", sweep(100001, 5))["rewardList"].size(), 5u);
    EXPECT_EQ(client.ask("War_DungeonStart", sweep(100001, 1))["feedback"], -2026);
    const Int diamonds = PlayerData.diamond;
    client.ask("War_DungeonReset", {{"code", 100001}});
    EXPECT_EQ(PlayerData.diamond, diamonds - 20);
    // The reset starts the day's count again, so this fight is number one and not six.
    EXPECT_EQ(client.ask("War_DungeonStart", sweep(100001, 1))["curCodeFightTimes"], 1);

    EXPECT_EQ(client.ask("War_InstancePassGiftGet", {{"code", 100606}})["feedback"], -2031);
    EXPECT_EQ(client.ask("War_InstanceStarGiftGet", {{"code", 16120}, {"type", 1}})["feedback"], -2029);
    client.ask("War_InstanceAllGiftGet", {{"map", 15}, {"section", 4}});
    // Stage 100593 was covered by the claim for its whole section; 100603, ten stages on, is still
    // unclaimed at 0.
    EXPECT_EQ(client.ask("War_InstancePassGiftGet", {{"code", 100593}})["feedback"], -2030);
    EXPECT_EQ(WarData.instancePassGifts[100603], 0);
}

} // namespace
} // namespace sortie
