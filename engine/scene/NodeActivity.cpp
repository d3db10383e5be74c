// What a node does over time and what it listens to.
#include "engine/scene/NodeExtras.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <utility>

namespace sortie {

// The runner starts at once, but its frame is recorded so that `tick` skips it until a later one:
// started in frame 7, it first advances in frame 8 at the earliest. Ticks are requested after the
// insertion because `needsTicks` looks for a non-empty list.
Node& Node::run(const Action& action, int tag) {
    extras().actions.push_back(
        std::make_shared<Extras::RunningAction>(Extras::RunningAction{action.recipe().start({}), tag, currentFrame()}));
    requestTicks();
    return *this;
}

void Node::stopAction(int tag) {
    if (!_extras) return;
    // Flagged before it is erased, because `tick` may be walking a copy of this list that still
    // holds the action; only the flag stops it there.
    for (const auto& action : _extras->actions)
        if (action->tag == tag) action->stopped = true;
    std::erase_if(_extras->actions, [](const auto& action) { return action->stopped; });
}

void Node::stopAllActions() {
    if (!_extras) return;
    // The member is already empty when the loop starts, while the exchanged list keeps the actions
    // alive until all are flagged.
    for (const auto& action : std::exchange(_extras->actions, {})) action->stopped = true;
}

bool Node::hasAction(int tag) const {
    // An action that finished during `tick` stays listed until the loop there ends, so the flag
    // has to be checked too.
    return _extras &&
           std::ranges::any_of(_extras->actions, [tag](const auto& a) { return a->tag == tag && !a->stopped; });
}

std::size_t Node::actionCount() const {
    return _extras ? std::ranges::count_if(_extras->actions, [](const auto& action) { return !action->stopped; }) : 0;
}

void Node::setActionSpeed(int tag, double factor) {
    // Reaches only actions that are already listed; a later `run` starts at speed 1 again. A
    // factor of -2 becomes 0, which holds the action still.
    for (const auto& action : extras().actions)
        if (action->tag == tag) action->speed = std::max(0.0, factor);
}

void Node::pause() {
    // `needsTicks` ignores this flag and `tick` reads it afresh, so `resume` has no ticks to
    // request.
    _paused = true;
}
void Node::resume() {
    _paused = false;
}

Subscription Node::after(double seconds, std::function<void()> function) {
    Subscription timer = extras().timers.after(seconds, std::move(function), this);
    requestTicks();
    return timer;
}

Subscription Node::every(double seconds, std::function<void()> function) {
    Subscription timer = extras().timers.every(seconds, std::move(function), this);
    requestTicks();
    return timer;
}

Subscription Node::everyFrame(std::function<void(double)> function) {
    Subscription timer = extras().timers.everyFrame(std::move(function), this);
    requestTicks();
    return timer;
}

void Node::setUpdating(bool updating) {
    _traits.updating = updating;
    requestTicks();
}

bool Node::needsTicks() const {
    return _inScene && (_traits.updating || (_extras && (!_extras->actions.empty() || !_extras->timers.empty())));
}

void Node::requestTicks() {
    // `_ticking` keeps the node from being listed twice. Outside the scene nothing is requested,
    // so work added there needs another call once the node has entered.
    if (_ticking || !needsTicks()) return;
    _ticking = true;
    stage()._tickingNodes.emplace_back(this);
}

void Node::tick(double seconds) {
    // Asked again before each step, since any handler may pause the node or take it out of the
    // scene.
    const auto running = [this] { return _inScene && !_paused; };
    if (_extras && running()) {
        // Walks a copy, as an action may run or stop others on this node; the shared pointers keep
        // a stopped one alive until its step returns.
        for (const auto& action : std::vector(_extras->actions)) {
            if (!running() || action->stopped || action->startFrame == currentFrame()) continue;
            bool finished = true; // An action that throws is over too.
            guard([&] {
                finished =
                    action->runner->advance({*this, *this, action->stopped}, seconds * action->speed).has_value();
            });
            if (finished) action->stopped = true;
        }
        std::erase_if(_extras->actions, [](const auto& action) { return action->stopped; });
        if (running()) _extras->timers.advance(seconds);
    }
    // The flag is read here, so `setUpdating(false)` takes effect even while the node is still
    // listed for ticks.
    if (_traits.updating && running()) guard([&] { update(seconds); });
}

Subscription Node::onNotice(std::string_view name, std::function<void(const Value&)> listener) {
    return stage().notices().listenInScene(name, std::move(listener), *this);
}

Subscription Node::onNotice(std::string_view name, std::function<void()> listener) {
    return onNotice(name, [listener = std::move(listener)](const Value&) { listener(); });
}

Subscription Node::whenEntered(std::function<void()> listener) {
    return extras().entered.add(std::move(listener), this);
}

Subscription Node::whenEnterFinished(std::function<void()> listener) {
    return extras().enterFinished.add(std::move(listener), this);
}

// Not tied to the node's life: an exit is heard even when an earlier exit listener has removed the node for good.
Subscription Node::whenExited(std::function<void()> listener) {
    return extras().exited.add(std::move(listener), {});
}

Subscription Node::whenResized(std::function<void()> listener) {
    return extras().resized.add(std::move(listener), this);
}

Subscription Node::listenToTouches(TouchListener listener) {
    return extras().touchListeners.add(std::move(listener), this);
}

Subscription Node::listenToKeys(std::function<void(const KeyEvent&)> listener) {
    return extras().keyListeners.add(std::move(listener), this);
}

Node& Node::setTouchEnabled(bool enabled) {
    _traits.touchEnabled = enabled;
    return *this;
}

Claim Node::touchBegan(const Touch& touch) {
    return hitTest(touch.position) ? Claim::Swallow : Claim::Ignore;
}

} // namespace sortie
