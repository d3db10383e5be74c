#include "app/data/ArenaWorldWarData.h"
#include "app/data/PlayerData.h"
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

} // namespace
} // namespace sortie
