#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Subscription.h"

#include <functional>

/// Timers that belong to no node, and the time scale of the whole client. A timer ends with its owner, if it has one.
namespace sortie::Scheduler {

Subscription scheduleGlobal(std::function<void()> function, double interval, const Owner* owner = nullptr);
/// A delay of 0 means the next frame.
Subscription performWithDelayGlobal(std::function<void()> function, double delay, const Owner* owner = nullptr);
/// Calls the function with count - 1, count - 2... down to 0.
Subscription scheduleGlobalWithTime(std::function<void(int remaining)> function, double interval, int count,
                                    const Owner* owner = nullptr);
void unscheduleGlobal(Subscription handle);

/// Every timer, action and clock tick runs by it. A change is announced as CHANGE_TIME_SCALE.
void setTimeScale(double scale);
double getTimeScale();

} // namespace sortie::Scheduler
