/*
 * Checks the layout of the spy tower's result popups from their boxes on screen. One test opens
 * two kinds of popup with different numbers of rewards and compares the list with its parent, and
 * the other follows a falling stamp frame by frame.
 */
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// Edges that touch count as inside. Both boxes must be in the same coordinates, here those of the
// screen.
bool holds(const Rect& room, const Rect& box) {
    return box.x >= room.x && box.right() <= room.right() && box.y >= room.y && box.top() <= room.top();
}

Value rewardsOf(int count) {
    Value rewards = Value::list();
    // The number grows with the index, so no two rewards are equal.
    for (int item = 0; item < count; ++item) rewards.push({{"code", 100001}, {"type", 1}, {"num", 10 + item}});
    return rewards;
}

TEST(SpyTowerPopups, RewardsThatFitStandInTheMiddleAndMoreScroll) {
    SandboxedClient client;
    client.logIn("900");
    struct Case {
        const char* popup;
        // The width of one reward in the list: four of 134 make 536 and still fit, six make 804
        // and have to scroll.
        float side;
        int count;
        bool isCentred;
    };
    for (const Case& c :
         {Case{"SpyActionTop", 134, 1, true}, Case{"SpyActionTop", 134, 3, true}, Case{"SpyActionTop", 134, 4, true},
          Case{"SpyActionTop", 134, 6, false}, Case{"SpyActionWin", 100, 2, true}}) {
        const bool isTop = std::string_view(c.popup) == "SpyActionTop";
        // One popup takes the list itself as its parameter, the other expects it under a key,
        // together with a type and a stage.
        const ScreenOptions options = isTop ? ScreenOptions{.param = rewardsOf(c.count)}
                                            : ScreenOptions{.param = {{"extraRewardList", rewardsOf(c.count)}},
                                                            .extparam = {{"type", 1}, {"stage", 4}}};
        Screen& popup = *Dialogs::showDialog(c.popup, options);
        client.advance(1);
        const auto& list = dynamic_cast<const ScrollView&>(popup.widget("lsv_item"));
        const Rect box = list.screenBox(), parent = list.parent()->screenBox();
        EXPECT_EQ(list.content().width(), c.side * c.count) << c.popup << " " << c.count;
        if (c.isCentred) {
            // When all rewards fit, the list is exactly as wide as its content, and that is what
            // lets it stand in the middle.
            EXPECT_EQ(box.width, c.side * c.count) << c.popup << " " << c.count;
            EXPECT_NEAR(box.center().x, parent.center().x, 1) << c.popup << " " << c.count;
        } else {
            EXPECT_LT(box.width, c.side * c.count) << c.popup << " " << c.count;
        }
        Dialogs::closeDialog(c.popup);
        client.advance(.1);
    }
}

TEST(SpyTowerPopups, TheAllClearStampComesDownInsideTheFrame) {
    SandboxedClient client;
    client.logIn("900");
    Screen& popup = *Dialogs::showDialog("SpyActionLose", {.param = {{"type", 5}}});
    bool wasShown = false;
    // 600 frames of a sixtieth make ten seconds. Looking at each frame catches a stamp that leaves
    // the window only for a moment on its way.
    for (int frame = 0; frame < 600; ++frame) {
        client.advance(1.0 / 60);
        const Widget& stamp = popup.widget("img_stamp");
        if (!stamp.visible()) continue;
        wasShown = true;
        ASSERT_TRUE(holds(popup.widget("pnl_window").screenBox(), stamp.screenBox())) << "frame " << frame;
    }
    // Without this the test would also pass if the stamp never appeared.
    EXPECT_TRUE(wasShown);
}

} // namespace
} // namespace sortie
