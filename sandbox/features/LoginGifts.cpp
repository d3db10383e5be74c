#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"

// A gift for each day on which the player has logged in.
namespace sortie::sandbox {
namespace {

void claimDay(Call& call) {
    const Activity& gifts = requestedActivity(call, "LoginAct");
    const Int day = call["days"].toInt();
    call.require(gifts.detail.has(day));
    Value& state = stateIn(call, gifts);
    call.require(day <= state["loginDays"].toInt(), conditionNotMet);
    call.require(state.edit("rewardGot").add(std::to_string(day), 1) == 1, alreadyClaimed);
    grant(call, Goods::fromSlots(gifts.detail[day]));
}

const Feature feature{"LoginGifts", {{"RewardCenter_ServerGot", claimDay}}};

} // namespace
} // namespace sortie::sandbox
