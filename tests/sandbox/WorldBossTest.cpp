/*
 * Asks the sandbox server for the world boss's fights, info, rankings and shop, and checks the
 * limits set by time, diamonds and fights done. The requests go through ask, and the results are
 * read from the reply or from player(), the server's own record. The clock stands still unless
 * later moves it, so a test decides exactly when a free fight is due.
 */
#include "app/data/Codes.h"
#include "app/data/ErrorCodes.h"
#include "app/db/SQL.h"
#include "engine/core/Time.h"
#include "sandbox/core/Server.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie::sandbox {
namespace {

// Values of the feedback field: a request that was carried out, and a purchase whose condition
// isn't fulfilled.
constexpr Int ok = 1000, conditionNotMet = -2072;
constexpr Int twoHours = 2 * Time::msPerHour;

/// The veteran at noon, with the day's three free fights.
class WorldBossServer : public testing::Test {
protected:
    void SetUp() override { client.logIn("900"); }

    Value ask(std::string_view message, Value content = Value::map()) {
        return client.server().answer(client.account(), message, content);
    }
    // A reference into the server's record, so a set on it changes what the next request finds.
    Value& player() { return client.account().player; }
    // Moves the clock on from where it stands, so several calls add up.
    void later(Int ms) { client.server().setNow(client.server().now() + ms); }

    SandboxedClient client;
};

TEST_F(WorldBossServer, FreeFightsComeBackEveryTwoHoursAndThenFightsCostDiamonds) {
    // The reply tells what is left after the fight it answers, so three free fights read 2, 1 and
    // 0.
    for (Int left = 2; left >= 0; --left) {
        const Value reply = ask("WorldBoss_FightBegin");
        ASSERT_EQ(reply["feedback"].toInt(), ok);
        EXPECT_EQ(reply["bossFightTimes"].toInt(), left);
        EXPECT_GT(reply["lastBossHarm"].toInt(), 0);
        EXPECT_EQ(reply["boss"]["harm"].toInt(), reply["todayTotalBossHarm"].toInt());
        EXPECT_TRUE(reply["process"]);
    }
    // Paid fights: 10 diamonds for the first three, then 15.
    Int diamonds = player()["diamond"].toInt();
    // Diamonds are counted down along with the player, so each round checks a single price. The
    // four fights cost 45 together.
    for (const Int price : {10, 10, 10, 15}) {
        ASSERT_EQ(ask("WorldBoss_FightBegin")["feedback"].toInt(), ok);
        EXPECT_EQ(player()["diamond"].toInt(), diamonds - price);
        diamonds -= price;
    }
    EXPECT_EQ(player()["bossDiamFightTimes"].toInt(), 4);

    // The count started at the first fight, seven paid fights ago in no time at all.
    later(twoHours - Time::msPerSecond);
    EXPECT_EQ(ask("WorldBoss_GetInfo")["bossFightTimes"].toInt(), 0);
    later(Time::msPerSecond);
    const Value info = ask("WorldBoss_GetInfo");
    // At exactly two hours one fight is back, not all three, and the time on record becomes the
    // present moment.
    EXPECT_EQ(info["bossFightTimes"].toInt(), 1);
    EXPECT_EQ(info["lastRecordBossTime"].toInt(), client.server().now());
    EXPECT_GT(info["myRankRecord"].toInt(), 0);
}

TEST_F(WorldBossServer, FromTenAtNightOnlyTheInfoIsAnswered) {
    later(10 * Time::msPerHour); // 22:00
    EXPECT_EQ(ask("WorldBoss_FightBegin")["feedback"].toInt(), ErrorCode::ACTIVITY_NOT_REACH_TIME);
    // The refused request must not use up a free fight.
    EXPECT_EQ(player()["bossFightTimes"].toInt(), 3);
    EXPECT_EQ(ask("WorldBoss_GetInfo")["feedback"].toInt(), ok);
}

TEST_F(WorldBossServer, RankingsPlaceThePlayerOnlyAfterAHit) {
    const Value before = ask("WorldBoss_GetUserRankList");
    // Rank 0 stands for having no place, which is why real places start at 1.
    EXPECT_EQ(before["myRank"].toInt(), 0);
    // Starts at the second place, as each is compared with the one before it. Equal damage is
    // allowed, and a list of fewer than two passes.
    for (Int place = 2; place <= before["rankList"].size(); ++place)
        EXPECT_GE(before["rankList"][place - 1]["player.todayTotalBossHarm"].toInt(),
                  before["rankList"][place]["player.todayTotalBossHarm"].toInt());
    ask("WorldBoss_FightBegin");
    const Value ranks = ask("WorldBoss_GetUserRankList");
    const Int mine = ranks["myRank"].toInt();
    ASSERT_GT(mine, 0);
    // The rank is also the index in the list, so the two must agree. "player.uid" is one key with
    // a dot in it.
    EXPECT_EQ(ranks["rankList"][mine]["player.uid"].toText(), "900");
    const Value guilds = ask("WorldBoss_GetGuildRankList");
    EXPECT_GT(guilds["myRank"].toInt(), 0);
    EXPECT_GT(guilds["rankList"][1]["totalWorldBossHarm"].toInt(), 0);
}

TEST_F(WorldBossServer, TheShopsRewardsWaitForEnoughFights) {
    // The first reward of the boss shop's second tab.
    constexpr Int reward = 1420001;
    const Int needed = SQL::getStore(reward)["limitOthers"].toInt();
    // With a limit of 0 the step to needed - 1 would give -1 and there would be no refusal to
    // test.
    ASSERT_GT(needed, 0);
    // One fight too few is refused and the exact number is enough, so the limit itself counts as
    // reached.
    player().set("bossFightAllTimes", needed - 1);
    EXPECT_EQ(ask("WorldBoss_ShopExchange", {{"code", reward}, {"num", 1}})["feedback"].toInt(), conditionNotMet);
    player().set("bossFightAllTimes", needed);
    // Read after the refusal, so the comparison below covers the successful purchase alone.
    const Int coins = player()["bossCoin"].toInt();
    const Value bought = ask("WorldBoss_ShopExchange", {{"code", reward}, {"num", 1}});
    EXPECT_EQ(bought["feedback"].toInt(), ok);
    EXPECT_LT(bought["bossCoin"].toInt(), coins);
}

} // namespace
} // namespace sortie::sandbox
