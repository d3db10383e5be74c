/*
 * Plays finger gestures in simulated time on one 200 by 200 widget and compares the text that the
 * touch handlers leave behind, which shows both who was called and in what order. A test attaches
 * handlers that append to `events`; gesture() then presses, waits, strays, lifts and hands that
 * text back. Several limits are pinned from both sides, such as a stray of 4 points against one of
 * 5.
 */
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
        // Takes the text and leaves `events` empty, so that a gesture's expectation never holds
        // what an earlier one caused.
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
    // Finger 1 presses first and stays down. The default finger's whole gesture then goes unheard,
    // and the tap comes when finger 1 lifts.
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
    // Ten points after 0.05 s are too far for a tap and too early for a drag, so nothing is heard.
    // After 0.35 s the two moves that gesture() sends give two drags.
    EXPECT_EQ(gesture(0.05, 10), "");
    EXPECT_EQ(gesture(0.35, 10), "drag drag drop");
    EXPECT_EQ(widget.scale(), 1);
    EXPECT_EQ(Global::getTouchAnchorPoint(widget), Vec2(0.25, 0.25));
}

// A finger never rests still: the few points that it wobbles in a tap must not carry the widget off, as there is no
// drop to put it back.
TEST_F(GlobalTouchTest, ATapIsNeverCarried) {
    const struct {
        double holdTicks, seconds;
        float dx;
        const char* heard;
    } cases[] = {
        {0, 0.05, 3, "tap"},
        {0, 0.05, 10, "drag drag drop"},
        {2, 0.25, 3, "tap"},
        {2, 0.25, 10, "drag drag drop"},
        {2, 0.35, 3, "drag drag drop"},
    };
    for (const auto& [holdTicks, seconds, dx, heard] : cases) {
        // Attaches to the same widget again in each pass; were the earlier handlers still heard,
        // the text would come out longer than expected.
        Global::addTouchDrag(widget, {.onDrop = [this](Vec2) { events += "drop"; },
                                      .onDrag = [this](Vec2) { events += "drag "; },
                                      .onTap = note("tap"),
                                      .holdTicks = holdTicks});
        EXPECT_EQ(gesture(seconds, dx), heard) << "hold " << holdTicks << ", " << seconds << " s, " << dx;
    }
}

TEST_F(GlobalTouchTest, ALongPressIsNoTap) {
    Global::addHoldAndClick(widget, {.onHold = note("hold "), .onHoldEnd = note("end"), .onTap = note("tap")});
    EXPECT_EQ(gesture(0.5), "tap");
    EXPECT_EQ(gesture(0.5, 10), "");
    // Once the hold has begun, the same 10 points that spoilt the tap above do not cancel it.
    EXPECT_EQ(gesture(1.2, 10), "hold end");
}

} // namespace
} // namespace sortie
