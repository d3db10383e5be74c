#include "app/controller/StoreController.h"
#include "app/data/Codes.h"
#include "app/data/ErrorCodes.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"
#include "sandbox/features/Events.h"

// The festival: a gift box claimed once, a gift for each day of the event, the souvenir shop paid in festival coins,
// and the coins that campaign wins bring while the coin hunt runs.
namespace sortie::sandbox {
namespace {

constexpr Int coinsPerCampaignWin = 5;

Int festivalCoins(const Call& call) {
    return call.player["festivalCoin"].toInt();
}

/// The gift activity that the request names, of the festival's page of that kind; the level gifts share its class.
const Activity& festivalGifts(const Call& call, std::string_view page) {
    const Activity& act = requestedActivity(call, "RewardAct");
    call.require(act.show["clientClass"] == page);
    return act;
}

/// Marks a row of a gift activity as claimed, once.
void markClaimed(Call& call, const Activity& act, const std::string& row) {
    Value& state = stateIn(call, act);
    call.require(!state["rewardGot"].has(row), alreadyClaimed);
    state.edit("rewardGot").set(row, 1);
}

void claimGiftBox(Call& call) {
    const Activity& act = festivalGifts(call, "ActFestival");
    const std::string row = call["code"].toText();
    call.require(act.detail.has(row));
    markClaimed(call, act, row);
    grant(call, act.detail[row]["gifts"]);
}

/// The day of the event is the server's to tell: days are spans of 24 hours from its beginning.
void claimDailyGift(Call& call) {
    const Activity& act = festivalGifts(call, "ActFestivalRewardWithDay");
    const Int day = (call.now - timeOf(call, act).beginTime) / Time::msPerDay + 1;
    const std::string row = std::to_string(day);
    call.require(act.detail.has(row), ErrorCode::ACTIVITY_NOT_REACH_TIME);
    markClaimed(call, act, row);
    grant(call, act.detail[row]["gifts"]);
}

void exchange(Call& call) {
    const Activity& act = requestedActivity(call, "ExchangeAct");
    call.require(act.detail.has(call["code"].toInt()));
    const StoreRow row = StoreRow::from(act.detail[call["code"].toInt()]);
    call.require(row.storeType == STORE_TYPE::JRDH && row.buyNum > 0);
    const Int times = call["num"].toInt() / row.buyNum;
    call.require(times > 0 && times * row.buyNum == call["num"].toInt() &&
                 times <= MAX_INT / std::max<Int>(row.price, 1));
    const Int limit = StoreController::getMaxBuyTimes(row, call.player["vipLv"].toInt());
    call.require(stateIn(call, act).edit("exchangeTimes").add(row.code, times) <= limit, noPurchasesLeft);
    spendCurrency(call, ATTR_CODE::FESTIVAL_COIN, row.price * times);
    grant(call, Goods{row.goodCode, row.goodType, row.buyNum * times});
    call.reply.set("festivalCoin", festivalCoins(call));
}

void huntCoins(Call& call, std::string_view event, Int wins) {
    if (event != Event::campaignWin && event != Event::eliteWin) return;
    if (runningActivities(call, "SimpleDropAct").empty()) return;
    give(call, Goods{ATTR_CODE::FESTIVAL_COIN, TOOL_TYPE::ATTR, coinsPerCampaignWin * wins});
}

const Feature feature{"Festival",
                      {{"Activity_FestivalReward", claimGiftBox},
                       {"Activity_FestivalRewardWithDay", claimDailyGift},
                       {"Activity_FestivalExchange", exchange}},
                      {.happened = huntCoins}};

} // namespace
} // namespace sortie::sandbox
