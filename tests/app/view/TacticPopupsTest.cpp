#include "app/data/BagData.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

TEST(TacticPopups, TheCircleBehindTheTitleOfTheOneKeyUpgradeTurnsForAsLongAsItIsOpen) {
    SandboxedClient client;
    client.logIn("900");
    ASSERT_FALSE(BagData.tactics.empty());
    Bucket<Tactic> before = BagData.tactics;
    --before.begin()->second.lv;

    Screen& popup = *Dialogs::showDialog("TacticUpgradeAll", {.data = before});
    const Node* rays = popup.layout().find("img_rays");
    ASSERT_TRUE(rays);
    client.advance(3);
    const float turned = rays->rotation();
    client.advance(.2);
    EXPECT_NE(rays->rotation(), turned) << "well after it has opened";
}

} // namespace
} // namespace sortie
