/*
 * Buys a tactic and closes the shop before the reply arrives, then expects one notice to reload
 * the list.
 */
#include "app/manager/core/Dialogs.h"
#include "engine/ui/Widgets.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(TacticShop, APurchaseAnsweredAfterThePageHasClosedStillReloadsTheTacticList) {
    SandboxedClient client;
    client.logIn("900");
    Dialogs::showDialog("TacticShop");
    client.advance(1);
    const Node* buy = client.stage.scene().find("btn_buy");
    ASSERT_TRUE(buy);
    // Starts to listen before the tap, so that a notice cannot slip by.
    HeardNotices heard{"TACTICMAIN_REFRESH_TACTIC_LIST"};
    // Kept as a point, independent of the button.
    const Vec2 place = buy->screenBox().center();
    client.stage.input().touchDown(place);
    client.stage.input().touchUp(place);
    // The reply comes a frame later at the soonest.
    Dialogs::closeDialog("TacticShop");
    client.advance(1);
    EXPECT_EQ(heard.take().size(), 1u);
}

} // namespace
} // namespace sortie
