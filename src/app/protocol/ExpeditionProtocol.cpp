#include "app/data/ExpeditionData.h"
#include "app/manager/Protocols.h"

#include <algorithm>

namespace sortie {
namespace {

void storePawn(const Value& content) {
    ExpeditionData.myInfo = content["myInfo"];
    ExpeditionData.expeditionIdx = std::clamp(content["expeditionIdx"].toInt(ExpeditionData.expeditionIdx),
                                              ExpeditionData.START_SPOT, ExpeditionData.SPOT_COUNT);
}

void storeGoods(const Value& content) {
    if (content.has("expeditionPoint")) ExpeditionData.setExpeditionPoint(content["expeditionPoint"]);
}

void storePurchases(const Value& content) {
    if (content.has("expeditionStore")) ExpeditionData.expeditionStore = content["expeditionStore"];
}

Value GetInfoCallback(const Reply& reply) {
    if (reply.ok()) storePawn(reply.content);
    return reply.content;
}

Value RefreshCallback(const Reply& reply) {
    if (!reply.ok()) return reply.content;
    storeGoods(reply.content);
    Int& refreshes = ExpeditionData.expeditionRefreshTimes;
    refreshes = reply.content["expeditionRefreshTimes"].toInt(refreshes);
    return reply.content;
}

Value DiceCallback(const Reply& reply) {
    if (!reply.ok()) return reply.content;
    storePawn(reply.content);
    storePurchases(reply.content);
    storeGoods(reply.content);
    return reply.content;
}

Value ItemBuyCallback(const Reply& reply) {
    if (reply.ok()) storePurchases(reply.content);
    return reply.content;
}

Value GetRankCallback(const Reply& reply) {
    if (!reply.ok()) return reply.content;
    ExpeditionData.myInfo = reply.content["myInfo"];
    ExpeditionData.rankInfo = reply.content;
    return reply.content;
}

const MessageModule ExpeditionProtocol{"Expedition",
                                       {
                                           {.method = "GetInfo", .reply = GetInfoCallback},
                                           {.method = "Refresh", .reply = RefreshCallback},
                                           {.method = "Dice", .reply = DiceCallback},
                                           {.method = "ItemBuy", .reply = ItemBuyCallback},
                                           {.method = "GetRank", .reply = GetRankCallback},
                                       }};

} // namespace
} // namespace sortie
