/*
 * Sells one or ten draws from an activity's prize pool, grants what is drawn and adds the draws to
 * hackerTimes in the player's activity state. Claiming a box checks that same counter, so it has
 * to count free attacks as well as paid ones.
 */
#include "app/data/Codes.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"

// Attacks that each steal an item of the pool, the first of the day free; their count opens four boxes.
namespace sortie::sandbox {
namespace {

constexpr std::string_view serverClass = "HackerAttack";
constexpr Int pricePerAttack = 60, priceOfTen = 540;

void attack(Call& call) {
    const Activity& act = requestedActivity(call, serverClass);
    const Int times = call["times"].toInt();
    call.require(times == 1 || times == 10);
    Value& state = stateIn(call, act);
    // Only a single attack can use a free one; ten at once cost 540 diamonds, 60 less than ten
    // singles, even while a free attack is left.
    if (times == 1 && state["hackerFreeTimes"].toInt() > 0)
        state.add("hackerFreeTimes", -1);
    else
        spendCurrency(call, ATTR_CODE::DIAMOND, times == 1 ? pricePerAttack : priceOfTen);
    const Value& pool = act.detail["1"];
    for (Int attack = 0; attack < times; ++attack) {
        // Each draw is independent and the pool does not shrink, so ten attacks may bring the same
        // item twice.
        const Value& prize = pool.at(static_cast<std::size_t>(call.random.between(0, std::ssize(pool) - 1)));
        grant(call, Goods{prize["itemCode"].toInt(), prize["itemType"].toInt(), prize["itemNum"].toInt()});
    }
    state.add("hackerTimes", times);
}

void openBox(Call& call) {
    claimMilestone(call, serverClass, "hackerTimes", "hackerRewards");
}

const Feature feature{"HackerAttack", {{"Activity_HackerAttack", attack}, {"Activity_HackerGetRewards", openBox}}};

} // namespace
} // namespace sortie::sandbox
