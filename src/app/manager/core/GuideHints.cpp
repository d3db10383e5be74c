// The tutorial's aids that need no lesson to be running.

#include "app/data/PlayerData.h"
#include "app/lib/extend/Scheduler.h"
#include "app/manager/core/GuideManager.h"
#include "engine/ui/Widgets.h"

#include <algorithm>

namespace sortie::GuideManager {
namespace {

constexpr char HAND_LAYOUT[] = "Guide";
constexpr char WEAK_HINT[] = "weakGuideNode";
/// From this level on a player gets no weak hints.
constexpr Int WEAK_LEVEL_LIMIT = 25;
constexpr int PULSE_FIRST_FRAME = 15, PULSE_LAST_FRAME = 35, PULSE_TAG = 1;
constexpr double PULSE_SPEED = 0.4;
/// The widget size that the ring is drawn for.
constexpr float RING_SIZE = 100;

void pulse(Node& hint) {
    // It keeps its pace when the battle is sped up.
    const auto keepPace = [&hint] { hint.setActionSpeed(PULSE_TAG, PULSE_SPEED / Scheduler::getTimeScale()); };
    const Playback frames{.from = PULSE_FIRST_FRAME, .to = PULSE_LAST_FRAME, .loop = true, .onLastFrame = keepPace};
    hint.run(Timeline::load(HAND_LAYOUT).play(frames), PULSE_TAG);
}

} // namespace

Owned<Layout> createGuideHand() {
    Owned<Layout> hand = Layout::load(HAND_LAYOUT);
    for (const char* part : {"Panel_1", "Panel_2"})
        hand->widget(part).run(Timeline::load(HAND_LAYOUT).play({.loop = true}));
    return hand;
}

Node& addWeakGuide(Node& widget) {
    if (Node* existing = widget.child(WEAK_HINT)) return *existing;
    Node& hint = widget.add().setName(WEAK_HINT);
    hint.setScale(std::min(widget.width(), widget.height()) / RING_SIZE).setPosition(widget.localBox().center());
    hint.addChild(Layout::load(HAND_LAYOUT)).widget("pnl_hand").setVisible(false);
    pulse(hint);
    return hint;
}

void removeWeakGuide(Node& widget) {
    widget.removeChild(WEAK_HINT);
}

void checkWeakGuide(Node* widget) {
    if (!widget) return;
    if (PlayerData.lv >= WEAK_LEVEL_LIMIT || isGuideStart())
        removeWeakGuide(*widget);
    else if (PlayerData.isGuide)
        addWeakGuide(*widget);
}

} // namespace sortie::GuideManager
