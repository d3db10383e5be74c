/*
 * Opens a rival's card without a server, with another server and with the player's own, and checks
 * that the action panel is hidden for the other server alone.
 */
#include "app/data/PlayerData.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/PlayerCell.h"
#include "sandbox/core/Rivals.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(PlayerCard, APlayerOfAnotherServerGetsACardWithoutActions) {
    SandboxedClient client;
    client.logIn("900");
    const Value rival = sandbox::Rivals::uid(3);
    for (const bool foreign : {false, true}) {
        // An empty value stands for no server given, and sid + 1 is certain to differ from the
        // player's own.
        PlayerController::openPlayerCard(rival, foreign ? Value(PlayerData.sid + 1) : Value());
        client.advance(1);
        Screen* card = Dialogs::find("FriendsManage");
        ASSERT_TRUE(card) << foreign;
        EXPECT_EQ(card->widget("pnl_actions").visible(), !foreign);
    }
    // The player's own server is no other.
    PlayerController::openPlayerCard(rival, PlayerData.sid);
    client.advance(1);
    EXPECT_TRUE(Dialogs::find("FriendsManage")->widget("pnl_actions").visible());
}

} // namespace
} // namespace sortie
