/*
 * Opens the fetters popup with three fetters, checks its height and lines, and then taps it twice
 * to see when it closes.
 */
#include "app/data/PlaneData.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(PlacementPopups, TheFettersPopupGrowsALineForEachFetterAndClosesOnlyOnceItHasOpened) {
    SandboxedClient client;
    client.logIn("900");
    const Value fetters = Value::list().push(2).push(3).push(4);
    Screen& popup = *Dialogs::showDialog(
        "FormationFettersShow", {.param = {{"planeId", PlaneData.planes.begin()->first}, {"fettersData", fetters}}});
    // The handle turns false once the popup is destroyed; the plain reference must not be used
    // after that.
    const Handle<Node> shown = &popup;
    client.advance(.1);

    // Three fetters add 30 each to the base: 375 + 90 = 465.
    EXPECT_EQ(popup.widget("pnl_content").height(), 375 + 3 * 30);
    for (const int line : {0, 1, 2}) EXPECT_TRUE(popup.widget(fmt::format("lbl_fetter{}", line)).visible()) << line;
    EXPECT_FALSE(popup.widget("lbl_fetter3").visible());

    const Vec2 middle = client.stage.visibleSize().center();
    const auto tap = [&] {
        client.stage.input().touchDown(middle);
        client.stage.input().touchUp(middle);
        // Two seconds let the opening finish, so the second tap finds the popup ready to close.
        client.advance(2);
    };
    tap();
    EXPECT_TRUE(shown) << "a tap while it opens is ignored";
    tap();
    EXPECT_FALSE(shown);
}

} // namespace
} // namespace sortie
