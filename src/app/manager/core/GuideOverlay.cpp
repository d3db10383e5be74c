/*
 * Draws one tutorial row over the whole scene: a dark veil with a hole at the target widget,
 * brackets and lines round the hole, a speech bubble, and a fairy with words of her own. A row
 * sets the veil and the target once; after that each frame measures the target again, and the hole
 * found there places the markers and decides which touches pass. The brackets' frame counter paces
 * the introduction, as lines and bubble wait for its end. The drag demonstration is a separate
 * child with its own veil and hand.
 */
#include "app/manager/core/GuideOverlay.h"

#include "app/manager/core/Dialogs.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/util/ExWordViews.h"
#include "app/manager/util/PrintOut.h"
#include "engine/core/Strings.h"
#include "engine/model/Model.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widgets.h"

#include <algorithm>

namespace sortie {
namespace {

/// The second one is the battle's.
constexpr CameraMask CAMERAS = CameraFlag::Default | CameraFlag::User4;

constexpr int VEIL_DEEPENING = 40;
constexpr double VEIL_FADE_SECONDS = 0.5;
// Also marks the resting state: a counter that has reached this value means the brackets have
// closed in.
constexpr int BRACKET_FRAMES = 5;
constexpr float BRACKET_SHRINK_PER_FRAME = 0.1f;
constexpr int LINE_FRAMES = 20;
constexpr double LINE_FRAMES_PER_SECOND = 30;
constexpr float LINE_ART_LENGTH = 100;
constexpr int BUBBLE_FIRST_FRAME = 25, BUBBLE_LAST_FRAME = 60;
constexpr double BUBBLE_SPEED = 1.5;
/// How far along the bubble's edge its tail is, and how far the bubble stands off the hole.
constexpr float BUBBLE_TAIL_SHARE = 0.2f, BUBBLE_GAP = 32;
constexpr float SCREEN_MARGIN = 16;
constexpr int DRAG_TAG = 135246, DRAG_VEIL_OPACITY = 100;
// As the hand's anchor, this makes every position given to the hand the point that its finger
// touches.
constexpr Vec2 FINGERTIP{0.41f, 0.93f};

/// A row's `contentPos`.
enum BubblePlace { below = 1, belowMirrored, above, aboveMirrored };

// The order matters: each corner is followed by the one at the other end of its edge, and the
// brackets and lines are matched to it by index.
std::array<Vec2, 4> cornersOf(const Rect& box) {
    return {{{box.x, box.y}, {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}}};
}

/// Without the widget's own scale, which changes while it is pressed or pulses.
Rect unscaledScreenBox(const Node& widget) {
    const Vec2 size{widget.width(), widget.height()};
    const Vec2 origin = widget.position() - Vec2{widget.anchor().x * size.x, widget.anchor().y * size.y};
    const Vec2 from = widget.parent()->localToScreen(origin);
    const Vec2 to = widget.parent()->localToScreen(origin + size);
    // The minimum and the absolute values keep the box upright even when a mirrored parent swaps
    // the two points.
    return {{std::min(from.x, to.x), std::min(from.y, to.y)}, {std::abs(to.x - from.x), std::abs(to.y - from.y)}};
}

/// The x nearest to the wanted one at which all of the panel is on the screen.
float keptOnScreen(const Node& panel, float x) {
    const float leftmost = SCREEN_MARGIN + panel.width() * panel.anchor().x;
    const float rightmost = stage().visibleSize().width - SCREEN_MARGIN - panel.width() * (1 - panel.anchor().x);
    // For a panel too wide for the screen leftmost exceeds rightmost, and the left margin wins. On
    // a 1000 wide screen, a 300 wide panel with anchor 0.2 stays between 76 and 744.
    return std::max(leftmost, std::min(x, rightmost));
}

Action dragLoop(Sprite& hand, Sprite& ripple, Vec2 from, Vec2 to) {
    const auto pose = [&hand](int bend) {
        return call([&hand, bend] { hand.setPicture(fmt::format("ui/Guide/hand{}.png", bend)); });
    };
    // The hand's position is read when the splash runs, so the ripple appears at the start on
    // pressing and at the end on lifting. The ripple runs its own action and does not hold up the
    // hand.
    const Action splash = call([&hand, &ripple] {
        ripple.setPosition(hand.position()).setScale(0.5f).setOpacity(255);
        ripple.run(together(scaleTo(0.5, 1), fadeOut(0.5)));
    });
    const Action press = sequence(pose(1), fadeIn(0.3), delay(0.1), pose(2), delay(0.1), pose(3), splash);
    const Action lift = sequence(pose(2), delay(0.1), pose(1), splash, fadeOut(0.3));
    // The jump back to the start comes after the fade-out, so it is not seen.
    return forever(sequence(press, delay(0.4), moveTo(0.5, to), delay(0.1), lift, place(from)));
}

} // namespace

GuideOverlay::GuideOverlay() {
    setName("GuideOverlay").setLocalOrder(ZOrder::guide).setGlobalOrder(ZOrder::globalGuide).setCameraMask(CAMERAS);
    _veil = &add<ClipNode>(true);
    _mask = &_veil->add<ColorLayer>(Color::black());
    _mask->setOpacity(0);
    for (int corner = 0; corner < CORNERS; ++corner) {
        const char* sheet = corner % 2 == 0 ? "guideline" : "guideline1";
        _guideLines[corner] =
            &addChild(ExWord::createAnimation("ui/Guide/", sheet, LINE_FRAMES, LINE_FRAMES_PER_SECOND));
        // Anchored at its corner and turned a quarter further than the one before, each line runs
        // along its edge to the next corner.
        _guideLines[corner]->setAnchor({0, 0}).setRotation(-90.f * corner);
    }
    _guideHand = &addChild(GuideManager::createGuideHand());
    _guideHand->widget("Panel_2").setVisible(true);
    _guideFairy = &addChild(Layout::load("guidance_1"));
    removeGuideHand();
    removeGuideFairy();
    setUpdating(true);
}

void GuideOverlay::showRow(Row row, Node* widget, bool introduce) {
    _row = row;
    const int alpha = static_cast<int>(row["alpha"].toInt());
    setVeilOpacity(alpha);
    // The fade starts from the row's own alpha, so it must follow setVeilOpacity, which stops the
    // last fade. An alpha of 100 deepens to 140; one of 230 ends at 255.
    _mask->run(fadeTo(VEIL_FADE_SECONDS, std::min(255, alpha + VEIL_DEEPENING)));
    _veil->shape().clear();
    showFairy();

    removeGuideHand();
    // Such rows get the veil and the fairy, but no hand, brackets or bubble.
    if (alpha == 0 || !widget || !widget->parent() || dynamic_cast<Model*>(widget)) return;
    _target = widget;
    _guideHand->setVisible(true);
    _guideHand->widget("Panel_1").setVisible(true);
    if (introduce) _bracketFrame = 0;
    // Brackets still closing in leave the bubble to update, which opens it when they land.
    // Otherwise it appears at once in its final frame.
    _isBubbleDue = _bracketFrame < BRACKET_FRAMES;
    if (!_isBubbleDue) openBubble(false);
    followTarget();
}

// Replays only the closing of the brackets, to draw the eye back to the widget; a bubble that is
// already open stays as it is.
void GuideOverlay::maskScale() {
    _bracketFrame = 0;
}

void GuideOverlay::removeGuideHand() {
    _target = nullptr;
    _guideHand->setVisible(false);
    _guideHand->widget("Panel_4").setVisible(false).stopAllActions();
    // The lines are children of the overlay, not of the hand, so hiding the hand does not hide
    // them.
    for (Node* line : _guideLines) line->setVisible(false);
}

void GuideOverlay::removeGuideFairy() {
    _guideFairy->setVisible(false);
}

void GuideOverlay::setVeilOpacity(int opacity) {
    // A fade still running would overwrite the new opacity in the next frame.
    _mask->stopAllActions();
    _mask->setOpacity(opacity);
}

bool GuideOverlay::letsThrough(Vec2 point) const {
    // Until a first target has been measured there is no hole, and every touch passes.
    return !_hole || _hole->contains(point);
}

void GuideOverlay::update(double) {
    if (!_target || !_target->inScene()) return;
    if (_bracketFrame < BRACKET_FRAMES) ++_bracketFrame;
    // The exchange clears the flag, so the bubble opens once per row although the counter stays at
    // its last value.
    if (_bracketFrame == BRACKET_FRAMES && std::exchange(_isBubbleDue, false)) openBubble(true);
    followTarget();
}

// Every frame, because a screen's widgets are still sliding in when its row is drawn.
void GuideOverlay::followTarget() {
    // Must come first, since the brackets and the bubble are placed from the hole.
    _hole = unscaledScreenBox(*_target);
    _veil->shape().clear().fillRect(*_hole, Color::white());
    _guideHand->widget("Panel_1").setPosition(_hole->center());
    placeBrackets();
    placeBubble();
}

void GuideOverlay::placeBrackets() {
    const auto corners = cornersOf(*_hole);
    // They start round a box three times as large.
    const float spread = 2.f * (BRACKET_FRAMES - _bracketFrame) / BRACKET_FRAMES;
    // Shrinks from full size in frame 1 to 0.6 in frame 5, while the spread falls from 2 to 0.
    const float scale = 1 - BRACKET_SHRINK_PER_FRAME * std::max(0, _bracketFrame - 1);
    for (int corner = 0; corner < CORNERS; ++corner) {
        const Vec2 point = corners[corner];
        Widget& bracket = _guideHand->widget(fmt::format("Image_2{}", corner + 1));
        bracket.setPosition(point + (point - _hole->center()) * spread).setScale(scale);

        const float edge = (corners[(corner + 1) % CORNERS] - point).length();
        // An edge of 250 stretches the art 2.5 times.
        _guideLines[corner]->setPosition(point).setScaleX(edge / LINE_ART_LENGTH);
        _guideLines[corner]->setVisible(_bracketFrame == BRACKET_FRAMES);
    }
}

void GuideOverlay::placeBubble() {
    const Int where = _row["contentPos"].toInt();
    const bool isMirrored = where == belowMirrored || where == aboveMirrored;
    Widget& body = _guideHand->widget("pnl_bubble");
    // On a short screen the side that the row asks for may have no room, and the other side is better than cut text.
    const float needed = BUBBLE_GAP + body.height() + SCREEN_MARGIN;
    const bool fitsBelow = _hole->y >= needed, fitsAbove = stage().visibleSize().height - _hole->top() >= needed;
    // The side asked for is given up only when it lacks room and the other has enough; if neither
    // fits, it is kept. A body 150 high needs 198.
    const bool isBelow = (where == below || where == belowMirrored) ? fitsBelow || !fitsAbove : !fitsAbove && fitsBelow;
    const Vec2 tip{_hole->center().x, isBelow ? _hole->y : _hole->top()};
    const float gap = isBelow ? -BUBBLE_GAP : BUBBLE_GAP;

    _guideHand->widget("Panel_4").setPosition(tip);
    _guideHand->widget("img_tail").setPosition(0, gap / 2).setRotation(isBelow ? 180 : 0);
    // Must precede the next step, as keptOnScreen reckons with the anchor. Mirroring moves it from
    // 0.2 to 0.8, so the body reaches to the left of the tail.
    body.setAnchor({isMirrored ? 1 - BUBBLE_TAIL_SHARE : BUBBLE_TAIL_SHARE, isBelow ? 1.f : 0.f});
    // Relative to the tip, so the body can shift while the tail still points at the widget. With
    // the tip at 40 and a leftmost x of 76, the body moves 36 to the right.
    body.setPosition(keptOnScreen(body, tip.x) - tip.x, gap);
}

void GuideOverlay::openBubble(bool animated) {
    if (_row["contentPos"].toInt() == 0) return;
    PrintOut::exchange(_guideHand->label("lbl_chat"), _row["content"].toText());
    // Without animation both ends are the last frame, so the bubble stands open at once.
    const int from = animated ? BUBBLE_FIRST_FRAME : BUBBLE_LAST_FRAME;
    const Timeline timeline = Timeline::load("Guide");
    Widget& bubble = _guideHand->widget("Panel_4");
    timeline.showFrame(bubble, static_cast<float>(from));
    bubble.setVisible(true).run(timeline.play({.from = from, .to = BUBBLE_LAST_FRAME, .speed = BUBBLE_SPEED}));
}

void GuideOverlay::showFairy() {
    const std::string words = _row["fairyContent"].toText();
    _guideFairy->setVisible(!words.empty());
    if (words.empty()) return;
    PrintOut::exchange(_guideFairy->label("Text_2"), words);
    _guideFairy->widget("pnl_continue").setVisible(_row["type"] == "blank");

    const std::vector<Int> percent = Strings::splitInts(_row["fairyPosition"].toText());
    // Without exactly two numbers the panel stays where it is. Otherwise they are percentages of
    // the screen, and only the horizontal one is corrected to keep the panel in view.
    if (percent.size() != 2) return;
    const Size screen = stage().visibleSize();
    Widget& panel = _guideFairy->widget("Panel_1");
    panel.setPosition(keptOnScreen(panel, screen.width * percent[0] / 100), screen.height * percent[1] / 100);
}

void GuideOverlay::showDrag(Vec2 from, Vec2 to, const std::vector<Vec2>& polygon) {
    // A running demonstration is kept, so new points take effect only after removeDrag.
    if (childByTag(DRAG_TAG)) return;
    _guideHand->widget("Panel_1").setVisible(false);
    Node& demonstration = add().setName("GuideDrag").setTag(DRAG_TAG);

    auto& veil = demonstration.add<ClipNode>(true);
    veil.shape().fillPolygon(polygon, Color::white());
    veil.add<ColorLayer>(Color::black()).setOpacity(DRAG_VEIL_OPACITY);

    auto& ripple = demonstration.add<Sprite>("ui/Guide/guide1.png");
    ripple.setOpacity(0);
    auto& hand = demonstration.add<Sprite>("ui/Guide/hand1.png");
    hand.setAnchor(FINGERTIP).setPosition(from).setOpacity(0);
    // The loop holds references to both sprites; they share one parent, so removeDrag takes them
    // away together with the action.
    hand.run(dragLoop(hand, ripple, from, to));
}

void GuideOverlay::removeDrag() {
    removeChildByTag(DRAG_TAG);
}

} // namespace sortie
