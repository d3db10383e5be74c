/*
 * Plays spy action runs by sending messages straight to the server and comparing the replies with
 * the player's stored spyAction record. A run begins with a start, names one contact per stage and
 * settles a fight or quiz where the contact leads to one. The record's curMap holds the stage in
 * play and drops to 0 when the run fails. Tests write into that record to reach a given stage or
 * best height without playing up to it.
 */
#include "app/controller/SpyActionController.h"
#include "app/data/ErrorCodes.h"
#include "app/data/SpyActionData.h"
#include "app/data/WarData.h"
#include "engine/core/Time.h"
#include "sandbox/core/Server.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie::sandbox {
namespace {

constexpr Int ok = 1000, conditionNotMet = -2072, noAttemptsLeft = -2026;

/// The veteran on a Monday: one run and two resets for the day, last week's best at stage 30.
class SpyActionServer : public testing::Test {
protected:
    void SetUp() override { client.logIn("900"); }

    Value ask(std::string_view message, Value content = Value::map()) {
        return client.server().answer(client.account(), message, content);
    }
    // This edits the stored record itself, so a value set here is what the server's next answer
    // works from.
    Value& spy() { return client.account().player.edit("spyAction"); }

    SandboxedClient client;
};

TEST_F(SpyActionServer, ARunEndsOnFailureAndAResetCostsSeventyFiveDiamonds) {
    EXPECT_EQ(ask("SpyAction_Reset")["feedback"].toInt(), conditionNotMet); // a run is still left
    ASSERT_EQ(ask("SpyAction_Start")["feedback"].toInt(), ok);
    EXPECT_EQ(ask("SpyAction_Start")["feedback"].toInt(), conditionNotMet);

    // Name contacts stage by stage until a run ends: a pass moves on, a fight or quiz waits, failure ends the run.
    for (Int stage = 1; spy()["curMap"].toInt() == stage; ++stage) {
        const Value reply = ask("SpyAction_Choose", {{"option", 1}, {"map", stage}});
        ASSERT_EQ(reply["feedback"].toInt(), ok);
        const Value state = reply["spyAction"]["spyActionState"][std::to_string(stage)];
        EXPECT_EQ(state["option"].toInt(), 1);
        // A stage takes one choice, whether the first passed, failed or still waits for its fight.
        EXPECT_EQ(ask("SpyAction_Choose", {{"option", 2}, {"map", stage}})["feedback"].toInt(), conditionNotMet);
        switch (state["type"].toInt()) {
        case SpyActionState::TYPE_PASS:
            EXPECT_GT(reply["scoreGot"].toInt(), 0);
            EXPECT_EQ(reply["spyAction"]["curMap"].toInt(), stage + 1);
            break;
        case SpyActionState::TYPE_FIGHT:
            // Only the fight behind the contact counts.
            EXPECT_EQ(ask("SpyAction_Fight", {{"code", -1}, {"map", stage}, {"isWin", 1}})["feedback"].toInt(), -1);
            EXPECT_EQ(spy()["curMap"].toInt(), stage);
            break;
        case SpyActionState::TYPE_GUESS:
            EXPECT_EQ(state["question"]["question"].size(), 4);
            ask("SpyAction_Guess", {{"map", stage}, {"answer", 1}});
            break;
        default: EXPECT_EQ(reply["spyAction"]["curMap"].toInt(), 0);
        }
        // The break inside the switch leaves only the switch. The fight is still unsettled and
        // curMap has not moved, so the loop is left here.
        if (state["type"].toInt() == SpyActionState::TYPE_FIGHT) break;
    }

    // The loop may have stopped at a waiting fight, so the run is closed by hand before the reset.
    // The reset itself puts the player on stage 1, without another start.
    spy().set("curMap", 0);
    const Int diamonds = client.account().player["diamond"].toInt();
    ASSERT_EQ(ask("SpyAction_Reset")["feedback"].toInt(), ok);
    EXPECT_EQ(client.account().player["diamond"].toInt(), diamonds - SpyActionState::RESET_PRICE);
    EXPECT_EQ(spy()["curMap"].toInt(), 1);
}

// The client sends the simulation's own result code; a won fight passes its stage, a lost one ends the run.
TEST_F(SpyActionServer, AFightIsDecidedByTheSimulatedResult) {
    constexpr Int fightStage = 5; // every fifth stage is a fight alone
    for (const auto& [result, nextStage] :
         {std::pair{WarState::FIGHT_RESULT_WIN, fightStage + 1}, std::pair{WarState::FIGHT_RESULT_LOSE, Int{0}}}) {
        // Both outcomes begin at the same stage with no choice recorded; otherwise the first
        // round's choice would block the second. A win leads to stage 6 and a loss to 0.
        spy().set("curMap", fightStage).set("spyActionState", Value::map());
        ASSERT_EQ(ask("SpyAction_Choose", {{"option", 1}, {"map", fightStage}})["feedback"].toInt(), ok);
        // The client's controller works out which fight lies behind the contact, so client and
        // server must agree on it for the fight to be accepted.
        const Int code = SpyActionController::getOptionResult(fightStage, 1).id();
        const Value reply = ask("SpyAction_Fight", {{"code", code}, {"map", fightStage}, {"isWin", result}});
        ASSERT_EQ(reply["feedback"].toInt(), ok);
        EXPECT_EQ(reply["fightWin"].toInt(), result == WarState::FIGHT_RESULT_WIN ? 1 : 0);
        EXPECT_EQ(spy()["curMap"].toInt(), nextStage);
    }
}

TEST_F(SpyActionServer, AClientThatHasNotSeenTheNewWeekIsToldSo) {
    client.server().setNow(client.server().now() + 7 * Time::msPerDay);
    // The start is refused until the client has asked for the new week's info, and then the same
    // request succeeds. Last week's best is 0 by then, because no run was made in the week that
    // passed.
    EXPECT_EQ(ask("SpyAction_Start")["feedback"].toInt(), ErrorCode::NEW_WEEK_BEGAN);
    const Value info = ask("SpyAction_GetInfo");
    EXPECT_EQ(info["spyAction"]["highestLastWeekMap"].toInt(), 0);
    EXPECT_EQ(ask("SpyAction_Start")["feedback"].toInt(), ok);
}

TEST_F(SpyActionServer, TheShopsGoodsWaitForTheBestStageOfThisWeekOrTheLast) {
    // The goods cost 3000 and 5000, so 2000 coins are left at the end and no refusal here is for
    // lack of coins.
    client.account().player.set("spyActionCoin", 10000);
    EXPECT_EQ(ask("SpyAction_Store", {{"code", 1900030}, {"num", 1}})["feedback"].toInt(), ok); // stage 30
    EXPECT_EQ(ask("SpyAction_Store", {{"code", 1900030}, {"num", 1}})["feedback"].toInt(), -2036);
    EXPECT_EQ(ask("SpyAction_Store", {{"code", 1900031}, {"num", 1}})["feedback"].toInt(), conditionNotMet);
    // The second item stays closed at last week's best of 30 and opens once this week's best is
    // 40.
    spy().set("highestCurMap", 40);
    const Value bought = ask("SpyAction_Store", {{"code", 1900031}, {"num", 1}});
    EXPECT_EQ(bought["feedback"].toInt(), ok);
    EXPECT_EQ(bought["spyActionCoin"].toInt(), 10000 - 3000 - 5000);
}

TEST_F(SpyActionServer, ASweepPassesTheRecordForARun) {
    // One sweep uses up the day's run and pays for the record of stage 30 at once, with ten
    // rewards and a score of 100.
    const Value swept = ask("SpyAction_Sweep");
    ASSERT_EQ(swept["feedback"].toInt(), ok);
    EXPECT_EQ(swept["rewardList"].size(), 10);
    EXPECT_EQ(swept["spyAction"]["leftTimes"].toInt(), 0);
    EXPECT_EQ(swept["spyAction"]["score"].toInt(), 100);
    // The day's one run and two resets allow three sweeps, so these two use up the rest and the
    // fourth is refused.
    ask("SpyAction_Sweep");
    ask("SpyAction_Sweep");
    EXPECT_EQ(ask("SpyAction_Sweep")["feedback"].toInt(), noAttemptsLeft);
}

} // namespace
} // namespace sortie::sandbox
