#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"

// A gift for each level threshold, once the player has reached it.
namespace sortie::sandbox {
namespace {

void claimLevel(Call& call) {
    const Activity& gifts = requestedActivity(call, "RewardAct");
    const std::string level = call["level"].toText();
    call.require(gifts.detail.has(level));
    call.require(call.player["lv"].toInt() >= call["level"].toInt(), levelTooLow);
    call.require(stateIn(call, gifts).edit("rewardGot").add(level, 1) == 1, alreadyClaimed);
    grant(call, Goods::fromSlots(gifts.detail[level]));
}

const Feature feature{"LevelGifts", {{"RewardCenter_LevelGot", claimLevel}}};

} // namespace
} // namespace sortie::sandbox
