/*
 * Counts each day's recharges towards the goal of every tier and hands out the gift of a day whose
 * goal was met. The recharge event adds to checkData and, at the goal, marks the tier's current
 * day in rewardData; a claim turns that mark into claimed, and the new-day hook moves the day on
 * and empties the count.
 */
#include "app/data/TaskState.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"
#include "sandbox/features/Events.h"

// Two tiers of daily recharge goals: a day whose goal is met opens that day's gift of its tier.
namespace sortie::sandbox {
namespace {

constexpr std::string_view serverClass = "SerialGoalActResetLastData";

void countRecharge(Call& call, std::string_view event, Int paid) {
    if (event != Event::recharge) return;
    for (const Activity* activity : runningActivities(call, serverClass)) {
        Value& state = stateIn(call, *activity);
        for (const auto& [group, tier] : activity->detail.entries()) {
            const std::string key = group.toText();
            // Once the goal is met the count is replaced by TaskState::claimable, so this skip
            // relies on that constant being negative; it keeps later recharges of the day from
            // counting again.
            if (state["checkData"][key].toInt() < 0) continue;
            if (state.edit("checkData").add(key, paid) < tier["condition"].toInt()) continue;
            state.edit("checkData").set(key, TaskState::claimable);
            state.edit("rewardData").edit(key).set(state["curDays"][key].toText(), TaskState::claimable);
        }
    }
}

void claimDay(Call& call) {
    const Activity& activity = requestedActivity(call, serverClass);
    const std::string group = call["group"].toText(), day = call["day"].toText();
    call.require(activity.detail.has(group));
    Value& days = stateIn(call, activity).edit("rewardData").edit(group);
    call.require(days[day].toInt() != TaskState::claimed, alreadyClaimed);
    call.require(days[day].toInt() == TaskState::claimable, conditionNotMet);
    days.set(day, TaskState::claimed);
    grant(call, Goods::from(activity.detail[group]["gifts"][call["day"].toInt()]));
}

// Each day of the round is the next day of both tiers.
void nextDay(Call& call) {
    for (const Activity* activity : runningActivities(call, serverClass)) {
        Value& state = stateIn(call, *activity);
        for (const auto& [group, tier] : activity->detail.entries()) {
            const std::string key = group.toText();
            // The day stops at the number of gifts: with 7 gifts, day 6 becomes 7 and day 7 stays.
            if (state["curDays"][key].toInt() < std::ssize(tier["gifts"])) state.edit("curDays").add(key, 1);
            // Zero also replaces the mark of a met goal, which reopens counting.
            state.edit("checkData").set(key, 0);
        }
    }
}

const Feature feature{
    "SerialRecharge", {{"Activity_SerialGoalActGetReward", claimDay}}, {.newDay = nextDay, .happened = countRecharge}};

} // namespace
} // namespace sortie::sandbox
