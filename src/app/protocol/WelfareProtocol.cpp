/*
 * Declares five message modules and stores what their replies carry: fund buyers in `FundData`,
 * offers and limits in `SevenActData` and `DiscountData`, received gifts in the player's record.
 * Commands with something to store hand a small function to `onSuccess`, and the login step feeds
 * the same fund function as the commands do. The objects at the end tie controller functions to a
 * common field and a delivery step.
 */
#include "app/controller/DailyActController.h"
#include "app/controller/SevenActController.h"
#include "app/data/ActivityData.h"
#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/data/SevenActData.h"
#include "app/manager/Protocols.h"
#include "app/protocol/RechargeProtocol.h"

// The growth fund, signing in, the seven-day event, the daily discounts and the reward centre.
namespace sortie {
namespace {

void storeFundBuyers(const Value& content) {
    FundData.read(content);
}

// Login brings the fund's answer nested under `fundInfo`, so its success is tested here by hand.
// If that part did not succeed, `FundData` stays as it was.
void mapFund(const LoginReply& login) {
    const Value& content = login.reply["fundInfo"]["content"];
    if (succeeded(content)) storeFundBuyers(content);
}

// A reply may lack `leftGiftNums`; the old offers then stay.
void storeOffersLeft(const Value& content) {
    if (content.has("leftGiftNums")) SevenActData.leftGiftNums = content["leftGiftNums"];
}

void storeSevenActClaim(const Value& content) {
    storeOffersLeft(content);
    SevenActData.planeGetIndex = content["planeGetIndex"].toInt(SevenActData.planeGetIndex);
}

// The limits are replaced as a whole, so the reply has to carry the complete set and not just the
// limit that changed.
void storeDiscountLimits(const Value& content) {
    DiscountData.discountActLimits = content["discountActLimits"];
}

// The field has the same name in the reply and in the player's record, and one that the reply
// lacks keeps its former value there.
void copyToPlayerRecord(const Value& content, std::string_view field) {
    if (content.has(field)) PlayerData.player.set(field, content[field]);
}

void storeLevelGifts(const Value& content) {
    copyToPlayerRecord(content, "giftLevel");
}

void storeServerGifts(const Value& content) {
    copyToPlayerRecord(content, "giftServer");
}

void storeHalfMonthGifts(const Value& content) {
    copyToPlayerRecord(content, "giftHalfMonth");
}

const MessageModule FundProtocol{"Fund",
                                 {
                                     {.method = "GetInfo", .reply = onSuccess(storeFundBuyers), .onlyReads = true},
                                     {.method = "BuyFund", .reply = onSuccess(storeFundBuyers)},
                                     {.method = "GetReward"},
                                 }};

const MessageModule SignProtocol{"Sign", {{.method = "SignIn"}, {.method = "TotalSign"}}};

// Get both stores its reply and has a handler, GetBoxGift has the handler alone, and GetInfo
// refreshes just the offers.
const MessageModule SevenActProtocol{
    "SevenAct",
    {
        {.method = "Get",
         .request = onlyFields({"code", "index"}),
         .reply = onSuccess(storeSevenActClaim),
         .handler = SevenActController::GetCallback},
        {.method = "GetBoxGift", .request = onlyFields({"index"}), .handler = SevenActController::GetBoxGiftCallback},
        {.method = "GetInfo", .request = onlyFields({}), .reply = onSuccess(storeOffersLeft), .onlyReads = true},
    }};

const MessageModule DailyActProtocol{"DailyAct",
                                     {
                                         {.method = "ActOpen"},
                                         {.method = "GetAwards"},
                                         {.method = "DiscountGet", .reply = onSuccess(storeDiscountLimits)},
                                     }};

const MessageModule RewardCenterProtocol{"RewardCenter",
                                         {
                                             {.method = "LevelGot", .reply = onSuccess(storeLevelGifts)},
                                             {.method = "ServerGot", .reply = onSuccess(storeServerGifts)},
                                             {.method = "HalfMonthGot", .reply = onSuccess(storeHalfMonthGifts)},
                                         }};

// Nothing in this file names these three objects again. Deleting one would still compile, but its
// function would lose its tie to the common field, the delivery step or the login step.
const CommonField updateSevenActs{"updateSevenActs", SevenActController::updateSevenActs};
const DeliveryHook dailyDiscount{DeliveryStep::dailyDiscount, DailyActController::discountSendGoods};
const LoginStep fund{LoginOrder::fund, mapFund};

} // namespace
} // namespace sortie
