#include "app/data/MunitionData.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// The description line keeps its room while no camp is chosen, so the first choice moves nothing under the finger.
TEST(CampChoice, TheFirstChoiceMovesNoButton) {
    SandboxedClient client;
    client.logIn("900");
    // The choice is offered to a commander without a camp; one who has a camp goes on to the war.
    MunitionData.munitionCamp = 0;
    Screen& popup = *Dialogs::showDialog("MunitionChooseCamp");
    client.advance(1);
    ASSERT_FALSE(popup.widget("lbl_des").visible());
    const Rect camp = popup.widget("btn_RUS").screenBox(), confirm = popup.widget("btn_confirm").screenBox();

    client.stage.input().touchDown(camp.center());
    client.stage.input().touchUp(camp.center());
    client.advance(1);
    EXPECT_TRUE(popup.widget("lbl_des").visible());
    EXPECT_EQ(popup.widget("btn_RUS").screenBox(), camp);
    EXPECT_EQ(popup.widget("btn_confirm").screenBox(), confirm);
}

} // namespace
} // namespace sortie
