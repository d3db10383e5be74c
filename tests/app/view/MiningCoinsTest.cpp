#include "app/view/Mining/MiningCoins.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Image.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// The coins bounce and wobble by turns that add up to none: each flies into the counter level.
TEST(MiningCoins, EveryCoinFliesIntoTheCounterLevel) {
    SandboxedClient client;
    client.logIn("900");
    Screen& mines = *Dialogs::showDialog("Mining");
    client.advance(1);
    const Node* picture = mines.layout().find("img_Mine");
    ASSERT_TRUE(picture);
    MiningCoins::fly(*picture, 1, 3000);
    client.advance(1.2); // every coin has wobbled and is on its way
    int flying = 0;
    stage().scene().forEachInTree([&](Node& node) {
        const auto* coin = dynamic_cast<Image*>(&node);
        if (coin && coin->pictureName().find("banner_gold") != std::string::npos) {
            ++flying;
            EXPECT_NEAR(node.rotation(), 0, 1e-3);
        }
    });
    EXPECT_EQ(flying, 4);
}

} // namespace
} // namespace sortie
