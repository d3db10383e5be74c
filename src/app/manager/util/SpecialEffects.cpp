/*
 * Builds short visual effects out of engine actions and hands them to a node's `run`, so that they
 * go on by themselves after the call returns. Some work on nodes of the caller, others add their
 * own node to the current scene or to a parent. What an earlier call left is found again by tag or
 * by child name. Callbacks capture their node by reference and rely on being owned or run by that
 * same node.
 */
#include "app/manager/util/SpecialEffects.h"

#include "app/data/PlayerData.h"
#include "app/lib/Text.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/util/ExWordViews.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace sortie::SpecialEffects {
namespace {

constexpr int forceFigureTag = 99998, frameAnimationTag = 99997;

// Shows the start, nine steps between, and the end.
Action count(Label& label, const std::string& prefix, Int from, Int to) {
    // Eleven texts with a delay before each take 11 * 0.05 = 0.55 seconds, which ends before
    // `showUpdateForce` removes its figure after one second.
    constexpr Int stepCount = 10;
    constexpr double stepSeconds = 0.05;
    std::vector<Action> steps;
    for (Int step = 0; step <= stepCount; ++step) {
        // Multiplying before dividing keeps small changes visible: 0 to 25 shows 0, 2, 5, 7, 10
        // and so on. Step 10 divides exactly, so the last text is `to` itself.
        const std::string text = prefix + std::to_string(from + floorDiv((to - from) * step, stepCount));
        // The text is captured by value because the calls run long after the loop has ended.
        steps.push_back(sequence(delay(stepSeconds), call([&label, text] { label.setText(text); })));
    }
    return sequence(steps);
}

// Clears the grey first, so each look replaces the one before. A node that is neither an `Image`
// nor a `Sprite` only loses its grey.
void setShading(Node& node, Shading shading) {
    node.setGrey(false);
    if (auto* image = dynamic_cast<Image*>(&node)) image->setShading(shading);
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setShading(shading);
}

// Larger frames take longer.
double defaultPeriod(float width) {
    // In seconds: a width of 50 gives 1, a width of 100 gives 4.
    return std::pow(width / 50, 2);
}

} // namespace

void showItemGot(const Value& items, Callback closeCallFunc, bool isCloseWithClick) {
    // `closeCallFunc` is not called for an empty list, so a caller must not wait for it.
    if (items.empty()) return;
    Dialogs::showDialog(
        "ItemGot",
        {.param = items, .extparam = {{"isCloseWithClick", isCloseWithClick}}, .callback = std::move(closeCallFunc)});
}

void showItemGot(const std::vector<Goods>& items, Callback closeCallFunc, bool isCloseWithClick) {
    showItemGot(Goods::toList(items), std::move(closeCallFunc), isCloseWithClick);
}

void showUpdateForce(Int change, std::optional<Vec2> onScreen) {
    // Both fields are reset before the check for a stage, so they are cleared even when nothing
    // can be drawn.
    PlayerData.cForce = 0;
    PlayerData.delayForceChange = false;
    if (!Stage::current()) return;
    Node& scene = stage().scene();
    scene.removeChildByTag(forceFigureTag);
    // A negative number brings its own minus sign, so only the plus is added here.
    const std::string prefix = L(6004) + (change >= 0 ? "+" : "");
    Label& figure = scene.addChild(makeNode<BitmapLabel>(prefix + "0", "ui/bmfont/red.fnt"), ZOrder::effects);
    figure.setName("lbl_forceChange").setTag(forceFigureTag).setAnchor({0.5, 0.5});
    figure.setPosition(onScreen.value_or(Vec2{scene.width() / 2, scene.height() * 0.68f}));
    // The notice goes out after the last number is shown. The removal below runs beside this
    // sequence, not after it.
    figure.run(
        sequence(count(figure, prefix, 0, change), call([] { Global::UIPushNotice(Notice::UPDATE_PLAYER_FORCE); })));
    figure.run(sequence(delay(1), removeSelf()));
}

void runPlaneForceAni(Label& label, Int from, Int to) {
    // Two counts on one label would overwrite each other's texts. This stops the label's other
    // actions too.
    label.stopAllActions();
    label.run(count(label, {}, from, to));
}

void setImageGrey(Node& image) {
    // `setShading` clears the grey, so the grey must be set after it.
    setShading(image, Shading::Normal);
    image.setGrey(true);
}

void setImageLight(Node& image) {
    setShading(image, Shading::Normal);
}

void setImageHighlight(Node& image) {
    setShading(image, Shading::Bloom);
}

void runNosieEffect(Node& image) {
    setShading(image, Shading::Noise);
}

void runFrameAnimation(const std::string& name, int frames, double secondsPerFrame, Vec2 position,
                       const FrameAnimation& how) {
    std::vector<Picture> pictures = ExWord::loadFrames("effect/", name, frames);
    if (!how.forward) std::ranges::reverse(pictures);
    Sprite& sprite = stage().scene().addChild(makeNode<Sprite>(), ZOrder::effects);
    sprite.setTag(frameAnimationTag).setPosition(position).setScale(how.scale);
    const Action round = animate(pictures, 1 / secondsPerFrame);
    // The empty picture clears the last frame. `forever` repeats `round` instead, so there is no
    // blank between laps, and it leaves `followUp` unused.
    const Action once = sequence(round, call([&sprite] { sprite.setPicture(Picture()); }));
    switch (how.mode) {
    case FrameAnimation::Mode::thenFollowUp: sprite.run(sequence(once, how.followUp)); break;
    case FrameAnimation::Mode::withFollowUp: sprite.run(together(once, how.followUp)); break;
    case FrameAnimation::Mode::forever: sprite.run(forever(round)); break;
    }
}

void runRectAction(const Node& frame, Node& node, double lapSeconds) {
    const auto [width, height] = frame.size();
    // An empty frame has no edge to follow, and the division below needs a sum above 0. The node
    // stays where it is.
    if (frame.size().empty()) return;
    // Shares out the lap by length, so the speed is the same on all sides: for 300 by 100 and 8
    // seconds, `upright` is 1 and `level` is 3.
    const double upright = lapSeconds * height / (2 * (width + height)), level = lapSeconds / 2 - upright;
    node.setPosition({}).run(forever(sequence(moveTo(upright, {0, height}), moveTo(level, {width, height}),
                                              moveTo(upright, {width, 0}), moveTo(level, {}))));
}

void createCircleAction(Node& parent, Owned<Node> node, std::optional<double> period) {
    Node* holder = parent.child("rotNode");
    if (!holder) {
        holder = &parent.add().setName("rotNode").setPosition(parent.size().center());
        // The node sits half the parent's width from the holder's origin, so turning the holder
        // carries it round. When the holder already exists, `node` is dropped unused.
        holder->addChild(std::move(node)).setPosition(parent.width() / 2, 0);
    }
    // A parent 100 wide has a default period of 4 seconds, hence 90 degrees a second.
    const double degreesPerSecond = 360 / period.value_or(defaultPeriod(parent.width()));
    holder->everyFrame([holder, degreesPerSecond](double seconds) {
        holder->setRotation(std::fmod(holder->rotation() + degreesPerSecond * seconds, 360));
    });
}

void createSqureAction(Node& parent, Owned<Node> node, const SquareRun& run) {
    const std::string name = "rotNode" + std::to_string(run.id);
    Node* runner = parent.child(name);
    if (!runner) runner = &parent.addChild(std::move(node)).setName(name);
    runner->setAnchor({0.5, 0.5}).setPosition(run.start.x * parent.width(), run.start.y * parent.height());
    const auto [width, height] = parent.size() * run.scale;
    // Each leg takes a quarter of the period whatever its length. The default follows the scaled
    // width: 200 at scale 0.5 gives 4 seconds, 1 for each leg.
    const double legSeconds = run.period.value_or(defaultPeriod(width)) / run.directions.size();
    std::vector<Action> legs;
    // The legs are relative moves, so the directions must add up to zero, as the default ones do,
    // or the node drifts with each lap.
    for (const Vec2 direction : run.directions)
        legs.push_back(moveBy(legSeconds, {width * direction.x, height * direction.y}));
    runner->run(forever(sequence(legs)));
}

Node& runShaky3D(Node& parent, Owned<Node> node) {
    // The result is the shaken node, not the grid around it. If there is one already, the `node`
    // passed in is dropped.
    if (Node* shaking = parent.find("img_shaky")) return *shaking;
    Node& grid = parent.add<ShakyNode>().setName("nodegrid").setPosition(parent.size().center());
    return grid.addChild(std::move(node)).setName("img_shaky");
}

void runFadeInAndOut(Node& node) {
    node.run(forever(sequence(fadeOut(1), fadeIn(1))));
}

void runHelpAni(Widget& widget) {
    constexpr double beat = 1.5;
    constexpr int dimOpacity = 122;
    // The flip takes 3 seconds and rests for 3. Two pulses of 1.5 seconds fill the first half, so
    // glyph and opacity rest together.
    const Action flip = sequence(scaleTo(beat, -1, 1), scaleTo(beat, 1, 1), delay(2 * beat));
    const Action pulse = sequence(fadeTo(beat / 4, dimOpacity), fadeIn(beat / 4), delay(beat / 2));
    widget.run(forever(together(flip, repeat(pulse, 2))));
    // A tap may come in mid-flip or while dimmed, so scale and opacity are put back as well.
    widget.setSwallowTouches(false).onClick([&widget] { widget.setScale(1).setOpacity(255).stopAllActions(); });
}

} // namespace sortie::SpecialEffects
