#include "app/data/ArenaWorldWarData.h"
#include "app/data/PlayerData.h"
#include "engine/core/Time.h"
#include "sandbox/core/Rivals.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// 2026-03-02 is a Monday.
TEST(SandboxArenaWorldWar, RefreshesAreFreeFiveTimesAndTheLadderRestsOnSunday) {
    SandboxedClient client("2026-03-02T12:00");
    client.logIn("41");
    client.ask("ArenaWorldWar_getInfo");
    EXPECT_EQ(ArenaWorldWarData.group, 1);
    EXPECT_EQ(ArenaWorldWarData.enemyList.size(), 4u);
    const Int diamonds = PlayerData.diamond;
    for (int refresh = 1; refresh <= 5; ++refresh) client.ask("ArenaWorldWar_refresh", {{"uid", PlayerData.uid}});
    EXPECT_EQ(PlayerData.diamond, diamonds);
    EXPECT_EQ(ArenaWorldWarData.refreshTimes, 5);
    client.ask("ArenaWorldWar_refresh", {{"uid", PlayerData.uid}});
    EXPECT_EQ(PlayerData.diamond, diamonds - 20);

    const Value fid = ArenaWorldWarData.enemyList.front().player.uid;
    const Value fought = client.ask("ArenaWorldWar_fight", {{"fid", fid}});
    EXPECT_EQ(fought["feedback"], 1000);
    EXPECT_TRUE(fought.has("process"));
    EXPECT_EQ(client.ask("ArenaWorldWar_getRecord", {{"uid", PlayerData.uid}})["revengeList"].size(), 1u);

    client.advance(6 * 24 * 3600); // Sunday
    const Value next = ArenaWorldWarData.enemyList.front().player.uid;
    EXPECT_EQ(client.ask("ArenaWorldWar_fight", {{"fid", next}})["feedback"], -3281);
}

// The record keeps the opponent's name as the popup shows it, not as the ladder sends it.
TEST(SandboxArenaWorldWar, AFightRecordNamesTheOpponentAsHeIsCalled) {
    sandbox::Rivals::nameEveryone("Sky Fox+1%", "Wing & Co");
    SandboxedClient client("2026-03-03T12:00");
    client.logIn("41");
    client.ask("ArenaWorldWar_getInfo");
    client.ask("ArenaWorldWar_fight", {{"fid", ArenaWorldWarData.enemyList.front().player.uid}});
    const Value records = client.ask("ArenaWorldWar_getRecord", {{"uid", PlayerData.uid}})["revengeList"];
    sandbox::Rivals::nameEveryone({}, {});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.at(0)["defName"].toText(), "Sky Fox+1%");
}

// The veteran stands at the top group's floor, below its rivals, so that losses there soon send him down. The reply of
// the fight that demotes names the group it was fought in; the next info gives the group he is in now.
TEST(SandboxArenaWorldWar, TheVeteranIsSoonDemotedFromTheTopGroup) {
    SandboxedClient client("2026-03-03T12:00");
    client.logIn("900");
    client.ask("ArenaWorldWar_getInfo");
    ASSERT_EQ(ArenaWorldWarData.group, 4);
    EXPECT_EQ(ArenaWorldWarData.myGroupRank, 25);
    Value fought;
    for (int fight = 0; fight < 12 && fought["groupChange"].toInt() == 0; ++fight) {
        fought = client.ask("ArenaWorldWar_fight", {{"fid", ArenaWorldWarData.enemyList.front().player.uid}});
        ASSERT_EQ(fought["feedback"], 1000);
    }
    EXPECT_EQ(fought["groupChange"], 2);
    EXPECT_EQ(fought["isWin"], 0);
    EXPECT_EQ(fought["group"], 4);
    EXPECT_EQ(fought["newGroup"], 3);
    EXPECT_LT(ArenaWorldWarData.rankScore, 1300);
    client.ask("ArenaWorldWar_getInfo");
    EXPECT_EQ(ArenaWorldWarData.group, 3);
}

/// Moves the sandbox's clock only: the client's own does not matter to these replies, and ticking through whole weeks
/// takes long.
void at(SandboxedClient& client, std::string_view time) {
    client.server().setNow(*Time::parseIso(time));
}

Value fightUntil(SandboxedClient& client, Int groupChange) {
    Value fought;
    for (int fight = 0; fight < 12 && fought["groupChange"].toInt() != groupChange; ++fight)
        fought = client.ask("ArenaWorldWar_fight", {{"fid", ArenaWorldWarData.enemyList.front().player.uid}});
    return fought;
}

// A week starts where the last one crossed a group's edge: after going down just under the new group's ceiling, a win
// short of coming back; after going up just over its floor. A week without a move keeps the score.
TEST(SandboxArenaWorldWar, AWeekStartsAtTheEdgeTheLastOneCrossed) {
    SandboxedClient client("2026-03-03T12:00");
    client.logIn("900");
    client.ask("ArenaWorldWar_getInfo");
    ASSERT_EQ(fightUntil(client, 2)["groupChange"], 2);
    const Int demotedAt = ArenaWorldWarData.rankScore;
    at(client, "2026-03-08T12:00"); // Sunday, the same week
    client.ask("ArenaWorldWar_getInfo");
    EXPECT_EQ(ArenaWorldWarData.rankScore, demotedAt);

    at(client, "2026-03-09T12:00");
    client.ask("ArenaWorldWar_getInfo");
    EXPECT_EQ(ArenaWorldWarData.group, 3);
    EXPECT_EQ(ArenaWorldWarData.rankScore, 1390);
    const Value promoted = fightUntil(client, 1);
    ASSERT_EQ(promoted["groupChange"], 1);
    EXPECT_EQ(promoted["oldScore"], 1390);

    at(client, "2026-03-16T12:00");
    client.ask("ArenaWorldWar_getInfo");
    EXPECT_EQ(ArenaWorldWarData.group, 4);
    EXPECT_EQ(ArenaWorldWarData.rankScore, 1310);
    at(client, "2026-03-23T12:00");
    client.ask("ArenaWorldWar_getInfo");
    EXPECT_EQ(ArenaWorldWarData.rankScore, 1310);
}

// Bets belong to one Sunday's finals: the next week's finalists start with none backed.
TEST(SandboxArenaWorldWar, ANewWeekStartsWithoutBets) {
    SandboxedClient client("2026-03-08T10:00");
    client.logIn("41");
    const Value finals = client.ask("ArenaWorldWar_getGuessList")["guessList"];
    ASSERT_FALSE(finals.empty());
    const Value backed = finals[1]["uid"];
    const Value group = finals[1]["group"];
    EXPECT_EQ(client.ask("ArenaWorldWar_guess", {{"group", group}, {"guessUid", backed}})["feedback"], 1000);
    EXPECT_EQ(client.ask("ArenaWorldWar_getGuessList")["myGussInfo"]["guess" + group.toText()], backed);

    at(client, "2026-03-15T10:00");
    EXPECT_TRUE(client.ask("ArenaWorldWar_getGuessList")["myGussInfo"].empty());
    EXPECT_TRUE(ArenaWorldWarData.myGussInfo.empty());
}

} // namespace
} // namespace sortie
