/*
 * Plays the fall of the world boss on an open screen and checks that pnl_times does not move. The
 * box is measured while btn_fight still shows, then the state is changed, the notice pushed and
 * the box measured again.
 */
#include "app/data/WorldBossData.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/Screen.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(WorldBossScreen, TheFightsStayInPlaceWhenTheBossFalls) {
    SandboxedClient client("2026-03-02T10:00");
    client.logIn("900");
    client.ask("WorldBoss_GetInfo");
    Screen& screen = *Dialogs::showDialog("WorldBoss");
    client.advance(1);
    ASSERT_TRUE(screen.widget("btn_fight").visible());
    const Rect alive = screen.widget("pnl_times").screenBox();

    // The notice carries no data, so the new state has to be in place before it is pushed.
    WorldBossData.boss.state = WorldBossRecord::STATE_DEAD;
    Global::UIPushNotice("WORLDBOSS_FIGHTEND_SUCCESS");
    client.advance(1);
    ASSERT_FALSE(screen.widget("btn_fight").visible());
    EXPECT_EQ(screen.widget("pnl_times").screenBox(), alive);
}

} // namespace
} // namespace sortie
