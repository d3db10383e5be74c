/*
 * Copies replies to the Expedition messages into ExpeditionData. Small store functions each move
 * one group of fields, and the callbacks combine them for the methods listed in the table at the
 * end. Goods and purchases are written when the reply has them, while myInfo is overwritten
 * whenever a function that stores it runs.
 */
#include "app/data/ExpeditionData.h"
#include "app/manager/Protocols.h"

#include <algorithm>

namespace sortie {
namespace {

void storePawn(const Value& content) {
    ExpeditionData.myInfo = content["myInfo"];
    // The current index is the fallback, and the result is held between START_SPOT and SPOT_COUNT,
    // both included. std::clamp needs the first bound to be no greater than the second.
    ExpeditionData.expeditionIdx = std::clamp(content["expeditionIdx"].toInt(ExpeditionData.expeditionIdx),
                                              ExpeditionData.START_SPOT, ExpeditionData.SPOT_COUNT);
}

void storeGoods(const Value& content) {
    if (content.has("expeditionPoint")) ExpeditionData.setExpeditionPoint(content["expeditionPoint"]);
}

void storePurchases(const Value& content) {
    if (content.has("expeditionStore")) ExpeditionData.expeditionStore = content["expeditionStore"];
}

void RefreshCallback(const Value& content) {
    storeGoods(content);
    Int& refreshes = ExpeditionData.expeditionRefreshTimes;
    refreshes = content["expeditionRefreshTimes"].toInt(refreshes);
}

void DiceCallback(const Value& content) {
    storePawn(content);
    storePurchases(content);
    storeGoods(content);
}

void GetRankCallback(const Value& content) {
    ExpeditionData.myInfo = content["myInfo"];
    // Keeps the whole reply, so rankInfo holds myInfo as well.
    ExpeditionData.rankInfo = content;
}

const MessageModule ExpeditionProtocol{
    "Expedition",
    {
        {.method = "GetInfo", .reply = onSuccess(storePawn), .onlyReads = true},
        {.method = "Refresh", .reply = onSuccess(RefreshCallback)},
        {.method = "Dice", .reply = onSuccess(DiceCallback)},
        {.method = "ItemBuy", .reply = onSuccess(storePurchases)},
        {.method = "GetRank", .reply = onSuccess(GetRankCallback), .onlyReads = true},
    }};

} // namespace
} // namespace sortie
