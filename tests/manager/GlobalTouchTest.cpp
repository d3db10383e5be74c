#include "app/manager/core/GlobalTouch.h"

#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

class GlobalTouchTest : public testing::Test {
protected:
    GlobalTouchTest() { widget.setAnchor({}); }

    std::function<void()> note(const char* event) {
        return [this, event] { events += event; };
    }

    /// Presses, waits, strays by dx and comes back, and lifts. Gives what the handlers heard.
    std::string gesture(double seconds, float dx = 0) {
        stage.input().touchDown(start);
        stage.advance(seconds);
        if (dx != 0) {
            stage.input().touchMove(start + Vec2{dx, 0});
            stage.input().touchMove(start);
        }
        stage.input().touchUp(start);
        return std::exchange(events, {});
    }

    Stage stage;
    Widget& widget = stage.scene().add<Widget>(Size{200, 200});
    const Vec2 start{50, 50};
    std::string events;
};

TEST_F(GlobalTouchTest, ATapStaysWithinTheSlopAndBelongsToTheFirstFinger) {
    Global::addTouch(widget, {.onTap = note("tap"), .onMoveAway = note("away")});
    EXPECT_EQ(gesture(0, 4), "tap");
    EXPECT_EQ(gesture(0, 5), "away");
    stage.input().touchDown(start, 1);
    EXPECT_EQ(gesture(0), "");
    stage.input().touchUp(start, 1);
    EXPECT_EQ(events, "tap");
}

// A pressed look must go again however the press ends.
TEST_F(GlobalTouchTest, APressIsAlwaysReleasedBeforeItsTap) {
    Global::addTouch(widget, {.onPress = note("press "), .onTap = note("tap"), .onRelease = note("release ")});
    EXPECT_EQ(gesture(0), "press release tap");
    EXPECT_EQ(gesture(0, 5), "press release ");
}

TEST_F(GlobalTouchTest, ADragNeedsAShortHold) {
    Global::addTouchDrag(widget, {.onDrop = [this](Vec2) { events += "drop"; },
                                  .onDrag = [this](Vec2) { events += "drag "; },
                                  .onTap = note("tap")});
    EXPECT_EQ(gesture(0.15), "tap");
    EXPECT_EQ(gesture(0.05, 10), "");
    EXPECT_EQ(gesture(0.35, 10), "drag drag drop");
    EXPECT_EQ(widget.scale(), 1);
    EXPECT_EQ(Global::getTouchAnchorPoint(widget), Vec2(0.25, 0.25));
}

TEST_F(GlobalTouchTest, ALongPressIsNoTap) {
    Global::addHoldAndClick(widget, {.onHold = note("hold "), .onHoldEnd = note("end"), .onTap = note("tap")});
    EXPECT_EQ(gesture(0.5), "tap");
    EXPECT_EQ(gesture(0.5, 10), "");
    EXPECT_EQ(gesture(1.2, 10), "hold end");
}

} // namespace
} // namespace sortie
