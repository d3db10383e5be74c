/*
 * Takes a resource point, lets its holding run out while the popup is open, and checks that the
 * buttons change state but not place.
 */
#include "app/data/PlayerData.h"
#include "app/data/ResourcePointData.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// The time left gives up its line when the holding ends, but not its room: Collect lights up where the finger waits.
TEST(ResourcePointGet, TheEndOfAHoldingMovesNoButton) {
    SandboxedClient client;
    client.logIn("900");
    client.ask("ResourcePoint_GetAllInfo");
    constexpr Int freePoint = 12;
    client.ask("ResourcePoint_Fight", {{"pointId", freePoint}});
    // Everything below works on this holding, so the test stops here if the fight did not bring
    // it.
    ASSERT_TRUE(ResourcePointData.selfData.contains(freePoint));
    // The deadline is in milliseconds: after the first second about two are left, and after five
    // more it has passed.
    ResourcePointData.selfData[freePoint].deadline = PlayerData.KAV_SERVER_TIME + 3000;

    Screen& popup = *Dialogs::showDialog("ResourcePointGet", {.param = {{"pointId", freePoint}}});
    client.advance(1);
    ASSERT_TRUE(popup.widget("lbl_restTime").visible());
    ASSERT_FALSE(popup.button("btn_reward").enabled());
    // Both boxes are taken while the time is still shown, to compare with those after it has gone.
    const Rect collect = popup.widget("btn_reward").screenBox(), giveUp = popup.widget("btn_giveup").screenBox();

    client.advance(5);
    EXPECT_FALSE(popup.widget("lbl_restTime").visible());
    EXPECT_TRUE(popup.button("btn_reward").enabled());
    EXPECT_EQ(popup.widget("btn_reward").screenBox(), collect);
    EXPECT_EQ(popup.widget("btn_giveup").screenBox(), giveUp);
}

} // namespace
} // namespace sortie
