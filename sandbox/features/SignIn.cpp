#include "app/data/ErrorCodes.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"

// The daily roll call: one stamp a day in order through a cycle of days, and tiers for the days stamped in a cycle.
namespace sortie::sandbox {
namespace {

constexpr Int cycleDays = 30;

bool signedToday(const Call& call, const Value& state) {
    return Time::dayNumber(state["lastSignTime"].toInt()) == Time::dayNumber(call.now);
}

/// Days stamped in the current cycle; a finished cycle starts again on the day after it.
Int daysInCycle(const Call& call, const Value& state) {
    const Int days = state["signDays"].toInt();
    if (days < cycleDays) return days;
    const Int inCycle = days % cycleDays == 0 ? cycleDays : days % cycleDays;
    return inCycle == cycleDays && !signedToday(call, state) ? 0 : inCycle;
}

void signIn(Call& call) {
    const Activity& act = requestedActivity(call, "SignAct");
    Value& state = stateIn(call, act);
    call.require(!signedToday(call, state), alreadyClaimed);
    const Int days = daysInCycle(call, state) + 1;
    const Value* row = nullptr;
    for (const auto& [key, day] : act.detail.entries())
        if (day["signDays"].toInt() == days) row = &day;
    call.require(row != nullptr, ErrorCode::ACTIVITY_NOT_REACH_TIME);
    // A new cycle has its tiers to claim again.
    if (days == 1)
        for (const Activity& tiers : activityCalendar())
            if (tiers.parentId == act.id && tiers.serverClass == "TotalSignReward")
                stateIn(call, tiers).set("rewardGot", Value::map());
    state.merge({{"signDays", days}, {"lastSignTime", call.now}});
    grant(call, Goods::from((*row)["reward"]));
}

void claimTier(Call& call) {
    const Activity& act = requestedActivity(call, "TotalSignReward");
    Value& state = stateIn(call, act);
    const Int tier = call["index"].toInt();
    const Value& got = state["rewardGot"];
    call.require(act.detail.has(tier), badRequest);
    call.require(!got.has(tier), alreadyClaimed);
    call.require(tier == got.size() + 1, conditionNotMet);
    const Activity* cycle = nullptr;
    for (const Activity& parent : activityCalendar())
        if (parent.id == act.parentId) cycle = &parent;
    call.require(cycle != nullptr, badRequest);
    call.require(daysInCycle(call, stateIn(call, *cycle)) >= act.detail[tier]["totalDays"].toInt(),
                 ErrorCode::ACTIVITY_NOT_REACH_TIME);
    Value claimed = got;
    claimed.set(std::to_string(tier), 1);
    state.set("rewardGot", claimed);
    grant(call, act.detail[tier]["rewards"]);
}

const Feature feature{"SignIn", {{"Sign_SignIn", signIn}, {"Sign_TotalSign", claimTier}}};

} // namespace
} // namespace sortie::sandbox
