/*
 * Starts ready-made animations on scene nodes: each function builds an action from moves,
 * scalings, turns or blinks and runs it on the node it gets. The calls return at once and the
 * effect plays on over later frames, so the node's final position, scale and visibility are often
 * reached only when the action ends. The two blinks carry tags by which a new one stops its
 * predecessor, while the swaying effects clear every action of the node before they start.
 */
#include "app/lib/util/SpriteAction.h"

#include "app/lib/Colors.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Node.h"

namespace sortie::SpriteAction {
namespace {

// Two tags, so that an endless blink and a single one do not stop each other.
constexpr int endlessBlinkTag = 4567, singleBlinkTag = 4568;
constexpr double flightSeconds = 0.5, swaySeconds = 0.5;
constexpr float twoTurns = 720;

// Takes 0.2 seconds and ends at scale 1, whatever scale the node had before.
Action beat() {
    return sequence(scaleTo(0.1, 1.4f), scaleTo(0.1, 1));
}

// The position at the time of the call is the one the node comes back to. Both moves aim at fixed
// points, so nothing adds up over the rounds.
Node& sway(Node& node, Vec2 offset) {
    const Vec2 home = node.position();
    return node.run(forever(sequence(moveTo(swaySeconds, home + offset), moveTo(swaySeconds, home))));
}

} // namespace

Node& setPushOutAction(PushOut kind, Node& node, double seconds) {
    // A relative move: the node ends 150 above where it stands, so the caller places it that much
    // too low.
    if (kind == PushOut::fromBelow) return node.run(moveBy(seconds, {0, 150}).eased(Ease::BackInOut));
    // Scaling works around the anchor, so the anchor goes to the middle. The box is read before
    // that, which keeps the node where it is seen.
    if (constexpr Vec2 middle{0.5, 0.5}; node.anchor() != middle)
        node.setPosition(node.boundingBox().center()).setAnchor(middle);
    return node.setScale(0.75f).run(scaleTo(seconds, 1).eased(Ease::BackInOut));
}

void setBlink(Node& node, double seconds, int times) {
    node.stopAction(endlessBlinkTag);
    node.run(forever(blink(seconds, times)), endlessBlinkTag);
}

void setBlinkOnce(Node& node, double seconds, int times, bool flashGreen, bool hideAfter) {
    node.stopAction(singleBlinkTag);
    if (flashGreen) node.setColor(Colors::var_green);
    const auto finish = [flashGreen, hideAfter](Node& blinked) {
        if (flashGreen) blinked.setColor(Colors::var_white);
        // Set in both cases, so that the end state does not depend on the phase in which the blink
        // stops.
        blinked.setVisible(!hideAfter);
    };
    node.run(sequence(blink(seconds, times), call(finish)), singleBlinkTag);
}

Node& setWidghtTipAction(Node& widget) {
    // A plain node holds the copy, so that a row or column makes no room for it.
    Node& holder = widget.parent()->add();
    Node& copy = holder.addChild(widget.clone());
    // Only a picture of the widget: a touch in its course goes to the widget itself.
    copy.forEachInTree([](Node& node) { node.setTouchEnabled(false); });
    copy.setPosition(widget.position()).setSize(widget.size()).setVisible(true).run(beat());
    // The copy goes with its holder after one beat, so the returned reference is good for 0.2
    // seconds only.
    holder.run(sequence(delay(beat().duration()), removeSelf()));
    return copy;
}

Node& setScaleToAction(Node& node, double seconds, float scale) {
    return node.run(forever(sequence(scaleTo(seconds, scale), scaleTo(seconds, 1))));
}

Node& setUpgradeTrait(Node& node, bool keepScale) {
    node.stopAllActions();
    if (!keepScale) node.setScale(1.3f);
    return sway(node, {0, 5});
}

Node& setButtonAction(Node& node, bool keepScale, float dx) {
    node.stopAllActions();
    if (!keepScale) node.setScale(1);
    return sway(node, {dx, 0});
}

Node& setNetTipPanel(Node& node) {
    return node.setScale(0.8f).run(sequence(scaleTo(0.06, 1.2f), delay(0.1), scaleTo(0.03, 1)));
}

Node& setHeartBeatAction(Node& node) {
    return node.run(beat());
}

Node& setMoveOutAction(Node& node, Vec2 position, double seconds) {
    return node.setVisible(true).run(moveTo(seconds, position).eased(Ease::BackOut));
}

Node& setMoveInAction(Node& node, Vec2 position, double seconds) {
    return node.run(moveTo(seconds, position)).setVisible(false);
}

void Move(Node& node, double seconds, Vec2 offset, MoveMode mode) {
    if (mode == MoveMode::thenHide) {
        node.run(sequence(moveBy(seconds, offset), hide()));
        return;
    }
    // An offset of {10, 20} moves by {10, -20} for showMirroredY and by {-10, 20} for
    // showMirroredX.
    const Vec2 mirrored{offset.x, -offset.y};
    node.setVisible(true).run(
        moveBy(seconds, mode == MoveMode::showMirroredY ? mirrored : -mirrored).eased(Ease::BackOut));
}

void moveAndRotateToPosition(Node& node, Vec2 position) {
    node.run(together(moveTo(flightSeconds, position), rotateBy(flightSeconds, twoTurns)));
}

void moveZoomRotateToPosition(Node& node, Vec2 position, float fromScale, float toScale) {
    moveZoomToPosition(node, position, fromScale, toScale);
    // Runs beside the move and zoom and takes equally long, so all three end together. Two full
    // turns leave the node upright as before.
    node.run(rotateBy(flightSeconds, twoTurns));
}

void moveZoomToPosition(Node& node, Vec2 position, float fromScale, float toScale) {
    node.setScale(fromScale).setVisible(true).run(
        together(moveTo(flightSeconds, position), scaleTo(flightSeconds, toScale)));
}

void easeMoveFromLeft(Node& node, double seconds) {
    node.run(moveBy(seconds, {node.width(), 0}).eased(Ease::SineIn));
}

void easeMoveFromBottom(Node& node, double seconds, float y) {
    node.run(moveTo(seconds, {node.x(), y}).eased(Ease::SineIn));
}

} // namespace sortie::SpriteAction
