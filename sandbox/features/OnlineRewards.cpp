#include "app/data/ErrorCodes.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"

// Rewards for time online: each one a number of minutes after the one before, taken in order.
namespace sortie::sandbox {
namespace {

void takeOnlineReward(Call& call) {
    const Activity& act = requestedActivity(call, "OnlineAct");
    Value& state = stateIn(call, act);
    const Int taken = state["getOnlineRewardTimes"].toInt();
    call.require(act.detail.has(taken + 1), alreadyClaimed);
    const Value& row = act.detail[taken + 1];
    const Int due = state["lastOnlineRewardGetTime"].toInt() + row["delayTime"].toInt() * Time::msPerMinute;
    call.require(call.now >= due, ErrorCode::ACTIVITY_NOT_REACH_TIME);
    state.merge({{"getOnlineRewardTimes", taken + 1}, {"lastOnlineRewardGetTime", call.now}});
    grant(call, Goods{row["rewardCode"].toInt(), row["rewardType"].toInt(), row["rewardNum"].toInt()});
}

const Feature feature{"OnlineRewards", {{"Activity_OnlineReward", takeOnlineReward}}};

} // namespace
} // namespace sortie::sandbox
