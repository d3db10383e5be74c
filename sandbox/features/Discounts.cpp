#include "app/db/SQL.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Recharge.h"

// The discount deals: goods for goods, or a real-money pack that was paid for, each a few times a round.
namespace sortie::sandbox {
namespace {

constexpr Int realMoneyType = 2;
constexpr Int soldOut = -2036;

void takeDeal(Call& call) {
    const Activity& activity = requestedActivity(call, "ExchangeAct");
    const std::string code = call["code"].toText();
    call.require(activity.detail.has(code));
    const Value& deal = activity.detail[code];
    Value& state = stateIn(call, activity);
    call.require(state.edit("exchangeTimes").add(code, 1) <= deal["limit"].toInt(), soldOut);
    if (deal["type"].toInt() == realMoneyType) {
        takePayment(call, deal["rechargeId"].toInt());
        return grant(call, SQL::getRecharge(deal["rechargeId"])["rewards"]);
    }
    for (const Goods& cost : Goods::parseList(deal["cost"])) spendUnreported(call, cost);
    grant(call, deal["goods"]);
}

/// A paid pack tells the client which running activity sells it, which then asks for the deal.
void nameSeller(Call& call, std::string_view event, Int) {
    if (event != Event::recharge) return;
    for (const Activity* activity : runningActivities(call, "ExchangeAct")) {
        for (const auto& [code, deal] : activity->detail.entries()) {
            if (deal["type"].toInt() == realMoneyType && deal["rechargeId"] == call.reply["rechargeId"])
                return void(call.reply.set("actId", activity->id));
        }
    }
}

const Feature feature{"Discounts", {{"DailyAct_DiscountGet", takeDeal}}, {.happened = nameSeller}};

} // namespace
} // namespace sortie::sandbox
