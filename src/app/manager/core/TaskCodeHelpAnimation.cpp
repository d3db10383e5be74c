/*
 * Runs the short effects of the screens: sprite sheets, layout timelines, pops, fades and typed
 * text, on a node that the caller passes in. Repeated calls shape most of the code: an effect that
 * may be asked for again is found by attachment, child name or action tag, then reused or
 * replaced. One-off effects are built as a sequence of actions and handed to the node.
 */
#include "app/data/Codes.h"
#include "app/data/Record.h"
#include "app/lib/Asset.h"
#include "app/lib/util/SubString.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/ExWordViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "engine/scene/Stage.h"
#include "engine/ui/PicturesAhead.h"

namespace sortie::TaskCodeHelp {
namespace {

/// The frames of the red grade's glow, and the name of the sprite that plays them.
constexpr std::string_view redGlow = "planeBG";

// In the order of `Stamp`.
constexpr const char* stampCaptions[] = {"Animation_CJ", "Animation_YJ", "Animation_FJ",
                                         "Animation_CS", "Animation_HC", "Animation_TS"};

// Adds a layout over the middle of a node, outside any row or column.
Layout& addOverMiddle(Node& parent, std::string_view layoutName, int order) {
    Owned<Layout> layout = Layout::load(layoutName);
    layout->setFloating(true).setAnchor({0.5, 0.5});
    return static_cast<Layout&>(parent.addChild(std::move(layout), order).setPosition(parent.size().center()));
}

} // namespace

// An endless animation is kept in an attachment of the parent under its name. A second call finds
// it and returns before the options are read, so a new scale or offset does not reach it. Counted
// animations are not stored, and each call adds another sprite.
Sprite& runPlistAni(Node& parent, const std::string& name, int frames, double framesPerSecond,
                    const EffectOptions& options) {
    Handle<Sprite>& endless = parent.attachment<Handle<Sprite>>(name);
    if (endless) {
        endless->setVisible(true);
        return *endless;
    }
    Sprite& sprite =
        parent.addChild(ExWord::createAnimation(options.folder, name, frames, framesPerSecond, options.loops));
    sprite.setName(name).setScale(options.scale.x, options.scale.y).setRotation(options.rotation);
    sprite.setPosition(parent.size().center() + Vec2{0, options.yOffset});
    if (options.cameraMask) sprite.setCameraMask(*options.cameraMask);
    if (options.loops == 0) endless = sprite;
    return sprite;
}

// Stopping the tag first keeps two timelines from driving the same node at once. Without a tag
// nothing is stopped, and earlier timelines run on.
void playLayoutAni(Node& node, std::string_view layoutName, Playback playback, int tag) {
    if (tag != Node::noTag) node.stopAction(tag);
    node.run(Timeline::load(layoutName).play(std::move(playback)), tag);
}

void playAniAfterReaserach(Node& parent, Stamp kind) {
    constexpr int stampOrder = 1000, stampTag = 9000;
    constexpr std::string_view layoutName = "Plane_animation1";
    Layout& stamp = addOverMiddle(parent, layoutName, stampOrder);
    stamp.setTag(stampTag);
    // This stamp belongs in the middle of the screen, so that point is converted into the parent's
    // coordinates.
    if (kind == Stamp::Eat) stamp.setPosition(parent.toLocal(stage().visibleSize().center()));
    stamp.image("Image_FJ").setPicture(Asset::getFontImg(stampCaptions[static_cast<int>(kind)]));
    playLayoutAni(stamp, layoutName, {.onLastFrame = [&stamp] { stamp.removeFromParent(); }});
}

// The arrow is looked up by name, but its timeline starts again at every call. The fixed tag lets
// a call with `loop` false replace a looping run.
void playArrorwAnimation(Node& parent, bool loop, const std::string& childName) {
    constexpr int arrowTag = 1;
    constexpr std::string_view layoutName = "ArrowAnimation";
    Node* arrow = parent.child(childName);
    if (!arrow) arrow = &addOverMiddle(parent, layoutName, 0).setName(childName);
    playLayoutAni(*arrow, layoutName, {.loop = loop}, arrowTag);
}

void addRedBgAni(Node& node, Int grade, float scale) {
    constexpr int frames = 25, framesPerSecond = 10;
    // A red item loses its running glow too, because `runPlistAni` would hand it back with its old
    // scale.
    node.removeChild(redGlow);
    if (grade == ITEM_QUALITY::RED)
        runPlistAni(node, std::string(redGlow), frames, framesPerSecond, {.scale = {scale, scale}});
}

void decodeRedBgAhead(PicturesAhead& ahead) {
    ahead.addSheet(fmt::format("{}{}.plist", EffectOptions{}.folder, redGlow));
}

void runHelpAni(Widget& widget, std::string_view screenName) {
    if (Record::getUIHint(screenName) == 0) SpecialEffects::runHelpAni(widget);
}

RichText& addHelpTips(Node& parent, std::string_view text, float width, float fontSize, Vec2 anchor, Color color) {
    constexpr Vec2 place{0, 40};
    Owned<RichText> tip = ExWord::getRichTextLabel(text, {}, width, fontSize, color);
    tip->setFloating(true).setAnchor(anchor).setPosition(place);
    return parent.addChild(std::move(tip));
}

void showResChangeAni(Node& node, std::function<void()> atPeak) {
    constexpr double seconds = 0.2;
    // The node ends at scale 1, whatever its scale was before.
    node.run(sequence(scaleTo(seconds, 1.5f), atPeak ? call(std::move(atPeak)) : Action(), scaleTo(seconds, 1)));
}

void delayFuntion(Node& node, std::function<void()> function, double seconds) {
    node.run(sequence(delay(seconds), call(std::move(function))));
}

void typeOut(Label& label, const std::string& text, bool animate) {
    Subscription& typing = label.attachment<Subscription>("typeOut");
    // The label may still be typing an earlier text, whose callback would overwrite this one.
    typing.cancel();
    label.setText(animate ? SubString::sub_utf8(text, 1, 1) : text);
    if (!animate) return;
    typing = label.everyFrame([&label, &typing, text, frames = 0](double) mutable {
        // For "abc", frame 2 shows "ab|" and frame 4 "abc|". Frame 6 asks for a fourth character,
        // so the plain text stays and the typing stops.
        if (++frames % 2 != 0) return;
        const int shown = 1 + frames / 2;
        const bool isDone = shown > SubString::getTotalIndex(text);
        label.setText(isDone ? text : SubString::sub_utf8(text, 1, shown) + "|");
        if (isDone) typing.cancel();
    });
}

void setBlink(Node& node, double stepDelay, int tag, bool repeat) {
    constexpr int opacityStep = 11, stepsToPeak = 22;
    std::vector<Action> steps;
    for (int step = 1; step <= 2 * stepsToPeak; ++step) {
        // Rises by 11 a step and falls again: step 1 gives 11, step 22 the peak of 242, step 44
        // gives 0. Ending on 0 lets the repeated form start over without a jump.
        const int opacity = opacityStep * (stepsToPeak - std::abs(stepsToPeak - step));
        steps.push_back(sequence(delay(stepDelay), call([opacity](Node& blinking) { blinking.setOpacity(opacity); })));
    }
    node.setOpacity(0).stopAction(tag);
    node.run(repeat ? forever(sequence(steps)) : sequence(steps), tag);
}

void addBtnLock(Widget& button, const Unlock::Check& isOpen) {
    constexpr std::string_view lockName = "lockImg";
    // Asked silently, since drawing a button must not bring up a message.
    const bool locked = !isOpen(false);
    if (!locked)
        button.removeChild(lockName);
    else if (!button.child(lockName))
        button.add<Sprite>(Asset::cityFrame(Asset::BTN_LOCK)).setName(std::string(lockName)).setAnchor({});
    locked ? SpecialEffects::setImageGrey(button) : SpecialEffects::setImageLight(button);
}

void playLoadingBarGrowAni(int from, int to, ProgressBar& bar, double secondsPerStep) {
    const int step = to > from ? 1 : -1;
    std::vector<Action> steps;
    // Going up skips the starting percent, going down sets it again: 3 to 5 sets 4 and 5, while 5
    // to 3 sets 5, 4 and 3. Equal ends set the value once.
    for (int percent = to > from ? from + 1 : from; percent != to + step; percent += step)
        steps.push_back(sequence(call([&bar, percent] { bar.setPercent(percent); }), delay(secondsPerStep)));
    bar.run(sequence(steps));
}

} // namespace sortie::TaskCodeHelp
