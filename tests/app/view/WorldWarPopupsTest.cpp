/*
 * Plays the end popup of a won ladder fight that also brings a level-up. The test steps the clock
 * until LevelUp opens over the popup, reads the experience bar at that moment, then lets two more
 * seconds pass and looks at the stars and particle effects. The fight record is built from the
 * level of the logged-in player, so the login has to come first.
 */
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Bars.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sortie {
namespace {

bool isPlaying(Widget& holder, std::string_view effect) {
    return bool(holder.attachment<Handle<ParticleSystem>>(effect));
}

/// A won ladder fight of two stars, whose experience went from half the last level to under half of this one.
Value levellingWin() {
    // Everything scales with the experience this level needs. With 200 needed, the bar starts at
    // 100 and ends at 90, which is 45 percent.
    const Int needed = SQL::getLevel(PlayerData.lv)["exp"].toInt();
    return {{"isWin", 1},
            {"curStar", 2},
            {"oldLv", PlayerData.lv - 1},
            {"lv", PlayerData.lv},
            {"oldExp", needed / 2},
            {"exp", needed * 45 / 100},
            {"gotExp", needed},
            {"oldScore", 1000},
            {"addScore", 20},
            {"code", 100001},
            {"type", 1},
            {"addCoin", 30}};
}

TEST(WorldWarPopups, ALevelUpOpensOnceTheBarHoldsTheNewLevelAndTheClosingEffectsFollowTheStars) {
    SandboxedClient client;
    client.logIn("61");
    ASSERT_GT(SQL::getLevel(PlayerData.lv)["exp"].toInt(), 0);
    const Value fight = levellingWin();
    Screen& popup = *Dialogs::showDialog("ArenaWorldWarEnd", {.param = fight});
    const Handle<Node> end = &popup;
    double seconds = 0;
    // Steps of one frame catch the popup just as LevelUp opens, before the closing effects start.
    // The limit of ten seconds ends the loop if it never opens.
    while (!Dialogs::isOpen("LevelUp") && seconds < 10) {
        client.advance(1.0 / 60);
        seconds += 1.0 / 60;
    }
    ASSERT_TRUE(Dialogs::isOpen("LevelUp"));
    // The popup is held by reference, so the handle has to prove it is still alive before the bar
    // is read.
    ASSERT_TRUE(end);
    // Rounded down as the bar is: with 7 needed, exp is 3 and the bar stands at 42.
    const double held = std::floor(100. * fight["exp"].toDouble() / SQL::getLevel(PlayerData.lv)["exp"].toInt());
    ASSERT_GT(held, 0);
    EXPECT_EQ(popup.get<ProgressBar>("bar_exp").percent(), held);
    EXPECT_FALSE(isPlaying(popup.widget("pnl_title"), "varnel_winlizi"));

    client.advance(2);
    EXPECT_TRUE(popup.widget("img_star2").visible());
    EXPECT_FALSE(popup.widget("img_star3").visible());
    for (const char* effect : {"varnel_winlizi", "varnel_chuxian"})
        EXPECT_TRUE(isPlaying(popup.widget("pnl_title"), effect)) << effect;
}

} // namespace
} // namespace sortie
