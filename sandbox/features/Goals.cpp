#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"
#include "sandbox/features/Progress.h"

// The goal lists: a goal that is reached gives its rewards once.
namespace sortie::sandbox {
namespace {

void claimGoal(Call& call) {
    const Activity& goals = requestedActivity(call, "SimpleGoalAct");
    const Int serial = call["serial"].toInt();
    call.require(goals.detail.has(serial));
    Progress::claim(call, stateIn(call, goals).edit("checkData"), serial);
    grant(call, goals.detail[serial]["rewards"]);
}

const Feature feature{"Goals", {{"Activity_SimpleGoalActGetReward", claimGoal}}};

} // namespace
} // namespace sortie::sandbox
