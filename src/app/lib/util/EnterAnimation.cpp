/*
 * Starts a node away from its resting place and lets it travel back, so that the layout's position
 * is also where the move ends. The slides differ only in offset, wait and pace and go through one
 * helper, while the two background effects change scale or opacity instead. One flag decides
 * whether anything happens.
 */
#include "app/lib/util/EnterAnimation.h"

#include "app/sdk/StateRegistry.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Node.h"

namespace sortie::EnterAnimation {

bool _hasAnimation = false;

namespace {

const StateEntry entry{"EnterAnimation", _hasAnimation, StateScope::run};

// The length of every move, and the usual wait before it.
constexpr double beat = 0.208;
// Seconds between one cell's start and the next.
constexpr double cellStagger = 0.08, quickStagger = 0.03;
constexpr float barShift = 60;

enum class Pace { linear, eased, easedAndFading };

void slideIn(Node& node, Vec2 from, double wait, Pace pace) {
    if (!_hasAnimation) return;
    // The node must already be where the layout wants it, because the move is relative: it is
    // displaced at once and later moved by the opposite amount.
    node.setPosition(node.position() + from);
    Action arrival = moveBy(beat, -from).eased(pace == Pace::linear ? Ease::Linear : Ease::SineOut);
    if (pace == Pace::easedAndFading) {
        // Set before the wait, so the node stays invisible until its move begins.
        node.setOpacity(0);
        arrival = together(arrival, fadeIn(beat));
    }
    node.run(wait > 0 ? sequence(delay(wait), arrival) : arrival);
}

} // namespace

void bannerDown(Node& node) {
    slideIn(node, {0, barShift}, 0, Pace::linear);
}

void footerUp(Node& node) {
    slideIn(node, {0, -barShift}, 0, Pace::linear);
}

void bgBigToSmall(Node& node) {
    // Ends at scale 1, whatever scale the node had before.
    if (_hasAnimation) node.setScale(1.1f).run(scaleTo(beat, 1));
}

void bgFadeIN(Node& node) {
    if (_hasAnimation) node.setOpacity(0).run(fadeIn(beat));
}

void doAllAnimation(Node& layout) {
    if (!_hasAnimation) return;
    if (Node* banner = layout.find("pnl_banner")) bannerDown(*banner);
    if (Node* footer = layout.find("pnl_footer")) footerUp(*footer);
}

void contentUp(Node& node) {
    slideIn(node, {0, -40}, beat, Pace::easedAndFading);
}

void contentUp1(Node& node) {
    slideIn(node, {0, -400}, beat, Pace::easedAndFading);
}

void contentLeft(Node& node) {
    slideIn(node, {100, 0}, beat, Pace::easedAndFading);
}

void contentCellToLeft1(Node& node) {
    slideIn(node, {50, 0}, beat, Pace::easedAndFading);
}

void contentRightToLeft(Node& node) {
    slideIn(node, {barShift, 0}, beat, Pace::linear);
}

void contentLeftToRight(Node& node) {
    slideIn(node, {-300, 0}, beat, Pace::linear);
}

void contentLeftToRight1(Node& node) {
    slideIn(node, {-200, 0}, beat, Pace::linear);
}

void contentLeftToRight2(Node& node) {
    slideIn(node, {-barShift, 0}, beat, Pace::linear);
}

void contentCellUp(Node& node, int index) {
    // Cell 0 waits 0.416 seconds and cell 3 waits 0.656.
    slideIn(node, {0, -50}, 2 * beat + index * cellStagger, Pace::eased);
}

void contentCellUp2(Node& node, int index) {
    slideIn(node, {0, -400}, 2 * beat + index * cellStagger, Pace::easedAndFading);
}

void contentCellUp3(Node& node, int number) {
    // Numbers start at 1, so the first cell waits just one beat, 0.208 seconds, and the fourth
    // 0.298.
    slideIn(node, {0, -600}, beat + (number - 1) * quickStagger, Pace::easedAndFading);
}

void contentCellToLeft(Node& node, int number) {
    slideIn(node, {50, 0}, beat + (number - 1) * cellStagger, Pace::eased);
}

void contentCellToLeft2(Node& node, int number) {
    slideIn(node, {100, 0}, beat + (number - 1) * cellStagger, Pace::easedAndFading);
}

} // namespace sortie::EnterAnimation
