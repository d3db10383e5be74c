/*
 * Keeps scheduled functions in a list and fires those that are due when `advance` is called.
 * Cancelling only marks an entry as ended, and the sweep at the end of `advance` removes it.
 */
#include "engine/scene/Timers.h"

#include "engine/core/Log.h"
#include "engine/scene/ActionRunner.h"

#include <algorithm>
#include <utility>

namespace sortie {

/// A scheduled function. A timer started during a frame first fires in the next one.
struct Timers::Timer : Subscription::Entry {
    std::function<void(double)> function;
    double interval = 0, remaining = 0;
    bool repeats = false;
    std::uint64_t startFrame = 0;
};

Subscription Timers::after(double seconds, std::function<void()> function, const Owner* owner) {
    return add(
        seconds, false, [function = std::move(function)](double) { function(); }, owner);
}

Subscription Timers::every(double seconds, std::function<void()> function, const Owner* owner) {
    return add(
        seconds, true, [function = std::move(function)](double) { function(); }, owner);
}

Subscription Timers::everyFrame(std::function<void(double)> function, const Owner* owner) {
    // An interval of 0 is due in every `advance`, even one of 0 seconds, so these functions still
    // run while time is stopped.
    return add(0, true, std::move(function), owner);
}

Subscription Timers::add(double interval, bool repeats, std::function<void(double)> function, const Owner* owner) {
    const auto timer = std::make_shared<Timer>(Subscription::Entry{owner}, std::move(function), interval, interval,
                                               repeats, currentFrame());
    _timers.push_back(timer);
    return Subscription(timer);
}

void Timers::advance(double seconds) {
    // Walks a copy, because a called function may add timers or clear the list.
    for (const auto& timer : std::vector(_timers)) {
        if (!timer->active() || timer->startFrame == currentFrame()) continue;
        // With interval 1 and 0.01 left, a frame of 0.025 gives -0.015, and the next round starts
        // at 0.985.
        timer->remaining -= seconds;
        if (timer->remaining > timeTolerance) continue;
        // Lateness counts towards the next round, so a timer doesn't drift; whole missed rounds are dropped.
        timer->remaining = std::max(0.0, timer->remaining + timer->interval);
        // Set before the call, so that a repeating timer can cancel itself inside its function
        // without being revived here.
        timer->ended = !timer->repeats;
        guard([&] { timer->function(seconds); });
    }
    std::erase_if(_timers, [](const auto& timer) { return !timer->active(); });
}

void Timers::clear() {
    // Marking them as well as dropping them stops an `advance` under way, which still holds its
    // copy.
    for (const auto& timer : std::exchange(_timers, {})) timer->ended = true;
}

} // namespace sortie
