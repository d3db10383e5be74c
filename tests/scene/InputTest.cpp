/*
 * Sends touches, wheel turns, text and keys into a stage and checks which nodes get them and in
 * what order. Pads write what reaches them into one shared log, so a single string shows both the
 * receivers and their order. A press decides who follows a touch, and later events go to those
 * receivers even when the scene has changed in between.
 */
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

/// A square of 100 that notes what happens to it: "a+" for a press, "a-" for a release, "a!" for a cancel.
struct Pad : Node {
    // The answer is what touchBegan returns for a hit: Share lets the touch go on to nodes below,
    // Swallow ends its way.
    Pad(std::string& notes, std::string name, Claim answer = Claim::Share) : log(notes), claim(answer) {
        setName(std::move(name)).setSize({100, 100}).setTouchEnabled(true);
    }
    Claim touchBegan(const Touch& touch) override {
        // A miss leaves no note, so an empty log means that no pad was hit.
        if (!hitTest(touch.position)) return Claim::Ignore;
        log += name() + "+";
        return claim;
    }
    void touchEnded(const Touch&) override {
        // There is no hit test here, as a release belongs to whoever took the press. The callback
        // comes last because it may remove this very pad.
        log += name() + "-";
        if (onRelease) onRelease();
    }
    void touchCancelled(const Touch&) override { log += name() + "!"; }
    bool wheelTurned(Vec2) override {
        log += name() + "@";
        return true;
    }

    std::string& log;
    Claim claim;
    std::function<void()> onRelease;
};

struct InputTest : testing::Test {
    // Declared before stage and so destroyed after it, because the pads in the stage hold a
    // reference to it.
    std::string log;
    Stage stage;
    Input& input = stage.input();

    Pad& pad(Node& parent, const char* name, Claim claim = Claim::Share) { return parent.add<Pad>(log, name, claim); }
    // Returns the notes of this tap alone. The tick finishes the frame, so nodes removed by the
    // tap are dealt with before the next one.
    std::string tap(Vec2 at = {50, 50}) {
        log.clear();
        input.touchDown(at);
        input.touchUp(at);
        stage.tick();
        return log;
    }
};

TEST_F(InputTest, TouchesGoInReverseDrawingOrderUntilSwallowed) {
    Node& scene = stage.scene();
    scene.add<Camera>(CameraFlag::User1, 1);
    pad(scene, "camera").setCameraMask(CameraFlag::User1);
    // The order is set on the parent of the pad, so it must count for children too. The same goes
    // for the hidden parent below.
    pad(scene.add().setGlobalOrder(0.5), "global");
    pad(scene, "local").setLocalOrder(9);
    pad(scene, "covered");
    pad(pad(scene, "parent", Claim::Swallow), "child");
    pad(scene.add().setVisible(false), "hidden");
    // The listener with priority -1 hears the touch before any node, and its Ignore lets it pass.
    // Then come the camera with the higher depth, the global order, the local order and last the
    // order of adding, where a child lies above its parent. The parent swallows the touch, so
    // "covered" gets nothing.
    input.listenToTouches(-1, {.began = [&](const Touch&) {
        log += "fixed ";
        return Claim::Ignore;
    }});
    input.touchDown({50, 50});
    EXPECT_EQ(log, "fixed camera+global+local+child+parent+");
}

TEST_F(InputTest, ButtonMayRemoveItsOwnScreen) {
    Pad& screen = pad(stage.scene(), "screen");
    Pad& button = pad(screen, "button");
    // The release handler takes away its own parent while the touch is still being handed out. The
    // button must survive until the handler is done, and the removed screen gets no release.
    button.onRelease = [&] {
        screen.removeFromParent();
        button.setVisible(false);
    };
    EXPECT_EQ(tap(), "button+screen+button-");
    EXPECT_EQ(tap(), "");
}

TEST_F(InputTest, ReleaseArrivesAfterBeingCoveredAndDisabled) {
    Pad& held = pad(stage.scene(), "held");
    input.touchDown({50, 50}, 1);
    // Touch 1 was taken before the pad was disabled and covered, so its release still arrives.
    // Touch 2 reaches only the mask. The cancel at the end concerns the mask alone, because touch
    // 1 is already over.
    held.setTouchEnabled(false);
    pad(stage.scene(), "mask", Claim::Swallow);
    input.touchDown({50, 50}, 2);
    input.touchUp({50, 50}, 1);
    input.cancelAllTouches();
    EXPECT_EQ(log, "held+mask+held-mask!");
}

TEST_F(InputTest, CaptureCancelsTheOthers) {
    Pad& list = pad(stage.scene(), "list");
    pad(list, "button", Claim::Swallow);
    input.touchDown({50, 50});
    // The button swallowed the press, so the list never saw it. Capturing hands touch 0 to the
    // list all the same: the button gets a cancel, and the release goes to the list only.
    input.capture(0, list);
    input.touchUp({50, 90});
    EXPECT_EQ(log, "button+button!list-");
}

TEST_F(InputTest, ClippingCutsTouchesAndAGuardShieldsFromTheWheel) {
    pad(stage.scene().add().setSize({60, 60}).setClipsChildren(true), "a");
    // The pad is 100 wide, but its parent cuts it off at 60, so a touch at 80 misses.
    EXPECT_EQ(tap({80, 50}), "");
    input.wheel({50, 50}, {0, 1});
    // A touch listener without any handlers is enough to keep the wheel from the pad, so the log
    // shows the first turn only.
    stage.scene().add().listenToTouches({});
    input.wheel({50, 50}, {0, 1});
    EXPECT_EQ(log, "a@");
}

TEST_F(InputTest, HitsThroughAPerspectiveCamera) {
    auto& camera = stage.scene().add<Camera>(CameraFlag::User2).setPerspective(50, 1, 3000);
    camera.setPosition3D({200, 400, 500});
    camera.lookAt({});
    // Turned by -90 degrees the pad lies flat like a floor and is seen at a slant, so a hit needs
    // a ray from the camera and not a plain comparison on the screen.
    Node& floor = pad(stage.scene(), "floor").setRotation3D({-90, 0, 0}).setCameraMask(CameraFlag::User2);
    EXPECT_EQ(tap(floor.localToScreen({95, 95})), "floor+floor-");
    // The pad ends at 100. Both points go to the screen and back, and the one 5 beyond the edge
    // must miss.
    EXPECT_EQ(tap(floor.localToScreen({105, 95})), "");
}

TEST_F(InputTest, FocusTakesKeysFromListenersUntilItEnds) {
    struct Field : Node, TextReceiver {
        void textTyped(std::string_view typed) override { text += typed; }
        void textComposed(std::string_view) override {}
        void keyPressed(Key) override { text += "<key>"; }
        void focusLost() override { text += "<lost>"; }
        std::string text;
    };
    auto& field = stage.scene().add<Field>();
    stage.scene().listenToKeys([&](const KeyEvent&) { log += "key"; });
    // Passed twice in two roles: as the node whose removal ends the focus, and as the receiver of
    // the text.
    input.focus(field, field);
    input.type("hi");
    // Four events go in. Pressing Space gives the one "<key>", releases give nothing, and Back
    // ends the focus instead of being passed on as a key. None of them may reach the listener.
    for (const Key key : {Key::Space, Key::Back})
        for (const bool pressed : {true, false}) input.key({key, pressed});
    EXPECT_EQ(field.text, "hi<key><lost>");
    EXPECT_EQ(log, "");
    input.focus(field, field);
    // Removing the field must end the focus by itself. The text then goes nowhere, and the key is
    // heard by the listener again.
    field.removeFromParent();
    stage.tick();
    input.type("gone");
    input.key({Key::Back, false});
    EXPECT_EQ(log, "key");
}

} // namespace
} // namespace sortie
