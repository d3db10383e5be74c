/*
 * Runs keyed functions once a second from one global schedule, and formats seconds as clock texts.
 * start sets up the schedule, tick clears out dead owners and calls the rest, and destroy drops
 * both schedule and functions. setTimer stands apart: it repeats through a node's actions and does
 * not touch the registry.
 */
#include "app/lib/extend/Clock.h"

#include "app/lib/extend/Scheduler.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Int.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Node.h"

#include <map>
#include <vector>

namespace sortie::Clock {
namespace {

constexpr Int secondsPerMinute = 60, secondsPerHour = 3600;

/// A function that runs every second for as long as its owner lives.
struct TimeFun {
    std::function<void()> function;
    Life owner;
};

std::map<std::string, TimeFun, std::less<>> registry;
Subscription schedule;
const StateEntry entry{"Clock", StateScope::run, destroy};

Int wholeSeconds(double seconds) {
    // Rounds down and stops at zero: 59.9 gives 59, and -0.5 gives 0.
    return std::max<Int>(floorToInt(seconds), 0);
}

} // namespace

void start() {
    // A repeated start keeps the running schedule.
    if (!schedule.active()) schedule = Scheduler::scheduleGlobal(tick, 1);
}

void destroy() {
    schedule.cancel();
    registry.clear();
}

void tick() {
    std::erase_if(registry, [](const auto& keyed) { return !keyed.second.owner.alive(); });
    // The keys are copied because a function may add or remove entries, which could invalidate a
    // walk over the map itself. A key added meanwhile waits for the next tick.
    std::vector<std::string> keys;
    for (const auto& [key, timeFun] : registry) keys.push_back(key);
    for (const std::string& key : keys)
        if (isKeyExist(key)) guard(std::function(registry.at(key).function)); // a copy: it may remove its own key
}

void addTimeFun(std::string_view key, std::function<void()> function, Life owner) {
    // A key already in use gets the new function and owner.
    registry.insert_or_assign(std::string(key), TimeFun{std::move(function), std::move(owner)});
}

void removeTimeFun(std::string_view key) {
    registry.erase(std::string(key));
}

bool isKeyExist(std::string_view key) {
    const auto found = registry.find(key);
    return found != registry.end() && found->second.owner.alive();
}

std::string formatTime1(double seconds) {
    // Hours are not wrapped into days: 90061 seconds give "25:01:01".
    return fmt::format("{:02}:{}", wholeSeconds(seconds) / secondsPerHour, formatTime2(seconds));
}

std::string formatTime2(double seconds) {
    // Whole hours are dropped: 3725 leaves 125, shown as "02:05".
    const Int withinHour = wholeSeconds(seconds) % secondsPerHour;
    return fmt::format("{:02}:{:02}", withinHour / secondsPerMinute, withinHour % secondsPerMinute);
}

void setTimer(Node& node, std::function<void()> function) {
    // Stops every action on the node, not just an earlier timer, so a node that is also animated
    // loses its animation.
    node.stopAllActions();
    node.run(forever(sequence(delay(1), call(function))));
    // The repeating action waits first, so this call supplies the immediate run.
    function();
}

} // namespace sortie::Clock
