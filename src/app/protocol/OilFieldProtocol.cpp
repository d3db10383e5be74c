#include "app/data/OilfieldData.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"

namespace sortie {
namespace {

void store(Int& field, const Value& value) {
    field = value.toInt(field);
}

Value FightBeginCallback(const Reply& reply) {
    if (!reply.ok()) return reply.content;
    store(OilfieldData.topFloor, reply.content["topFloor"]);
    store(OilfieldData.currentFloor, reply.content["currentFloor"]);
    Global::UIPushNotice("OILFIELD_FIGHTEND", reply.content);
    return reply.content;
}

Value FightResetCallback(const Reply& reply) {
    if (!reply.ok()) return reply.content;
    store(OilfieldData.freeResetTimes, reply.content["freeTowerResetTimes"]);
    store(OilfieldData.currentFloor, reply.content["currentFloor"]);
    return reply.content;
}

Value BuyResetTimesCallback(const Reply& reply) {
    if (!reply.ok()) return reply.content;
    store(OilfieldData.freeResetTimes, reply.content["freeTowerResetTimes"]);
    store(OilfieldData.buyTowerResetTimes, reply.content["buyTowerResetTimes"]);
    Global::UIPushNotice("OILFIELD_TOWER_RESET_TIMES_CHANGE");
    return reply.content;
}

Value SweepCallback(const Reply& reply) {
    if (!reply.ok()) return reply.content;
    store(OilfieldData.currentFloor, reply.content["currentFloor"]);
    Global::UIPushNotice("OILFIELD_SWEEP_SUCCESS");
    return reply.content;
}

Value storeIdleSweep(const Reply& reply) {
    if (!reply.ok()) return reply.content;
    OilfieldData.towerGuajiStartTime = reply.content["towerGuajiStartTime"].toInt();
    OilfieldData.towerGuajiEndedTime = reply.content["towerGuajiEndedTime"].toInt();
    return reply.content;
}

Value GuajiGetRewardCallback(const Reply& reply) {
    if (reply.ok()) store(OilfieldData.currentFloor, reply.content["currentFloor"]);
    return storeIdleSweep(reply);
}

const MessageModule OilFieldProtocol{"OilField",
                                     {
                                         {.method = "FightBegin", .reply = FightBeginCallback},
                                         {.method = "FightReset", .reply = FightResetCallback},
                                         {.method = "BuyResetTimes", .reply = BuyResetTimesCallback},
                                         {.method = "Sweep", .reply = SweepCallback},
                                         {.method = "GuajiStart", .reply = storeIdleSweep},
                                         {.method = "GuajiStop", .reply = storeIdleSweep},
                                         {.method = "GuajiFinish", .reply = storeIdleSweep},
                                         {.method = "GuajiGetReward", .reply = GuajiGetRewardCallback},
                                         {.method = "Rank"},
                                     }};

} // namespace
} // namespace sortie
