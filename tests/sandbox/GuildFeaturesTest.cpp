/*
 * Checks the limits on a guild's shared features: research donations and their boxes, science
 * upgrades, instruct tasks, signing and boss fights. A fixture logs the veteran in before each
 * test and sends requests straight to the sandbox server, then reads the reply, the player's
 * record or both. Tests set up rare situations by writing to the player or world record, or by
 * moving the server's clock. Within a test the steps build on each other, because totals, levels
 * and counters carry over from one request to the next.
 */
#include "app/data/Codes.h"
#include "app/data/UnionData.h"
#include "engine/core/Time.h"
#include "sandbox/core/Server.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie::sandbox {
namespace {

constexpr Int ok = 1000, postForbids = -2048, conditionNotMet = -2072, alreadyClaimed = -2030, noAttemptsLeft = -2026;
constexpr Int material = CNSM_CODE::G_MATERIAL_1;

/// The veteran, chief of a guild of level 5 at research level 3.
class GuildFeatures : public testing::Test {
protected:
    void SetUp() override { client.logIn("900"); }

    // Hands the request to the server together with the account, and returns the whole reply for
    // tests that look at more than its code.
    Value ask(std::string_view message, Value content = Value::map()) {
        return client.server().answer(client.account(), message, content);
    }
    Int answer(std::string_view message, Value content = Value::map()) {
        return ask(message, std::move(content))["feedback"].toInt();
    }
    Value& player() { return client.account().player; }
    Int diamonds() { return player()["diamond"].toInt(); }
    // Writes the role into the guild's member entry in the server's world, not into the player's
    // record. The guild is found through the player's guildId, so the veteran must still be in one
    // when this is called.
    void becomes(Int role) {
        const Int id = player()["guildId"].toInt();
        client.server().world().edit("guilds").edit(id).edit("members").edit("900").set("role", role);
    }

    SandboxedClient client;
};

TEST_F(GuildFeatures, DonationsStopAtTheLastThresholdAndEachBoxPaysOnce) {
    // Research level 3 takes 21000 of each material, in thresholds of 7000.
    EXPECT_EQ(answer("Union_ResearchGetReward", {{"code", material}, {"index", 1}}), conditionNotMet);
    // One more than the 21000 that fit is refused outright instead of being cut down to the limit.
    EXPECT_EQ(answer("Union_ResearchDonate", {{"code", material}, {"num", 21001}}), conditionNotMet);
    // 7000 is exactly the first threshold, which is enough for box 1 but not for box 2, which
    // needs 14000.
    EXPECT_EQ(answer("Union_ResearchDonate", {{"code", material}, {"num", 7000}}), ok);
    EXPECT_EQ(answer("Union_ResearchGetReward", {{"code", material}, {"index", 1}}), ok);
    EXPECT_EQ(answer("Union_ResearchGetReward", {{"code", material}, {"index", 1}}), alreadyClaimed);
    EXPECT_EQ(answer("Union_ResearchGetReward", {{"code", material}, {"index", 2}}), conditionNotMet);

    // Owning too little refuses; the guild's total stops at the third threshold.
    EXPECT_EQ(answer("Union_ResearchDonate", {{"code", material}, {"num", 14000}}), -2007);
    player().edit("tools").edit(material).set("num", 20000);
    // 7000 given earlier and 14000 now make 21000, the full amount. The tools were raised to 20000
    // first, so that owning too little no longer refuses the same donation. This reply is kept for
    // the research checks further down.
    const Value reply = ask("Union_ResearchDonate", {{"code", material}, {"num", 14000}});
    EXPECT_EQ(reply["guildResearchInfo"]["totalNum"].toInt(), 21000);
    EXPECT_EQ(reply["guildResearchInfo"]["maxUid"].toText(), "900");
    EXPECT_EQ(answer("Union_ResearchDonate", {{"code", material}, {"num", 1}}), conditionNotMet);
    // 21000 exp of the 40000 that level 3 needs.
    EXPECT_EQ(reply["researchLv"].toInt(), 3);
    EXPECT_EQ(reply["researchExp"].toInt(), 21000);
    // The full total has passed the second and third thresholds. Box 4 lies beyond the three
    // thresholds and is open by now as well.
    for (const Int box : {2, 3, 4})
        EXPECT_EQ(answer("Union_ResearchGetReward", {{"code", material}, {"index", box}}), ok);
}

TEST_F(GuildFeatures, ASciencesUpgradeRunsItsTimeOrEndsForADiamondAMinute) {
    const Value first{{"scienceId", 1}, {"type", 1}};
    EXPECT_EQ(answer("Union_ScienceUpgrade", {{"scienceId", 3}, {"type", 1}}), conditionNotMet); // needs science 1
    // The points are noted after the refused request and before the accepted one, so the
    // difference of 100 is the price of this upgrade alone.
    const Int points = player()["guildSciencePoint"].toInt();
    const Value started = ask("Union_ScienceUpgrade", first);
    EXPECT_EQ(started["feedback"].toInt(), ok);
    EXPECT_EQ(player()["guildSciencePoint"].toInt(), points - 100);
    // The same science cannot be started again while its upgrade is still running.
    EXPECT_EQ(answer("Union_ScienceUpgrade", first), conditionNotMet);

    // Twenty minutes, of which a little over nineteen are left: twenty diamonds.
    client.server().setNow(client.server().now() + 50 * Time::msPerSecond);
    const Int before = diamonds();
    EXPECT_EQ(answer("Union_ScienceSpeedUp", first), ok);
    // 20 minutes less 50 seconds leave 19 minutes and 10 seconds, and the begun minute is charged
    // in full.
    EXPECT_EQ(before - diamonds(), 20);
    EXPECT_EQ(ask("Union_ScienceGetInfo")["guildScience"]["1"]["lv"].toInt(), 1);

    // Left to run, an upgrade is done once its time is up.
    EXPECT_EQ(answer("Union_ScienceUpgrade", first), ok);
    client.server().setNow(client.server().now() + 50 * Time::msPerMinute);
    // Nothing asks for the upgrade to be finished. Fifty minutes outlast it, and the next look at
    // the sciences shows level 2.
    EXPECT_EQ(ask("Union_ScienceGetInfo")["guildScience"]["1"]["lv"].toInt(), 2);

    // The post is changed last, because the upgrades above need the rights that a plain member
    // lacks.
    becomes(UnionState::UNION_ROLE_MEMBER);
    EXPECT_EQ(answer("Union_ScienceUpgrade", first), postForbids);
}

TEST_F(GuildFeatures, TasksDialAndBossKeepTheirLimits) {
    player().set("guildInstructs",
                 {{"1", {{"star", 1}, {"type", 2}, {"state", 0}}}, {"2", {{"star", 1}, {"type", 3}, {"state", 5}}}});
    const Int gold = player()["gold"].toInt();
    // Task 1 is still in state 0, so there is nothing to collect until the donation below
    // completes it. That donation costs 30000 gold.
    EXPECT_EQ(answer("Union_InstructGetReward", {{"instructId", 1}}), conditionNotMet);
    // Task 2 has another type, and a donation to it is refused as a bad request, not as a missed
    // condition.
    EXPECT_EQ(answer("Union_InstructDonate", {{"instructId", 2}}), -1);
    EXPECT_EQ(answer("Union_InstructDonate", {{"instructId", 1}}), ok);
    EXPECT_EQ(gold - player()["gold"].toInt(), 30000);
    EXPECT_EQ(answer("Union_InstructGetReward", {{"instructId", 1}}), ok);
    EXPECT_EQ(player()["guildInstructCompleteTimes"].toInt(), 1);
    // Once the day's count is used up, refreshing and giving are refused, but a finished task still pays.
    player().set("guildInstructCompleteTimes", 5);
    // These two are added to the tasks already there. Task 3 is open, while task 4 stands at -1,
    // finished but not yet paid; collecting it moves it to -2, after which it pays no more.
    player().edit("guildInstructs").set("3", {{"star", 1}, {"type", 1}, {"state", 0}});
    player().edit("guildInstructs").set("4", {{"star", 2}, {"type", 3}, {"state", -1}});
    EXPECT_EQ(answer("Union_InstructRefresh"), noAttemptsLeft);
    EXPECT_EQ(answer("Union_InstructDonate", {{"instructId", 3}}), noAttemptsLeft);
    const Value claimed = ask("Union_InstructGetReward", {{"instructId", 4}});
    EXPECT_EQ(claimed["feedback"].toInt(), ok);
    EXPECT_EQ(claimed["guildInstructs"]["4"]["state"].toInt(), -2);
    EXPECT_FALSE(claimed["addItems"].empty());
    EXPECT_EQ(answer("Union_InstructGetReward", {{"instructId", 4}}), conditionNotMet);

    EXPECT_EQ(answer("Union_SignRewards", {{"day", 2}}), conditionNotMet);
    // Signing names a slot from 1 to 9. Only this range is checked, so the test does not depend on
    // which slot it is.
    const Int slot = ask("Union_Sign")["guildLastSignIndex"].toInt();
    EXPECT_GE(slot, 1);
    EXPECT_LE(slot, 9);
    EXPECT_EQ(answer("Union_Sign"), alreadyClaimed);

    // Free fights first; then a fight costs diamonds, and only when the player allows it.
    player().set("guildBossFightTimes", 0);
    EXPECT_EQ(answer("Union_BossFight", {{"isCost", 0}}), noAttemptsLeft);
    const Int before = diamonds();
    // The same request as above except for isCost, which now agrees to pay 50 diamonds. The free
    // count stays at 0 afterwards and does not drop below it.
    const Value fought = ask("Union_BossFight", {{"isCost", 1}});
    EXPECT_EQ(fought["feedback"].toInt(), ok);
    EXPECT_EQ(before - diamonds(), 50);
    EXPECT_GT(fought["boss"]["totalHarm"].toInt(), 0);
    EXPECT_EQ(fought["guildBossFightTimes"].toInt(), 0);
}

} // namespace
} // namespace sortie::sandbox
