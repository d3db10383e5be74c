/*
 * Sends supply war, resource war and battlefield messages straight to the sandbox server as
 * account 900, then compares each reply with the player's stored state. Each test is one
 * continuous story: the fights used, diamonds spent and stages cleared by one request decide what
 * the next is answered. A test that needs another starting point writes it into the player or
 * moves the server's clock before it asks.
 */
#include "app/data/ErrorCodes.h"
#include "engine/core/Time.h"
#include "sandbox/core/Server.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie::sandbox {
namespace {

constexpr Int ok = 1000, alreadyClaimed = -2030, noResetsLeft = -2027, previousNotCleared = -2025, notCleared = -2090;
constexpr Int fightRow = 2520001;

/// The veteran at noon, in the supply war's hours.
class ModesServer : public testing::Test {
protected:
    void SetUp() override { client.logIn("900"); }

    Value ask(std::string_view message, Value content = Value::map()) {
        return client.server().answer(client.account(), message, content);
    }
    // This is a reference into the account, so a test can read what an answer changed and also
    // plant values, such as vipLv, for the next answer to work from.
    Value& player() { return client.account().player; }

    SandboxedClient client;
};

TEST_F(ModesServer, ASupplyWarFightTakesAFightOnceAndBoughtFightsArriveAsFights) {
    const Value info = ask("Munition_GetInfo");
    ASSERT_EQ(info["feedback"].toInt(), ok);
    ASSERT_EQ(info["munitionFighters"].size(), 3u);

    const Int coins = player()["munitionCoin"].toInt();
    const Value fight = ask("Munition_Fight", {{"index", 1}});
    ASSERT_EQ(fight["feedback"].toInt(), ok);
    EXPECT_TRUE(fight["process"]);
    EXPECT_EQ(fight["munitionFightTimes"].toInt(), 9);
    // The test does not fix who wins. The coins must grow by the stated reward either way, and a
    // reward of 60 or more must go with a win, so a lost fight pays less than 60.
    const bool won = fight["munitionFighters"]["1"]["isFighted"].toInt() == 1;
    EXPECT_EQ(player()["munitionCoin"].toInt() - coins, fight["reward"].toInt());
    EXPECT_EQ(fight["reward"].toInt() >= 60, won);
    EXPECT_EQ(ask("Munition_Fight", {{"index", 1}})["feedback"].toInt(), alreadyClaimed);

    const Int diamonds = player()["diamond"].toInt();
    const Value bought = ask("Munition_StoreBuy", {{"code", fightRow}, {"num", 1}});
    ASSERT_EQ(bought["feedback"].toInt(), ok);
    // The bought fight goes into the counter, 9 + 1 = 10, and so is not listed among added items.
    EXPECT_FALSE(bought.has("addItems"));
    EXPECT_EQ(player()["munitionFightTimes"].toInt(), 10);
    EXPECT_EQ(player()["diamond"].toInt(), diamonds - 20);

    // Index 2 has not been fought yet, so the refusal comes from the hour and not from an earlier
    // claim.
    client.server().setNow(client.server().now() + 10 * Time::msPerHour); // 22:00
    EXPECT_EQ(ask("Munition_Fight", {{"index", 2}})["feedback"].toInt(), ErrorCode::ACTIVITY_NOT_REACH_TIME);
}

TEST_F(ModesServer, AResourceWarStageWaitsForTheOneBeforeAndResetsEndWithTheVipLevel) {
    // The veteran has cleared four stages of each kind.
    EXPECT_EQ(ask("ResourceWar_Fight", {{"code", 1006}, {"isWin", 888}, {"rounds", 3}})["feedback"].toInt(),
              previousNotCleared);
    // Stage 1005 directly follows the cleared 1004, so the order check lets it through, but a win
    // claimed without rounds is refused as not cleared. The sweeps of 1004 below may leave rounds
    // out because that stage is already cleared.
    EXPECT_EQ(ask("ResourceWar_Fight", {{"code", 1005}, {"isWin", 888}})["feedback"].toInt(), notCleared);
    // A loss is a valid answer that uses no free fight: free is still 2 here, and the two sweeps
    // below take it to 1 and 0.
    const Value lost = ask("ResourceWar_Fight", {{"code", 1005}, {"isWin", 444}, {"rounds", 9}});
    EXPECT_EQ(lost["resourceWar"]["free"].toInt(), 2);
    EXPECT_EQ(lost["resourceWar"]["highestId"].toInt(), 1004);

    player().set("vipLv", 3);
    for (const Int free : {1, 0}) {
        const Value swept = ask("ResourceWar_Fight", {{"code", 1004}, {"isWin", 888}});
        ASSERT_EQ(swept["feedback"].toInt(), ok);
        EXPECT_EQ(swept["resourceWar"]["free"].toInt(), free);
    }
    // One reset for VIP 3, of 20 diamonds, brings the two fights again, of which this is the first.
    const Int diamonds = player()["diamond"].toInt();
    const Value reset = ask("ResourceWar_Fight", {{"code", 1004}, {"isWin", 888}});
    ASSERT_EQ(reset["feedback"].toInt(), ok);
    EXPECT_EQ(reset["resourceWar"]["reset"].toInt(), 1);
    EXPECT_EQ(reset["resourceWar"]["times"].toInt(), 1);
    EXPECT_EQ(player()["diamond"].toInt(), diamonds - 20);
    ASSERT_EQ(ask("ResourceWar_Fight", {{"code", 1004}, {"isWin", 888}})["feedback"].toInt(), ok);
    EXPECT_EQ(ask("ResourceWar_Fight", {{"code", 1004}, {"isWin", 888}})["feedback"].toInt(), noResetsLeft);
}

TEST_F(ModesServer, ABattlefieldPointKeepsItsDamageAndOpensItsNeighboursOnceBeaten) {
    const Value map = ask("Battlefield_GetInfo");
    ASSERT_EQ(map["battlefieldEnemies"].size(), 12u);
    EXPECT_EQ(map["battlefieldEnemies"]["4"]["state"].toInt(), 0);
    EXPECT_EQ(ask("Battlefield_Fight", {{"index", "4"}})["feedback"].toInt(), -2072);
    Value reply;
    // Damage stays on the point between fights, so how many it takes is not fixed. The limit of
    // six keeps a point that never falls from looping forever.
    for (int fight = 0; fight < 6 && reply["battlefieldEnemies"]["1"]["state"].toInt() != 2; ++fight) {
        reply = ask("Battlefield_Fight", {{"index", "1"}});
        ASSERT_EQ(reply["feedback"].toInt(), ok);
    }
    // State 2 is beaten, 1 is open to attack and 0 is closed. Beating point 1 opens point 4, which
    // was refused above, while point 5 stays closed.
    EXPECT_EQ(reply["battlefieldEnemies"]["1"]["state"].toInt(), 2);
    EXPECT_EQ(reply["battlefieldEnemies"]["4"]["state"].toInt(), 1);
    EXPECT_EQ(reply["battlefieldEnemies"]["5"]["state"].toInt(), 0);
    EXPECT_TRUE(reply["addItems"]);
}

} // namespace
} // namespace sortie::sandbox
