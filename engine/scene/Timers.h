#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Subscription.h"

#include <functional>
#include <vector>

namespace sortie {

/// Calls functions later, in scaled time. A timer that names an owner ends with it; one made during a frame first
/// counts in the next. Nodes have their own: see `Node::after`.
class Timers {
public:
    /// A delay of 0 means the next frame.
    Subscription after(double seconds, std::function<void()> function, const Owner* owner = nullptr);
    /// Fires at most once a frame.
    Subscription every(double seconds, std::function<void()> function, const Owner* owner = nullptr);
    Subscription everyFrame(std::function<void(double seconds)> function, const Owner* owner = nullptr);

    void advance(double seconds);
    void clear();
    bool empty() const { return _timers.empty(); }

private:
    struct Timer;
    Subscription add(double interval, bool repeats, std::function<void(double)> function, const Owner* owner);

    std::vector<std::shared_ptr<Timer>> _timers;
};

} // namespace sortie
