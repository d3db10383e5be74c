#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

bool holds(const Rect& room, const Rect& box) {
    return box.x >= room.x && box.right() <= room.right() && box.y >= room.y && box.top() <= room.top();
}

TEST(SpyTowerPopups, TheBestStagesRewardsStandInTheMiddleUpToFourAndScrollBeyond) {
    SandboxedClient client;
    client.logIn("900");
    for (const int count : {1, 3, 4, 6}) {
        Value rewards = Value::list();
        for (int item = 0; item < count; ++item) rewards.push({{"code", 100001}, {"type", 1}, {"num", 10 + item}});
        Screen& popup = *Dialogs::showDialog("SpyActionTop", {.param = rewards});
        client.advance(1);
        const auto& list = dynamic_cast<const ScrollView&>(popup.widget("lsv_item"));
        const Rect box = list.screenBox(), parent = list.parent()->screenBox();
        EXPECT_EQ(list.content().width(), 134.f * count) << count;
        if (count <= 4) {
            EXPECT_EQ(box.width, 134.f * count) << count;
            EXPECT_NEAR(box.center().x, parent.center().x, 1) << count;
        } else {
            EXPECT_GT(box.width, 134.f * 4) << count;
        }
        Dialogs::closeDialog("SpyActionTop");
        client.advance(.1);
    }
}

TEST(SpyTowerPopups, TheAllClearStampComesDownInsideTheFrame) {
    SandboxedClient client;
    client.logIn("900");
    Screen& popup = *Dialogs::showDialog("SpyActionLose", {.param = {{"type", 5}}});
    bool wasShown = false;
    for (int frame = 0; frame < 600; ++frame) {
        client.advance(1.0 / 60);
        const Widget& stamp = popup.widget("img_stamp");
        if (!stamp.visible()) continue;
        wasShown = true;
        ASSERT_TRUE(holds(popup.widget("pnl_window").screenBox(), stamp.screenBox())) << "frame " << frame;
    }
    EXPECT_TRUE(wasShown);
}

} // namespace
} // namespace sortie
