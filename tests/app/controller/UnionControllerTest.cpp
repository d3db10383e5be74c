/*
 * Checks guild membership, its red dots, the way guild replies patch UnionData, the rankings and
 * the finder for new members. The Guild fixture logs in first, so these tests start as chief of an
 * existing guild; most then deliver a reply and read UnionData or a dot. Replies simulated by the
 * client itself arrive only when it is asked or advanced, whereas deliver applies one directly.
 * The finder tests need no client, since they sort and filter plain lists.
 */
#include "app/controller/UnionController.h"

#include "app/controller/ChartsController.h"
#include "app/data/PlaneData.h"
#include "app/data/PlayerData.h"
#include "app/lib/Text.h"
#include "app/manager/Requests.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using namespace UnionController;
using Names = std::vector<std::string>;

class Guild : public testing::Test {
protected:
    // The member client is constructed before this body runs, although it is declared further
    // down.
    Guild() { client.logIn("900"); }

    // The name is encoded so that decoding it once gives "A+B"; a second decoding would turn the
    // plus into a space. The role is a Value because replies may carry it as a number, as a string
    // or not at all.
    static Value member(const char* uid, Value role) { return {{"uid", uid}, {"role", role}, {"name", "A%2BB"}}; }

    SandboxedClient client;
};

// Login fills in the guild's name, the role, the coins and the highest level.
TEST_F(Guild, LoginTellsTheMembershipAndTheNextDayRenewsIt) {
    EXPECT_EQ(UnionData.unionName, "Night Watch");
    EXPECT_EQ(UnionData.guildRole, UnionState::UNION_ROLE_CHIEF);
    EXPECT_EQ(UnionData.guildCoin, 20000);
    EXPECT_EQ(UnionData.GUILD_UPGRADE_LV_MAX, 10);
    EXPECT_TRUE(checkHomeUnionHint());

    // Puts local values out of step with the server, so that the refresh has something to correct:
    // the signature is cleared and the level goes from 6 back to 5.
    UnionData.guildIsSigned = true;
    UnionData.unionLv = 6;
    client.ask("User_RefreshData");
    EXPECT_FALSE(UnionData.guildIsSigned);
    EXPECT_EQ(UnionData.unionLv, 5) << "the guild's level as the server holds it";

    // This feedback code ends the membership locally: guildId becomes 0 and the home dot goes dark
    // with it.
    deliver("Union_Sign", {{"feedback", -3193}});
    EXPECT_EQ(UnionData.guildId, 0);
    EXPECT_FALSE(checkHomeUnionHint());
}

// The own role is found by uid, here 900, and is understood although it comes as the string "2".
TEST_F(Guild, InfoDecodesTheNameOnceAndFindsTheOwnRole) {
    const Value members = Value::list({member("7", 1), member("900", "2"), member("7", 3)});
    deliver("Union_GetInfo", {{"name", "A%2BB"}, {"guildLv", 3}, {"members", members}});
    EXPECT_EQ(UnionData.unionName, "A+B");
    EXPECT_EQ(UnionData.UnionGetInfoTbl.members[0].name, "A+B");
    EXPECT_EQ(UnionData.unionLv, 3);
    EXPECT_EQ(UnionData.guildRole, UnionState::UNION_ROLE_VICE);

    // Uid 7 is listed twice on purpose. Only the first match is removed, so the entry with role 3
    // remains.
    updateGuildMemberList("7");
    ASSERT_EQ(UnionData.UnionGetInfoTbl.members.size(), 2u);
    EXPECT_EQ(UnionData.UnionGetInfoTbl.members[1].role, 3);

    // A member list without the player leaves the known role untouched.
    deliver("Union_GetInfo", {{"members", Value::list({member("7", 1)})}});
    EXPECT_EQ(UnionData.guildRole, UnionState::UNION_ROLE_VICE);
}

// Chief and vice see the dot once the activity covers the next level: 3000 at level 1, where 2999
// is too little, and 15000 at level 2. Role 3 does not see it, and at level 10, the highest, it
// stays dark.
TEST_F(Guild, UpgradeDot) {
    EXPECT_FALSE(checkUnionUpgradeHint());
    const struct {
        Int role, level, activity;
        bool dot;
    } cases[] = {{1, 1, 2999, false}, {1, 1, 3000, true}, {2, 2, 15000, true}, {3, 1, 3000, false}, {1, 10, 9, false}};
    for (const auto& [role, level, activity, dot] : cases) {
        // The role can only come in through the member list; level and activity follow in the next
        // reply.
        deliver("Union_GetInfo", {{"members", Value::list({member("900", role)})}});
        deliver("Union_Upgrade", {{"guildLv", level}, {"guildAcitveValueAll", activity}});
        EXPECT_EQ(checkUnionUpgradeHint(), dot) << role << " " << level << " " << activity;
    }
}

// Before the visit the dot shows while fewer than three tasks are completed. A task in state -1
// lights it even after the visit and with all three done, while state -2 does not. At level 0 it
// stays dark.
TEST_F(Guild, TaskDot) {
    const struct {
        Int level, completed, state;
        bool unvisited, dot;
    } cases[] = {{1, 2, 0, true, true},
                 {1, 3, 0, true, false},
                 {1, 0, -2, false, false},
                 {1, 3, -1, false, true},
                 {0, 0, 0, true, false}};
    for (const auto& [level, completed, state, unvisited, dot] : cases) {
        UnionData.unionLv = level;
        UnionData.guildInstructCompleteTimes = completed;
        UnionData.RedPoint_Instruct = unvisited;
        // The tasks travel as a common field, so a reply unrelated to guilds can carry them too.
        deliver("CDkey_Get", {{"guildInstructs", {{"1", Value{{"state", state}}}}}});
        EXPECT_EQ(checkUnionInstruct(), dot) << level << " " << completed << " " << state;
    }
}

// The screen's request is still unanswered when the push arrives. Advancing the client lets the
// answers in, and the screen's callback has to run even though the push concerns the same list.
TEST_F(Guild, TheApplicationDotLeavesAScreenThatWaitsForTheListItsAnswer) {
    bool tabHeard = false;
    Requests::send("Union_GetRequestList", {{"guildId", UnionData.guildId}}, [&] { tabHeard = true; });
    deliver("RedPoint_RecvHandle", {{"type", 2}});
    EXPECT_TRUE(checkUnionApplyHint());
    client.advance(1);
    EXPECT_TRUE(tabHeard);
    EXPECT_FALSE(UnionData.UNION_HAS_NEW_MESSAGE);
}

// Role decides who sees the dot: a plain member does not, a vice does.
TEST_F(Guild, APushLightsTheApplicationDotUntilTheListHasCome) {
    deliver("RedPoint_RecvHandle", {{"type", 2}});
    UnionData.guildRole = UnionState::UNION_ROLE_MEMBER;
    EXPECT_FALSE(checkUnionApplyHint());
    UnionData.guildRole = UnionState::UNION_ROLE_VICE;
    EXPECT_TRUE(checkUnionApplyHint());
    // The test sends no request of its own here, so it is the push that makes the client fetch the
    // list, and the arrival of that list clears the flag.
    client.advance(1);
    EXPECT_FALSE(UnionData.UNION_HAS_NEW_MESSAGE);

    // The list may come as a string or as a list of members. The empty string means no applicant,
    // and removing the last applicant puts the dot out.
    deliver("Union_GetRequestList", {{"requests", ""}});
    EXPECT_FALSE(checkUnionApplyHint());
    deliver("Union_GetRequestList", {{"requests", "7"}});
    EXPECT_TRUE(checkUnionApplyHint());
    deliver("Union_GetRequestList", {{"requests", Value::list({member("7", {})})}});
    EXPECT_TRUE(checkUnionApplyHint());
    updateRequestMemberList("7");
    EXPECT_FALSE(checkUnionApplyHint());
}

// A reply changes only the fields it names, and not all fields are taken from all replies: the
// diamond in Union_Quit is ignored.
TEST_F(Guild, RepliesPatchOnlyWhatTheyName) {
    HeardNotices notices{"UNION_GUILDCOIN_DROP", "UNION_UPGRADE_RESET_BUTTON_STATE"};
    deliver("Union_Quit", {{"diamond", 1}});
    EXPECT_NE(PlayerData.diamond, 1);

    deliver("Union_BossFight", {{"guildBossFightTimes", 2}, {"boss", {{"bossId", 4}}}});
    EXPECT_EQ(UnionData.guildBossInfo.bossId, 4);
    // Without guildCoin in the reply no coin notice is raised. take also empties the record, so
    // the next check sees only what follows.
    EXPECT_EQ(notices.take(), Names{});
    deliver("Union_BossFight", {{"guildCoin", 5}});
    // A failed upgrade still raises its notice, which lets the button be used again.
    deliver("Union_Upgrade", {{"feedback", -1}}, 1000);
    EXPECT_EQ(UnionData.guildCoin, 5);
    EXPECT_EQ(notices.take(), (Names{"UNION_GUILDCOIN_DROP", "UNION_UPGRADE_RESET_BUTTON_STATE"}));

    deliver("Union_ResearchGetInfo", {{"guildResearchInfoList", Value::list({Value{{"code", 120035}}})}});
    deliver("Union_ResearchDonate", {{"guildResearchInfo", {{"code", 120035}, {"totalNum", 8}}}});
    // Code 120036 is not in the list and is not added, yet the researchExp of the same reply still
    // counts.
    deliver("Union_ResearchDonate", {{"guildResearchInfo", {{"code", 120036}, {"totalNum", 9}}}, {"researchExp", 70}});
    ASSERT_EQ(UnionData.guildResearchInfoList.size(), 1u);
    EXPECT_EQ(UnionData.guildResearchInfoList[0].totalNum, 8);
    EXPECT_EQ(UnionData.UnionGetInfoTbl.researchExp, 70);

    deliver("Union_ScienceGetInfo", {{"guildScience", {{"2", Value{{"id", 2}, {"lv", 1}}}}}});
    // The entry is merged into the stored one with id 2, and the points beside it are taken from
    // the same reply.
    deliver("Union_ScienceUpgrade", {{"science", {{"id", 2}, {"upgradeTime", 99}}}, {"guildSciencePoint", 3}});
    EXPECT_EQ(UnionData.guildScience[2].upgradeTime, 99);
    EXPECT_EQ(UnionData.guildSciencePoint, 3);
}

// Guilds rank by level first and by activity second: guild 2 leads with level 3 and no activity,
// guild 1 follows with 20, and the own guild is third with 10.
TEST_F(Guild, RankingsPlaceTheOwnGuild) {
    using namespace ChartsController;
    const auto guild = [](Int id, Int level, Int activity) {
        return Value{{"guildId", id}, {"guildLv", level}, {"activeValue", activity}};
    };
    deliver("Union_GetRankList",
            {{"guildList", Value::list({guild(UnionData.guildId, 2, 10), guild(1, 2, 20), guild(2, 3, 0)})}});
    EXPECT_EQ(getShownList().guildList[0].guildId, 2);
    EXPECT_EQ(getOwnGuildPlace(getShownList()).rank, 3);
    // When the guild is not listed, its row is built from UnionData; with no guild at all, the row
    // shows a fixed text in place of the name.
    EXPECT_EQ(getOwnGuildPlace({}).row.name, "Night Watch");
    UnionData.guildId = 0;
    EXPECT_EQ(getOwnGuildPlace(getShownList()).row.name, L(101443));
}

TEST_F(Guild, RankingsPlaceThePlayerListedOrNot) {
    using namespace ChartsController;
    const Value other{{"uid", "7"}};
    // The uid comes as a number here but still matches the login's "900".
    deliver("Charts_Rank3", {{"rankList", Value::list({other, Value{{"uid", 900}, {"whiteAllStars", 30}}})}});
    EXPECT_EQ(getOwnPlace(getShownList()).rank, 2);
    EXPECT_EQ(getOwnPlace(getShownList()).row.whiteAllStars, 30);

    // Plane 11 is the strongest but has place 0 and is passed over. Planes 12 and 13 tie at 500,
    // and 12 is the one shown.
    PlaneData.planes = {{1, {.code = 11, .place = 0, .force = 900}},
                        {2, {.code = 12, .place = 3, .force = 500}},
                        {3, {.code = 13, .place = 4, .force = 500}}};
    deliver("Charts_Rank3", {{"rankList", Value::list({other})}, {"whiteAllStars", 12}});
    const auto own = getOwnPlace(getShownList());
    // Rank 0 stands for not listed; the stars are then taken from the top level of the reply.
    EXPECT_EQ(own.rank, 0);
    EXPECT_EQ(own.row.whiteAllStars, 12);
    EXPECT_EQ(own.row.planeCode, 12);
}

// Level and activity are derived from the id, so that the expected order can be worked out: 5 has
// level 2 and activity 1, while 8 and 2 both have level 2 and activity 0.
TEST(GuildFinder, ListsTheHighestFirstAndQuickJoinsAmongTheFiveFullestOpenGuilds) {
    const auto guild = [](Int id, Int members, Int joinLevel = 1, Int mode = UnionState::UNION_JOIN_INSTANT) {
        return GuildBrief{.guildId = id,
                          .guildLv = id % 3,
                          .activeValue = id % 2,
                          .memberNum = members,
                          .joinLevel = joinLevel,
                          .joinVerify = mode};
    };
    const auto ids = [](const std::vector<GuildBrief>& guilds) {
        std::vector<Int> found;
        for (const GuildBrief& one : guilds) found.push_back(one.guildId);
        return found;
    };
    std::vector<GuildBrief> list{guild(1, 5), guild(2, 9), guild(3, 7), guild(5, 2), guild(4, 8), guild(8, 1)};
    unionJoinSortList(list);
    // 8 stands before 2 although it was added later, so ties are not left to the order of input.
    EXPECT_EQ(ids(list), (std::vector<Int>{5, 8, 2, 1, 4, 3}));

    EXPECT_EQ(ids(quickJoinChoices({guild(1, 5), guild(2, 9), guild(3, 7)}, 20)), (std::vector<Int>{2, 3, 1}));
    const std::vector<GuildBrief> eight{guild(1, 5), guild(2, 9),  guild(3, 7),  guild(4, 8),
                                        guild(5, 2), guild(6, 20), guild(7, 11), guild(8, 1)};
    // Ordered by members, 20, 11, 9, 8 and 7; the remaining three guilds are cut off.
    EXPECT_EQ(ids(quickJoinChoices(eight, 20)), (std::vector<Int>{6, 7, 2, 4, 3}));
    // Guild 1 asks for level 21, and guilds 2 and 3 do not admit instantly. Guild 4 asks for
    // exactly 20, which is enough.
    const std::vector<GuildBrief> closed{guild(1, 5, 21), guild(2, 9, 1, UnionState::UNION_JOIN_VERIFY),
                                         guild(3, 7, 1, UnionState::UNION_JOIN_REFUSE), guild(4, 3, 20)};
    EXPECT_EQ(ids(quickJoinChoices(closed, 20)), (std::vector<Int>{4}));
    EXPECT_TRUE(quickJoinChoices({guild(1, 5, 30)}, 20).empty());
}

} // namespace
} // namespace sortie
