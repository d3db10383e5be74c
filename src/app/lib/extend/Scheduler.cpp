/*
 * Passes timers and the time scale on to the stage, and builds the counted timer on the plain
 * repeating one.
 */
#include "app/lib/extend/Scheduler.h"

#include "app/lib/Notices.h"
#include "engine/scene/Stage.h"

namespace sortie::Scheduler {

Subscription scheduleGlobal(std::function<void()> function, double interval, const Owner* owner) {
    return stage().timers().every(interval, std::move(function), owner);
}

Subscription performWithDelayGlobal(std::function<void()> function, double delay, const Owner* owner) {
    return stage().timers().after(delay, std::move(function), owner);
}

Subscription scheduleGlobalWithTime(std::function<void(int)> function, double interval, int count, const Owner* owner) {
    // The step must cancel a subscription that exists only once scheduleGlobal has returned, so
    // both share this slot, which the return line fills.
    const auto handle = std::make_shared<Subscription>();
    const auto step = [function = std::move(function), count, handle]() mutable {
        // A count of 3 passes 2, 1 and 0; the timer is cancelled before the last call.
        if (--count <= 0) handle->cancel();
        function(count);
    };
    return *handle = scheduleGlobal(step, interval, owner);
}

void unscheduleGlobal(Subscription handle) {
    handle.cancel();
}

void setTimeScale(double scale) {
    // Setting the scale already in force posts no notice.
    if (scale == stage().timeScale()) return;
    stage().setTimeScale(scale);
    // What keeps the wall clock's pace over a sped-up battle, such as the marquee, adjusts its own speed.
    stage().notices().post(Notice::CHANGE_TIME_SCALE);
}

double getTimeScale() {
    return stage().timeScale();
}

} // namespace sortie::Scheduler
