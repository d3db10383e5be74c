/*
 * Checks the life of nodes in a stage: entering and leaving, timers, notices, cloning, changing
 * parents, scene changes and cameras. Callbacks made by note write words into a log, so one string
 * shows which of them ran and in what order. Many cases change the tree or the listeners from
 * inside a callback, where the stage must neither run what was removed nor lose what remains.
 */
#include "engine/core/Value.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Shapes.h"
#include "engine/scene/Stage.h"
#include "tests/support/CapturedLog.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

struct NodeTest : testing::Test {
    // Declared before stage, so it is still there if callbacks run while the stage is being
    // destroyed.
    std::string log;
    Stage stage;

    // The word is copied into the callback, so it may come from a temporary string.
    std::function<void()> note(std::string word) {
        return [this, word] { log += word + " "; };
    }
};

TEST_F(NodeTest, EntersInsideAddAndExitsInsideRemove) {
    Owned<Node> parent = makeNode();
    for (const auto& [node, name] : {std::pair{parent.get(), "parent"}, {&parent->add(), "child"}}) {
        node->whenEntered(note(std::string("enter-") + name));
        node->whenEnterFinished(note(std::string("finish-") + name));
        node->whenExited(note(std::string("exit-") + name));
    }
    // No tick follows, so the log proves that the callbacks run inside the two calls. Parents
    // enter before their children, while finishing and leaving go from the children up.
    stage.scene().addChild(std::move(parent)).removeFromParent();
    EXPECT_EQ(log, "enter-parent enter-child finish-child finish-parent exit-child exit-parent ");
}

TEST_F(NodeTest, MayRemoveItselfWhileEnteringOrExiting) {
    Owned<Node> made = makeNode();
    Node& screen = *made;
    const Handle<Node> child = screen.add();
    child->whenEntered(note("child"));
    // The screen leaves during its own entering, so the child never enters and leaves no word. The
    // second removal, from the exit callback, must not start another exit, which is why "exit"
    // appears once.
    screen.whenEntered([&] { screen.removeFromParent(); });
    screen.whenExited([&] { screen.removeFromParent(); });
    screen.whenExited(note("exit"));
    stage.scene().addChild(std::move(made));
    EXPECT_FALSE(child);
    EXPECT_TRUE(screen.removed());
    EXPECT_EQ(stage.scene().childCount(), 0u);
    EXPECT_EQ(log, "exit ");
    // The stage must also get through the next frame after these removals.
    stage.tick();
}

TEST_F(NodeTest, TimersEndWithTheirOwnerAndRestWhileDetached) {
    Node& doomed = stage.scene().add();
    // Belongs to the stage's timers but names doomed as its owner, so it must end with that node
    // although the node didn't start it.
    stage.timers().after(1, note("dead"), &doomed);
    doomed.every(0.5, [&] { doomed.removeFromParent(); });
    // Due at the same moment as the timer that removes the node, and must still not run.
    doomed.after(0.5, note("dead"));
    Node& resting = stage.scene().add();
    resting.after(1, note("rested"));
    // Two seconds pass while the node is detached and its timer of one second stands still. Back
    // in the scene it needs its full second.
    Owned<Node> held = resting.detach();
    stage.advance(2);
    EXPECT_EQ(log, "");
    stage.scene().addChild(std::move(held));
    stage.advance(1);
    EXPECT_EQ(log, "rested ");
}

TEST_F(NodeTest, TimersKeepScaledTimeWithoutDrift) {
    int count = 0;
    stage.timers().every(0.06, [&] { ++count; });
    // A timer of 0 made inside a timer waits for the next frame, so a chain of them can't hold up
    // the first.
    stage.timers().after(0, [&] { stage.scene().after(0, note("second frame")); });
    stage.setTimeScale(2);
    stage.tick();
    EXPECT_EQ(log, "");
    stage.tick();
    EXPECT_EQ(log, "second frame ");
    // The two ticks make 0.05 seconds, so 3 seconds have passed, 6 at double speed, and 6 / 0.06 =
    // 100. A frame counts as 0.05 here, so a timer that started over at the frame in which it
    // fired would run every 0.1 seconds and reach only 60.
    stage.advance(2.95);
    EXPECT_EQ(count, 100);
}

TEST_F(NodeTest, ListenerRemovesItselfAndItsNeighbourAndPostsAgain) {
    Subscription first, second;
    first = stage.scene().onNotice("A", [&] {
        // It cancels itself before posting again, or the inner post would call it without end. The
        // inner post reaches "third" and the new "late". Back in the outer post, "second" is
        // cancelled and "late" is too new for it, so only "third" follows.
        first.cancel();
        second.cancel();
        stage.scene().onNotice("A", note("late"));
        stage.notices().post("A");
    });
    second = stage.scene().onNotice("A", note("second"));
    // The subscription returned here is dropped, and the listener stays all the same: only cancel
    // or the end of its node takes it away.
    stage.scene().onNotice("A", note("third"));
    stage.notices().post("A");
    EXPECT_EQ(log, "third late third ");
}

TEST_F(NodeTest, NoticesReachHiddenNodesButNotThoseOutOfTheScene) {
    stage.scene().add().setVisible(false).onNotice("A", [&](const Value& payload) { log += payload.toText(); });
    const Owned<Node> outside = makeNode();
    outside->onNotice("A", note("outside"));
    stage.notices().post("A", 7);
    EXPECT_EQ(log, "7");
}

TEST_F(NodeTest, AnExceptionStopsOnlyItsOwnCallback) {
    const CapturedLog captured;
    // Both actions run on the same node. The throwing one would repeat forever, but the single
    // diagnostic shows that it was ended after its first failure.
    stage.scene().run(forever(call([] { throw std::runtime_error("boom"); }))).run(call(note("next")));
    stage.advance(1);
    EXPECT_EQ(log, "next ");
    EXPECT_EQ(captured.diagnostics().size(), 1u);
}

TEST_F(NodeTest, ClonesLooksAndFieldsButNoActivity) {
    auto& clip = stage.scene().add<ClipNode>();
    clip.shape().fillCircle({}, 10, {});
    // Name, field and position must be found in the copy, the running delay must not.
    clip.add().setName("inner").setField("id", 5).setPosition(3, 4).run(delay(1));
    const Owned<ClipNode> copy = clip.cloneAs<ClipNode>();
    EXPECT_TRUE(copy->shape().covers({1, 2}));
    // One child was added by hand, and the clip node brings the other itself. Cloning must not
    // double that one.
    EXPECT_EQ(copy->childCount(), 2u);
    const Node& inner = *copy->find("inner");
    EXPECT_EQ(inner.field("id").toInt(), 5);
    EXPECT_EQ(inner.position(), Vec2(3, 4));
    EXPECT_EQ(inner.actionCount(), 0u);
}

TEST_F(NodeTest, ReparentsInPlaceButNeverIntoItself) {
    // Scale 2 and the turn by 90 degrees put the node 20 below its parent, at (100, 80) in the
    // scene. Seen from the new parent at (50, 0) that is (50, 80), so it stays where it was on the
    // screen.
    Node& turned = stage.scene().add().setPosition(100, 100).setRotation(90).setScale(2);
    Node& node = turned.add().setPosition(10, 0);
    node.reparentInPlace(stage.scene().add().setPosition(50, 0));
    EXPECT_NEAR(node.x(), 50, 1e-3);
    EXPECT_NEAR(node.y(), 80, 1e-3);
    const CapturedLog captured;
    // Moving a node under its own child would cut both off from the scene. It is refused with a
    // message, and the tree stays as it was.
    node.parent()->reparent(node);
    EXPECT_TRUE(captured.hasDiagnostic("can't be moved"));
    EXPECT_TRUE(node.inScene());
}

TEST_F(NodeTest, PushedSceneCoversTheOldOneOnceItHasFadedIn) {
    Node& first = stage.scene();
    // The fade takes one second, and both scenes are present until it is over. The old scene is
    // then only taken out, not destroyed, so popping can bring it back.
    const Handle<Node> second = stage.pushScene(makeNode(), 1);
    stage.advance(0.5);
    EXPECT_TRUE(first.inScene());
    stage.advance(0.5);
    EXPECT_FALSE(first.inScene());
    stage.popScene();
    EXPECT_TRUE(first.inScene());
    EXPECT_FALSE(second);
}

TEST_F(NodeTest, CameraLooksAtItsTargetFromAnySide) {
    auto& camera = stage.scene().add<Camera>(CameraFlag::User1).setPerspective(45, 1, 5000);
    const Vec3 target{10, 20, 30};
    // The offsets include one straight above the target, where the line of sight runs along the y
    // axis and gives no hint which way is up.
    for (const Vec3 offset : {Vec3{300, 200, 100}, {-300, 50, -400}, {500, 0, 0}, {0, 500, 0}, {0, 0, -500}}) {
        camera.setPosition3D(target + offset);
        camera.lookAt(target);
        EXPECT_LT((camera.project(target) - designSize.center()).length(), 0.1f);
        // The ray runs from the camera to the target and the offset the other way, so the product
        // of the two directions is -1.
        EXPECT_NEAR(dot(camera.rayThrough(designSize.center()).direction, offset.normalized()), -1, 1e-4);
    }
}

} // namespace
} // namespace sortie
