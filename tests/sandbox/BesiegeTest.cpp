/*
 * Checks besiege play from the client's side: a request goes to the sandbox through ask, and by
 * the time the reply is returned it has also updated BesiegeData and WorldBossData. Feedback codes
 * are therefore read from the reply and lasting effects from the shared data. The tests log in as
 * the veteran, uid 900, who starts with an enemy of his own. That enemy is gone after an hour, so
 * the clock decides whether it can be fought.
 */
#include "app/controller/BesiegeController.h"
#include "app/data/PlayerData.h"
#include "app/data/WarData.h"
#include "app/data/WorldBossData.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// Reports several wins on one stage in a single request; the outcome and the stars are the
// client's own statement.
Value sweep(Int code, Int times) {
    return {{"code", code}, {"times", times}, {"isWin", WarState::FIGHT_RESULT_WIN}, {"star", 3}};
}

// At 12:00 a hard attack costs one order, as a normal one does.
TEST(SandboxBesiege, AnAttackCostsOrdersAndEarnsHonourAndCoins) {
    SandboxedClient client;
    client.logIn("900");
    client.ask("Besiege_GetList");
    ASSERT_EQ(BesiegeData.besiegeList.size(), 3u);
    // A copy, because the fight and the next list change the entry while the last checks need its
    // restHp from before.
    const BesiegeEntry own = BesiegeData.besiegeList.front();
    EXPECT_TRUE(own.isOwn());
    const Int orders = BesiegeData.besiegeEnemyTimes, coins = WorldBossData.bossCoin;

    const Value reply = client.ask("Besiege_FightBegin", {{"id", own.fromUid}, {"type", 2}});
    EXPECT_EQ(reply["feedback"], 1000);
    EXPECT_EQ(BesiegeData.besiegeEnemyTimes, orders - 1);
    EXPECT_GT(BesiegeData.honor, 0);
    EXPECT_EQ(WorldBossData.bossCoin, coins + 20);
    EXPECT_EQ(BesiegeData.curSelectedData.restHp, own.restHp - reply["harm"].toInt());

    // Damage stays: the list shows what is left.
    client.ask("Besiege_GetList");
    EXPECT_EQ(BesiegeData.besiegeList.front().restHp, BesiegeData.curSelectedData.restHp);
    EXPECT_EQ(client.ask("Besiege_FightBegin", {{"id", "nobody"}, {"type", 1}})["feedback"], -3461);
}

// The besiege screen shows the rank that the list's reply brings; it must be the ranking's own.
TEST(SandboxBesiege, TheListAndTheRankingTellTheSameRank) {
    SandboxedClient client;
    client.logIn("900");
    client.ask("Besiege_GetList");
    EXPECT_EQ(BesiegeData.myRank, 0) << "no honour yet";
    client.ask("Besiege_FightBegin", {{"id", PlayerData.uid}, {"type", 1}});
    client.ask("Besiege_GetRankList");
    const Int ranked = BesiegeData.myRank;
    EXPECT_GT(ranked, 0);
    // Cleared so that the rank can come from the list's reply alone; otherwise the value left by
    // the ranking would pass.
    BesiegeData.myRank = 0;
    client.ask("Besiege_GetList");
    EXPECT_EQ(BesiegeData.myRank, ranked);
}

TEST(SandboxBesiege, AnEnemyThatHasEscapedCannotBeAttacked) {
    SandboxedClient client("2026-03-02T09:00");
    client.logIn("900");
    client.advance(3600);
    const Value reply = client.ask("Besiege_FightBegin", {{"id", PlayerData.uid}, {"type", 1}});
    EXPECT_EQ(reply["feedback"], -3463);
}

// Type 2 claims every reward already reached, type 1 the one row named by code. With no honour
// they fail with different codes, and a row taken by the joint claim is refused as a single one.
TEST(SandboxBesiege, HonourRewardsWaitForTheirHonourAndAreClaimedOnce) {
    SandboxedClient client;
    client.logIn("900");
    EXPECT_EQ(client.ask("Besiege_GetReward", {{"code", 0}, {"type", 2}})["feedback"], -3464);
    EXPECT_EQ(client.ask("Besiege_GetReward", {{"code", 1}, {"type", 1}})["feedback"], -3465);
    client.ask("Besiege_FightBegin", {{"id", PlayerData.uid}, {"type", 1}});
    // Counted before the claim, from the honour thresholds, so that the claim is not measured
    // against its own result.
    const Int reached = std::ranges::count_if(BesiegeData.rewardNotGot,
                                              [](const HonorReward& row) { return row.honor <= BesiegeData.honor; });
    ASSERT_GT(reached, 0);
    client.ask("Besiege_GetReward", {{"code", 0}, {"type", 2}});
    EXPECT_EQ(Int(BesiegeData.rewardGot.size()), reached);
    EXPECT_EQ(client.ask("Besiege_GetReward", {{"code", 1}, {"type", 1}})["feedback"], -2030);
}

TEST(SandboxBesiege, CampaignWinsFlushOutAnEnemyOfTheFinder) {
    SandboxedClient client;
    client.logIn("900");
    client.advance(3600); // the veteran's own enemy escapes
    // Wins add up across requests: three bring no enemy, two more do.
    EXPECT_FALSE(client.ask("War_InstanceStart", sweep(100001, 3)).has("besiegeEnemy"));
    const Value reply = client.ask("War_InstanceStart", sweep(100001, 2));
    ASSERT_TRUE(reply.has("besiegeEnemy"));
    EXPECT_TRUE(BesiegeData.isTrigger);
    EXPECT_EQ(BesiegeData.curSelectedData.fromUid, PlayerData.uid);
    // One second of tolerance, as the clock may move between the reply and this check.
    EXPECT_NEAR(BesiegeController::getRestSeconds(BesiegeData.curSelectedData), 3600, 1);
}

} // namespace
} // namespace sortie
