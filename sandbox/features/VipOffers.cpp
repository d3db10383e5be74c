#include "app/data/Codes.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"

// The VIP sale, at the price of the player's VIP level, and the VIP welfare's daily gifts.
namespace sortie::sandbox {
namespace {

constexpr Int freeRow = 1, extraLevel = -1;

void buyDiscounted(Call& call) {
    const Activity& sale = requestedActivity(call, "VipDiscountAct");
    const std::string id = call["id"].toText();
    call.require(sale.detail.has(id));
    const Value& row = sale.detail[id];
    call.require(stateIn(call, sale).add(id, 1) <= row["limitTimes"].toInt(), noPurchasesLeft);
    spendCurrency(call, ATTR_CODE::DIAMOND, row["discountPrice"][call.player["vipLv"].toText()].toInt());
    grant(call, row["goods"]);
}

void takeWelfare(Call& call) {
    const Activity& welfare = requestedActivity(call, "VipWelfareAct");
    const Int vip = call.player["vipLv"].toInt(), level = call["vipIndex"].toInt();
    const std::string type = call["typeIndex"].toText();
    const Value& row = welfare.detail[std::to_string(level)][type];
    call.require(row.isPresent() && row["id"] == call["id"]);
    const bool isExtra = level == extraLevel;
    call.require(isExtra ? row["minVipLv"].toInt() <= vip : level == vip, vipTooLow);
    const std::string flag = isExtra ? "extendBuy" + type : type == std::to_string(freeRow) ? "vipFree" : "vipBuy";
    Value& state = stateIn(call, welfare);
    call.require(!state.has(flag), alreadyClaimed);
    state.set(flag, true);
    spendCurrency(call, ATTR_CODE::DIAMOND, row["cost"].toInt());
    grant(call, row["rewards"]);
}

/// The welfare's gifts are those of the level held now: after a rise, the new level's are still to take that day.
void startNewLevel(Call& call, const Value& before) {
    if (call.player["vipLv"].toInt() <= before["vipLv"].toInt()) return;
    for (const Activity* welfare : runningActivities(call, "VipWelfareAct")) {
        Value& state = stateIn(call, *welfare);
        for (const std::string_view flag : {"vipFree", "vipBuy"}) state.erase(flag);
    }
}

const Feature feature{"VipOffers",
                      {{"ActVIPDiscount_Buy", buyDiscounted}, {"ActVipWelfare_GetRewards", takeWelfare}},
                      {.after = startNewLevel}};

} // namespace
} // namespace sortie::sandbox
