/*
 * Keeps a score in the state of each running activity of its class and sells goods for it. A
 * recharge event adds ten points per yuan paid to every such activity, and an exchange request
 * takes the price from the score of the one activity it names, then grants the goods.
 */
#include "app/controller/StoreController.h"
#include "app/data/Codes.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"
#include "sandbox/features/Events.h"

#include <algorithm>

// The activity in which recharging earns a score, and the score buys goods.
namespace sortie::sandbox {
namespace {

constexpr std::string_view serverClass = "ChargeScoreExchange";
constexpr Int scorePerYuan = 10;

void exchange(Call& call) {
    const Activity& activity = requestedActivity(call, serverClass);
    call.require(activity.detail.has(call["code"].toInt()));
    const StoreRow row = StoreRow::from(activity.detail[call["code"].toInt()]);
    // Only whole lots count: a num of 25 with a buyNum of 10 makes 2 purchases and 20 goods, and a
    // num below buyNum makes 0 and is refused.
    const Int times = call["num"].toInt() / row.buyNum;
    call.require(times > 0 && times <= MAX_INT);
    Value& state = stateIn(call, activity);
    const Int limit = StoreController::getMaxBuyTimes(row, call.player["vipLv"].toInt());
    call.require(state.edit("exchangeTimes").add(row.code, times) <= limit, noPurchasesLeft);
    // The check is on the balance after paying: from a score of 500 at price 200, two purchases
    // leave 100, while three would leave -100 and are refused.
    call.require(state.add("score", -row.price * times) >= 0, notEnoughItems);
    // The player record's recharge score is the same score, which the where-to-get guide shows.
    call.player.set("rechargeScore", std::max<Int>(0, call.player["rechargeScore"].toInt() - row.price * times));
    grant(call, Goods{row.goodCode, row.goodType, row.buyNum * times});
}

void earnScore(Call& call, std::string_view event, Int paid) {
    if (event != Event::recharge) return;
    for (const Activity* activity : runningActivities(call, serverClass))
        stateIn(call, *activity).add("score", paid * scorePerYuan);
}

const Feature feature{"ScoreStore", {{"Activity_ScoreStoreExchange", exchange}}, {.happened = earnScore}};

} // namespace
} // namespace sortie::sandbox
