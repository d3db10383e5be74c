/*
 * Copies what the activity replies bring into `ActivityData`, `PlayerData` and `PlaneLotteryData`,
 * and declares the requests of three message modules. An operation that has something to keep
 * names a store function, wrapped in `onSuccess`; the rest are listed by method name alone.
 * One-time gifts and charge activities come by other routes as well, through a common reply field
 * and two delivery hooks. The store functions are shared between those routes, so a change to one
 * affects more than the operation it seems to belong to.
 */
#include "app/controller/ActivityController.h"
#include "app/controller/OneTimeGiftController.h"
#include "app/data/PlaneLotteryData.h"
#include "app/data/PlayerData.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"
#include "app/protocol/RechargeProtocol.h"

// The claims, draws and exchanges of the activity pages. What they change in the tree arrives as `updateActData`.
namespace sortie {
namespace {

// Serves the `ChargeActsGet` reply and the `chargeActivities` delivery step alike, so both must
// carry the two fields at the top level of their content. Neither assignment has a fallback.
void storeChargeActs(const Value& content) {
    ActivityData.chargeActsData = content["updateChargeActs"];
    ActivityData.chargeSerialAct = content["updateChargeSerialAct"];
}

void storeNthDayRewards(const Value& content) {
    PlayerData.isGetNthDayReward = content["isGetNthDayReward"];
}

void storeTechRecords(const Value& content) {
    ActivityData.techRecordList = content["blackTechRecordList"];
}

void storeRecommendedPacks(const Value& content) {
    // The balance already held is the fallback, so a reply without a usable `diamond` keeps it
    // rather than setting it to 0.
    PlayerData.diamond = content["diamond"].toInt(PlayerData.diamond);
    ActivityData.actRecommend = content["actRecommendGotState"];
}

void storeFestivalCoins(const Value& content) {
    PlayerData.festivalCoin = content["festivalCoin"].toInt(PlayerData.festivalCoin);
}

void storeOneTimeGifts(const Value& content) {
    ActivityData.readOneTimeGifts(content["oneTimeGiftActivate"]);
}

void storeMissedGifts(const Value& content) {
    // A missed gift changes the active gifts too, so this reply refreshes them along with the
    // completed ones.
    storeOneTimeGifts(content);
    ActivityData.oneTimeGiftCompleted = content["oneTimeGiftCompleted"];
}

void storeRedPlaneNation(const Value& content) {
    PlaneLotteryData.redPlaneNation = content["firstRedPlaneNation"].toInt(PlaneLotteryData.redPlaneNation);
}

// `giftId` is the value of the field itself, while the gift records are read from the whole reply
// in `result`. They are stored before the notice goes out, so that a screen refreshing on it finds
// the new gifts.
void announceOneTimeGift(const Value& giftId, const Value& result) {
    storeOneTimeGifts(result);
    Global::UIPushNotice(Notice::ONE_TIME_GIFT_REFRESH);
    ActivityData.activateOneTimeGift = giftId.optInt();
}

const MessageModule ActivityProtocol{
    "Activity",
    {
        {.method = "ChargeActsGet", .reply = onSuccess(storeChargeActs)},
        {.method = "NthDayReward", .reply = onSuccess(storeNthDayRewards)},
        {.method = "OnlineReward"},
        {.method = "BlackTechChoose", .reply = onSuccess(storeTechRecords)},
        {.method = "BlackTechGetRewards"},
        {.method = "BlackTechGetInfo", .reply = onSuccess(storeTechRecords), .onlyReads = true},
        {.method = "ScoreStoreExchange"},
        {.method = "HackerAttack"},
        {.method = "HackerGetRewards"},
        {.method = "ActRankGetInfo", .onlyReads = true},
        {.method = "ActRankGetReward"},
        {.method = "ActRecommend", .reply = onSuccess(storeRecommendedPacks)},
        {.method = "FestivalReward"},
        {.method = "FestivalRewardWithDay"},
        {.method = "FestivalExchange", .reply = onSuccess(storeFestivalCoins)},
        {.method = "getOneTimeGift", .reply = onSuccess(storeOneTimeGifts)},
        {.method = "oneTimeGiftMiss", .reply = onSuccess(storeMissedGifts)},
        {.method = "LotteryWithoutReplacement"},
        {.method = "SimpleGoalActGetReward"},
        {.method = "SerialGoalActGetReward"},
        {.method = "ActRedPlane"},
        {.method = "ActRedPlaneChoose", .reply = onSuccess(storeRedPlaneNation)},
    }};

const MessageModule ActVIPDiscountProtocol{"ActVIPDiscount", {{.method = "Buy"}}};
const MessageModule ActVipWelfareProtocol{"ActVipWelfare", {{.method = "GetRewards"}}};

const CommonField newOneTimeGift{"newOneTimeGift", announceOneTimeGift};
const CommonField updateActData{"updateActData", ActivityController::updateActData};

// Goods can also arrive through a delivery, outside the replies of this module; these hooks attach
// the gift and charge handling to its steps.
const DeliveryHook oneTimeGift{DeliveryStep::oneTimeGift, OneTimeGiftController::sendGoods};
const DeliveryHook chargeActivities{DeliveryStep::chargeActivities, storeChargeActs};

} // namespace
} // namespace sortie
