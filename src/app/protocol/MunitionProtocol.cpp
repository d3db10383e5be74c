/*
 * Copies Munition replies into MunitionData. The functions build on each other: small ones store
 * one value, and storeRefresh, storeStanding, storeInfo and storeFight combine them to match what
 * each reply carries. Changing a small one therefore changes several methods.
 */
#include "app/data/MunitionData.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

void storeCamp(const Value& content) {
    take(MunitionData.munitionCamp, content["munitionCamp"]);
}

void storeCoins(const Value& content) {
    take(MunitionData.munitionCoin, content["munitionCoin"]);
}

void storeFightsLeft(const Value& content) {
    take(MunitionData.munitionFightTimes, content["munitionFightTimes"]);
}

// The opponents are replaced as a set, so a fighter missing from the reply does not linger.
void storeOpponents(const Value& content) {
    MunitionData.munitionFighters = readByNumber<MunitionFighter>(content["munitionFighters"]);
}

// Serves Refresh by itself and forms the first half of GetInfo.
void storeRefresh(const Value& content) {
    take(MunitionData.munitionRefreshTimes, content["munitionRefreshTimes"]);
    storeOpponents(content);
}

void storeStanding(const Value& content) {
    storeFightsLeft(content);
    MunitionData.munitionInfo = MunitionInfo::from(content["munitionInfo"]);
}

// Fills the refresh count, opponents, fights left and standing; the camp, coins and claimed
// rewards are left as they were.
void storeInfo(const Value& content) {
    storeRefresh(content);
    storeStanding(content);
}

// The three steps write different fields, so their order does not matter.
void storeFight(const Value& content) {
    storeCoins(content);
    storeOpponents(content);
    storeStanding(content);
}

void storeClaimed(const Value& content) {
    MunitionData.munitionRewardList = CountRewards::readClaimed(content["munitionRewardList"]);
}

const MessageModule MunitionProtocol{"Munition",
                                     {
                                         {.method = "ChooseCamp", .reply = onSuccess(storeCamp)},
                                         {.method = "GetInfo", .reply = onSuccess(storeInfo), .onlyReads = true},
                                         {.method = "Fight", .reply = onSuccess(storeFight)},
                                         {.method = "Refresh", .reply = onSuccess(storeRefresh)},
                                         {.method = "BuyFightTimes", .reply = onSuccess(storeFightsLeft)},
                                         {.method = "StoreBuy", .reply = onSuccess(storeCoins)},
                                         {.method = "GetReward", .reply = onSuccess(storeClaimed)},
                                         {.method = "GetRank", .onlyReads = true},
                                         {.method = "GetReport", .onlyReads = true},
                                     }};

} // namespace
} // namespace sortie
