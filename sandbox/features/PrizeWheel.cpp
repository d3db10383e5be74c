#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"

// A wheel of prizes that are won once each: every spin picks one of those still on it.
namespace sortie::sandbox {
namespace {

void spin(Call& call) {
    const Activity& wheel = requestedActivity(call, "LotteryWithoutReplacement");
    Value& state = stateIn(call, wheel);
    call.require(state.add("lotteryTimes", -1) >= 0, noAttemptsLeft);
    std::vector<std::string> left;
    for (const auto& [serial, prize] : wheel.detail.entries())
        if (!state["rewardGot"].has(serial.toText())) left.push_back(serial.toText());
    call.require(!left.empty(), noAttemptsLeft);
    const std::string won = left[static_cast<std::size_t>(call.random.between(0, std::ssize(left) - 1))];
    state.edit("rewardGot").set(won, 1);
    grant(call, Goods::from(wheel.detail[won]["reward"]));
    call.reply.set("lotterySerial", std::stoll(won));
}

const Feature feature{"PrizeWheel", {{"Activity_LotteryWithoutReplacement", spin}}};

} // namespace
} // namespace sortie::sandbox
