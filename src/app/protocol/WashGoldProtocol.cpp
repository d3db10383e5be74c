/*
 * Turns the replies of the WashGold commands into updates of `WashGoldData` and passes the reply
 * content on as the result. Four of the replies nest their figures under `washGoldData`, which
 * `readField` unpacks, while GetInfo has its figure at the top level.
 */
#include "app/data/PlayerData.h"
#include "app/data/WashGoldData.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

/// Takes one field of the mine's record.
void readField(const Reply& reply, std::string_view field, Int& target) {
    // The target's present value is the default, so a reply without the field leaves it unchanged.
    target = reply.content["washGoldData"][field].toInt(target);
}

Value GetCallback(const Reply& reply) {
    readField(reply, "curStoreGold", WashGoldData.curStoreGold);
    // A copy, because `reply` is const and `goldAdd` may be added. With 500 gold held and a new
    // total of 650, `goldAdd` is 150; without `player.gold` in the reply it is not set.
    Value result = reply.content;
    // The common fields are applied after this, so the player still has the old total.
    if (const auto gold = result["updateAttrs"]["player.gold"].optInt()) result.set("goldAdd", *gold - PlayerData.gold);
    return result;
}

Value GetInfoCallback(const Reply& reply) {
    WashGoldData.curStoreGold = reply.content["curStoreGold"].toInt(WashGoldData.curStoreGold);
    return reply.content;
}

Value FillStoreCallback(const Reply& reply) {
    readField(reply, "lastOneKeyTime", WashGoldData.lastOneKeyTime);
    readField(reply, "curStoreGold", WashGoldData.curStoreGold);
    return reply.content;
}

Value UpgrateStoreCallback(const Reply& reply) {
    readField(reply, "storeLv", WashGoldData.storeLv);
    return reply.content;
}

Value UpgrateMachineCallback(const Reply& reply) {
    readField(reply, "machineLv", WashGoldData.machineLv);
    return reply.content;
}

const MessageModule WashGoldProtocol{
    "WashGold",
    {
        {.method = "Get", .request = onlyFields({}), .reply = GetCallback},
        {.method = "GetInfo", .request = onlyFields({}), .reply = GetInfoCallback, .onlyReads = true},
        {.method = "FillStore", .request = onlyFields({}), .reply = FillStoreCallback},
        {.method = "UpgrateStore", .request = onlyFields({}), .reply = UpgrateStoreCallback},
        {.method = "UpgrateMachine", .request = onlyFields({}), .reply = UpgrateMachineCallback},
    }};

} // namespace
} // namespace sortie
