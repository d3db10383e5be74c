/*
 * Feeds the client replies about the arena, the tournament, worship, the spy tower, the world boss
 * and the besiege, then checks the shared data objects and the notices that go out. Some tests ask
 * the sandbox server, which answers from an account; most deliver a content written on the spot.
 * Data objects such as ArenaData and PlayerData keep what earlier replies left in them, so within
 * a test the order of the deliveries matters and later checks build on earlier ones.
 */
#include "app/controller/CompeteStageController.h"
#include "app/controller/RobController.h"
#include "app/data/ArenaWorldWarData.h"
#include "app/data/BesiegeData.h"
#include "app/data/PlayerData.h"
#include "app/data/SpyActionData.h"
#include "app/data/WorldBossData.h"
#include "app/manager/Protocols.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sortie {
namespace {

using Names = std::vector<std::string>;

void deliverJson(std::string_view message, std::string_view content) {
    deliver(message, Json::parse(content).value());
}

TEST(ArenaMessages, LoginFillsEveryModeAndARefreshOnlyItsShare) {
    SandboxedClient client("2026-03-01T12:00");
    client.logIn("900");
    EXPECT_EQ(std::pair(ArenaData.currentPos, ArenaData.topPosition), (std::pair<Int, Int>(96, 90)));
    for (const Int coins : {ArenaData.arenaCoin, WorldBossData.bossCoin, SpyActionData.spyActionCoin,
                            ArenaWorldWarData.arenaWorldWarCoin})
        EXPECT_EQ(coins, 20000);
    EXPECT_EQ(WorldBossData.boss.lv, 36);
    EXPECT_EQ(SpyActionData.hisTopStage, 30);
    EXPECT_EQ(SpyActionData.spyActionStinger.size(), 50u);
    EXPECT_EQ(BesiegeData.rewardNotGot.size(), 42u);
    EXPECT_TRUE(RobController::checkWorldBossHint() && RobController::checkSpyActionHint());

    // These edits touch only the server's account, so the client learns of them through the
    // refresh below. That reply brings arenaCoin, now 5, but not topPosition or arenaWorldWarCoin,
    // which stay at their login values of 90 and 20000.
    Value& player = client.account().player;
    player.merge(
        {{"topPosition", 3}, {"arenaCoin", 5}, {"arenaWorldWarCoin", 5}, {"bossFightTimes", 0}, {"isGuessed", 1}});
    player.edit("spyAction").set("highestCurMap", 12);
    // The clock goes from Sunday noon to shortly after midnight on Monday, so both a day and a
    // week turn over. The boss fights set to 0 are back at 3, the guess is forgotten, and the spy
    // tower starts again at stage 0 with last week's 12 as the top stage.
    client.server().setNow(*Time::parseIso("2026-03-02T00:10"));
    client.ask("User_RefreshData");
    EXPECT_EQ(ArenaData.arenaCoin, 5);
    EXPECT_EQ(ArenaData.topPosition, 90);
    EXPECT_EQ(ArenaWorldWarData.arenaWorldWarCoin, 20000);
    EXPECT_EQ(WorldBossData.bossFightTimes, 3);
    EXPECT_EQ(WorldBossData.boss.limitTime, *Time::parseIso("2026-03-02T09:00"));
    EXPECT_FALSE(CompeteStageData.isGuessed);
    EXPECT_EQ(std::pair(SpyActionData.curTopStage, SpyActionData.hisTopStage), (std::pair<Int, Int>(0, 12)))
        << "a new week";
}

TEST(ArenaMessages, AFightAddsExperienceAndDeletesTheRevengeMail) {
    SandboxedClient client;
    HeardNotices heard{"ARENA_FIGHT_BEGIN_SUCCESS", "DELETE_MAIL_SUCCESS"};
    PlayerData.exp = 10;
    deliver("Arena_FightBegin", {{"gotExp", 5}, {"exploit", 70}, {"arenaRewardRan", 42}, {"deleteId", 9}});
    // The order counts: the notice about the deleted mail goes out before the one about the fight.
    EXPECT_EQ(heard.take(), (Names{"DELETE_MAIL_SUCCESS", "ARENA_FIGHT_BEGIN_SUCCESS"}));
    EXPECT_EQ(ArenaData.arenaRewardRan, 42);
    deliver("Arena_FightBegin", Value::map());
    EXPECT_EQ(heard.take(), Names{"ARENA_FIGHT_BEGIN_SUCCESS"});
    // gotExp is an amount to add, 10 + 5 = 15, while exploit ends at the value sent. The empty
    // second reply changes neither, and without a deleteId it brings no mail notice.
    EXPECT_EQ(PlayerData.exp, 15);
    EXPECT_EQ(PlayerData.exploit, 70);
}

TEST(ArenaMessages, TheIncomeStaysUnlessTheContentSucceeds) {
    SandboxedClient client;
    HeardNotices heard{"ARENA_REWARD_SUCCESS"};
    deliver("Arena_GetInfo", {{"rewardNum", 80}});
    // The refusal still brings the notice but leaves the 80 in place, although the envelope
    // reports success. The empty content further down names no feedback, counts as a success and
    // sets the income to 0.
    deliver("Arena_Reward", {{"feedback", -1}}, FEEDBACK_OK);
    EXPECT_EQ(heard.take().size(), 1u);
    EXPECT_EQ(ArenaData.getInfoData->rewardNum, 80);
    deliver("Arena_Reward", Value::map());
    EXPECT_EQ(ArenaData.getInfoData->rewardNum, 0);
}

TEST(ArenaMessages, RepliesOfChosenFieldsHideTheOtherTotals) {
    SandboxedClient client;
    // Each case gives a message and the gold and diamonds expected after a reply that carries 7
    // and 9. A 0 means that this message must not pass the total on: Worship_WorshipReward takes
    // over the gold only.
    const std::tuple<const char*, Int, Int> cases[] = {
        {"Arena_GetRankList", 0, 0},         {"Worship_GetRank", 0, 0},
        {"Worship_WorshipMotto", 0, 0},      {"Worship_WorshipReward", 7, 0},
        {"WorldBoss_FightBuy", 0, 9},        {"WorldBoss_ShopRefresh", 0, 0},
        {"WorldBoss_GetUserRankList", 0, 0}, {"WorldBoss_GetGuildRankList", 0, 0},
        {"Worship_Worship", 7, 9},
    };
    for (const auto& [message, gold, diamond] : cases) {
        // Zeroed for each case, so that a total taken from one message can't be mistaken for the
        // next one's.
        PlayerData.gold = PlayerData.diamond = 0;
        deliver(message, {{"gold", 7}, {"diamond", 9}});
        EXPECT_EQ(std::pair(PlayerData.gold, PlayerData.diamond), std::pair(gold, diamond)) << message;
    }
}

TEST(ArenaMessages, FlatKeysAndJsonTextsAreRead) {
    SandboxedClient client;
    // The dotted keys are fields of the nested player, and the names are URL-encoded. Plus signs
    // have to become spaces before the percent codes are decoded: in the other order "A%2BB" would
    // turn into "A+B" and then into "A B".
    deliverJson("Worship_GetRank", R"({"rankList":[{"tid":2}, {"tid":1, "name":"Top+Gun", "player.uid":7,
        "player.guildName":"A%2BB", "player.accumulatedIncome":500}]})");
    // The entry with tid 1 is sent second but expected first. Its numeric uid 7 is held as text.
    const WorshipTarget& best = WorshipData.rankList.at(0);
    EXPECT_EQ((Names{best.player.uid, best.player.name, best.player.guildName}), (Names{"7", "Top Gun", "A+B"}));
    EXPECT_EQ(best.accumulatedIncome, 500);

    // Each log is a JSON text inside the JSON. The entry "?" can't be parsed and is dropped, which
    // leaves one log of two.
    deliverJson("CompeteStage_Info",
                R"({"players":[{"player.tournamentLogs":["{\"uid\":8,\"process\":{\"result\":1}}","?"]}]})");
    ASSERT_EQ(CompeteStageData.competeLogs.at(0).tournamentLogs.size(), 1u);
    EXPECT_EQ(CompeteStageData.competeLogs[0].tournamentLogs[0].uid, "8");
    // The win at time 2 is sent last but expected first, so the latest log leads the list.
    deliverJson("CompeteStage_History", R"({"myLogs":["{\"time\":1}","{\"time\":2,\"isWin\":1}"]})");
    EXPECT_TRUE(CompeteStageData.myLogs.at(0).isWin);
}

TEST(ArenaMessages, TournamentSlotsOutsideTheGroupsAreIgnored) {
    SandboxedClient client;
    // Counts the occupied slots of all groups, at eight slots a group less the empty ones.
    const auto held = [] {
        Int slots = 0;
        for (const auto& group : CompeteStageData.groupInfo)
            slots += 8 - CompeteStageController::calAveForce(group).emptySlots;
        return slots;
    };
    const auto slot = [](Int groupId, Int index) {
        return Value{{"groupId", groupId}, {"index", index}, {"force", 5}};
    };
    // Groups and indexes both run from 1 to 8, so slot (8, 8) is taken, even from a refusal, and
    // group 9 is ignored. The empty Info that follows keeps the one slot held.
    deliver("CompeteStage_Fight", {{"feedback", ErrorCode::COMPETESTAGE_HAS_OCCUPIED}, {"curInfo", slot(8, 8)}});
    deliver("CompeteStage_Fight", {{"feedback", ErrorCode::COMPETESTAGE_HAS_CHANGED}, {"curInfo", slot(9, 1)}});
    deliver("CompeteStage_Info", Value::map());
    EXPECT_EQ(held(), 1);
    // A list that is present replaces the groups: slot (8, 8) is gone, (1, 1) and (2, 8) are
    // taken, and group 0 and index 9 are ignored, which makes 2.
    deliver("CompeteStage_Info", {{"groupInfo", Value::list({slot(1, 1), slot(2, 8), slot(0, 1), slot(1, 9)})}});
    EXPECT_EQ(held(), 2);

    PlayerData.uid = "me";
    PlayerData.name = "100%25+Ace";
    // Index -1 fills no slot, so the player may still fight; index 3 below does, and the player
    // then belongs to group 5.
    deliver("CompeteStage_Fight", slot(5, -1));
    EXPECT_TRUE(CompeteStageController::isCanFight());
    deliver("CompeteStage_Fight", slot(5, 3));
    // The holder's name is the player's own and has to be copied as it stands. Decoding it like a
    // name from a reply would make it "100% Ace".
    EXPECT_EQ(CompeteStageData.findSlot(5, 3)->holder.name, "100%25+Ace");
    EXPECT_EQ(CompeteStageController::findGroupId(), 5);
}

TEST(ArenaMessages, TheSpyTowerKeepsWhatAReplyLeavesOut) {
    SandboxedClient client;
    deliverJson("SpyAction_Choose", R"({"isPass":true, "myRank":4, "spyAction":{"leftTimes":2, "resetTimes":1,
        "highestCurMap":5, "highestLastWeekMap":12, "spyActionState":{"2":{"option":1},
        "3":{"type":3, "question":{"questionNum":7, "question":["answer3","answer1"]}}}}})");
    // This reply changes the remaining attempts to 0 and leaves the resets, the rank and the top
    // stage as they were. isAllPass stays true even though isPass is false here.
    deliverJson("SpyAction_GetInfo", R"({"isPass":false, "spyAction":{"leftTimes":0}})");
    EXPECT_TRUE(SpyActionData.isAllPass);
    EXPECT_EQ((std::array{SpyActionData.challengeTimes, SpyActionData.resetTimes, SpyActionData.myRank,
                          SpyActionData.hisTopStage}),
              (std::array<Int, 4>{0, 1, 4, 12}));
    // Stage 2 was sent with an option but no type, which reads as TYPE_FAIL.
    EXPECT_EQ(SpyActionData.spyActionState.at(2).type, SpyActionState::TYPE_FAIL);
    EXPECT_EQ(SpyActionData.spyActionState.at(3).question, (Names{"answer3", "answer1"}));

    // An empty list stands for an empty map and clears the stages, unlike a field that is left
    // out, which keeps them.
    deliverJson("SpyAction_Sweep", R"({"curDiamond":25, "spyAction":{"spyActionState":[]}})");
    EXPECT_TRUE(SpyActionData.spyActionState.empty());
    EXPECT_EQ(PlayerData.diamond, 25);
}

TEST(ArenaMessages, BossInfoTakesTheRecordedRankAndForgetsTheLastFight) {
    SandboxedClient client;
    // The harm of 3000000000 doesn't fit in a signed 32-bit integer, so it has to stay in a wider
    // type all the way from the reply to the data.
    deliver("WorldBoss_FightBegin", {{"lastBossHarm", 900}, {"myRank", 2}, {"boss", {{"harm", 3000000000}}}});
    EXPECT_EQ(WorldBossData.boss.harm, 3000000000);
    // myRankRecord wins over myRank, giving 6 and not 1, and the last harm becomes 0 although the
    // reply repeats the 900.
    deliver("WorldBoss_GetInfo", {{"myRank", 1}, {"myRankRecord", 6}, {"lastBossHarm", 900}});
    EXPECT_EQ(std::pair(WorldBossData.myRank, WorldBossData.lastBossHarm), (std::pair<Int, Int>(6, 0)));
}

TEST(ArenaMessages, EveryReplySurvivesNonsense) {
    SandboxedClient client;
    const std::pair<std::string, const char*> messages[] = {
        {"Arena", "GetInfo FightBegin GetRankList PlayBack StoreExchange BuyChallengeTimes Reward GetCardOrbitReward "
                  "ProvocationPreset"},
        {"ArenaWorldWar",
         "getInfo fight refresh getRank getRecord guess choosePosition getOtherPlanes buy getGuessList"},
        {"CompeteStage", "Fight ViewFighter Info History Rank Guess"},
        {"Worship", "GetRank Worship WorshipReward WorshipMotto"},
        {"SpyAction", "GetInfo Start Reset Choose Guess Fight Store Sweep"},
        {"WorldBoss", "GetInfo FightBegin FightBuy ShopRefresh ShopExchange GetUserRankList GetGuildRankList"},
        {"Besiege", "GetList PreFight FightBegin Share GetRankList GetReward BuyTimes"},
    };
    // Builds a content in which each of the listed fields holds the same value. Called on its own
    // result, it puts the nonsense one level deeper, inside fields the client does look into.
    const auto everyFieldIs = [](const Value& nonsense) {
        Value content = Value::map();
        for (const std::string& field : Strings::split(
                 "fighterList rankList subItems enemyList guessList players groupInfo myLogs championPlayer spyAction "
                 "spyActionState boss besiegeEnemise besiegeEnemy besiegeHonorRewards group groupId index pos rank "
                 "enemy findTime userInfo question",
                 " ")) {
            content.set(field, nonsense);
        }
        return content;
    };
    // None of these features may have an unregistered message, or the loop below could pass
    // without reaching the code that reads its reply.
    for (const std::string& missing : Protocols::unregistered())
        for (const auto& [feature, methods] : messages) EXPECT_FALSE(missing.starts_with(feature + "_")) << missing;
    for (const Value& nonsense : {Value(), Value("x"), Value(-999999999999), Value(true), everyFieldIs(1),
                                  Value::list({everyFieldIs(999999999999), 3})})
        for (const auto& [feature, methods] : messages)
            for (const std::string& method : Strings::split(methods, " ")) {
                // Nothing is expected of the result; the test passes if the calls return. One
                // client takes all the replies, so each meets whatever the earlier ones left
                // behind.
                deliver(feature + "_" + method, everyFieldIs(nonsense));
                // Computing the hint reads the stored data back, which also catches a bad value
                // that was stored without trouble and only hurts when used.
                RobController::checkFooterRobHint();
            }
}

} // namespace
} // namespace sortie
