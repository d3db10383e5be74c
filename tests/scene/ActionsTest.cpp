/*
 * Runs actions on nodes of a small stage and checks how many steps fit into a frame, when a
 * sequence ends early and where tweens leave their node. Time passes only through advance and
 * tick, so the results depend on the frames given and not on the speed of the machine. A shared
 * action named count stands in sequences as a marker that raises calls when it is reached.
 */
#include "engine/scene/Stage.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// The members depend on their order: node lies in the scene of stage, so stage has to be built
// first.
struct ActionsTest : testing::Test {
    Stage stage;
    Node& node = stage.scene().add();
    int calls = 0;
    const Action count = call([this] { ++calls; });
};

TEST_F(ActionsTest, StepsArePacedByFrames) {
    const struct {
        const char* what;
        Action action;
        // Four frames last 0.1 seconds. That holds 20 steps of 0.005, and at speed 3 a delay of
        // 0.1 passes in a thirtieth of a second, which makes 3 calls. Steps that take no time are
        // held to one round a frame, or an endless repeat would never return.
        int callsInFourFrames;
    } cases[] = {
        {"short steps share a frame", repeat(sequence(delay(0.005), count), 100), 20},
        {"instant rounds take a frame each", repeat(count, 100), 4},
        {"so do endless ones", forever(count), 4},
        {"a delay of 0 is a frame", forever(sequence(count, delay(0))), 4},
        {"also in front", sequence(delay(0), count, delay(0), count, delay(0), count, delay(0), count, delay(0), count),
         4},
        {"speed", forever(sequence(delay(0.1), count)).atSpeed(3), 3},
        {"together waits for the longest", sequence(together(count, delay(0.05), delay(0.2)), count), 1},
        {"an eased sequence ends on time", sequence(sequence(delay(0.05), delay(0.05)).eased(Ease::BackOut), count), 1},
    };
    for (const auto& each : cases) {
        calls = 0;
        node.run(each.action);
        stage.advance(4 * frameSeconds);
        // Endless actions would otherwise go on counting in the next case.
        node.stopAllActions();
        EXPECT_EQ(calls, each.callsInFourFrames) << each.what;
    }
}

TEST_F(ActionsTest, SequenceStopsAtTheStepThatPausesStopsOrRemoves) {
    // The child's movement shows that pausing a node does not pause its children: it covers all 40
    // while the parent rests.
    Node& child = node.add().run(moveBy(1, {40, 0}));
    node.run(sequence(call([&] { node.pause(); }), count, call([&] { node.stopAllActions(); }), count));
    stage.advance(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(child.x(), 40);
    // The sequence goes on behind the step that paused it, counts once, and then stops itself
    // before the second count.
    node.resume();
    stage.advance(1);
    EXPECT_EQ(calls, 1);
    // The count behind removeSelf must not run, so calls stays at 1.
    node.run(sequence(removeSelf(), count));
    stage.advance(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionsTest, TweensEndExactlyAndOffsetsAddUp) {
    // Two moves and a shake work on the position at the same time. Each has to add its own offset,
    // or the last to run would wipe out the others.
    node.setRotation(350).run(together(moveBy(1, {100, 0}).eased(Ease::BackOut), shake(0.5, {8, 8}),
                                       moveBy(0.5, {0, 30}), scaleTo(0.3, 1.7f), rotateTo(1, 10), fadeOut(1)));
    stage.advance(0.5);
    EXPECT_GT(node.x(), 100) << "overshoots";
    // The short way from 350 to 10 is 20 degrees, so halfway is 360, which reads as 0. The long
    // way would be at 180 now.
    EXPECT_NEAR(node.rotation(), 0, 1e-3) << "turns the short way";
    stage.advance(0.5);
    // The shake ended at half time and must leave nothing behind, so only the offsets 100 and 30
    // remain.
    EXPECT_LT((node.position() - Vec2{100, 30}).length(), 1e-3);
    EXPECT_EQ(node.scale(), 1.7f);
    EXPECT_EQ(node.opacity(), 0);
    EXPECT_EQ(node.actionCount(), 0u);
}

TEST_F(ActionsTest, StoppedBlinkLeavesTheNodeAsItWas) {
    node.run(forever(blink(1, 2)), 7);
    // This is 0.1 seconds into the second round, at a moment when the node is blinked away.
    stage.advance(1.1);
    EXPECT_FALSE(node.visible());
    // The 7 is the tag given to run. Stopping here must undo the hiding, or the node would stay
    // invisible.
    node.stopAction(7);
    EXPECT_TRUE(node.visible());
}

TEST_F(ActionsTest, StepOnAnotherNodeEndsWhenThatIsGone) {
    Node& other = stage.scene().add();
    node.run(sequence(onNode(other, moveTo(10, {100, 0})), count));
    stage.advance(1);
    EXPECT_NEAR(other.x(), 10, 1e-3);
    // The move still has nine seconds to go. Losing its node ends the step, and the sequence moves
    // on to count instead of waiting forever.
    other.removeFromParent();
    stage.tick();
    EXPECT_EQ(calls, 1);
}

TEST(Ease, EveryCurveIsUnbroken) {
    // Relies on the curves being numbered from 0 with BounceInOut as the last, so a curve added
    // behind it would not be tested. Within a thousandth of the time a curve may change by 0.03,
    // which leaves room for steep parts but not for a jump.
    for (int ease = 0; ease <= static_cast<int>(Ease::BounceInOut); ++ease)
        for (float time = 0; time < 1; time += 0.001f)
            ASSERT_NEAR(applyEase(Ease(ease), time), applyEase(Ease(ease), time + 0.001f), 0.03)
                << ease << " at " << time;
}

} // namespace
} // namespace sortie
