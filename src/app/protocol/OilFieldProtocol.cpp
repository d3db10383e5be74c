/*
 * Keeps floors, reset counts and idle sweep times in OilfieldData current from OilField replies.
 * Counters go through store, which offers the old value as a fallback, while the sweep times are
 * overwritten. Callbacks that push a notice do so after storing, so its receivers read the new
 * state.
 */
#include "app/data/OilfieldData.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"

namespace sortie {
namespace {

// The field's own value is the fallback: a topFloor of 12 stays 12 when the reply has no number
// for it.
void store(Int& field, const Value& value) {
    field = value.toInt(field);
}

void FightBeginCallback(const Value& content) {
    store(OilfieldData.topFloor, content["topFloor"]);
    store(OilfieldData.currentFloor, content["currentFloor"]);
    Global::UIPushNotice(Notice::OILFIELD_FIGHTEND, content);
}

void FightResetCallback(const Value& content) {
    // The reply and the local state name this count differently.
    store(OilfieldData.freeResetTimes, content["freeTowerResetTimes"]);
    store(OilfieldData.currentFloor, content["currentFloor"]);
}

void BuyResetTimesCallback(const Value& content) {
    store(OilfieldData.freeResetTimes, content["freeTowerResetTimes"]);
    store(OilfieldData.buyTowerResetTimes, content["buyTowerResetTimes"]);
    Global::UIPushNotice(Notice::OILFIELD_TOWER_RESET_TIMES_CHANGE);
}

void SweepCallback(const Value& content) {
    store(OilfieldData.currentFloor, content["currentFloor"]);
    Global::UIPushNotice(Notice::OILFIELD_SWEEP_SUCCESS);
}

// No fallback is given here, so the old times are not kept: start, stop, finish and reward replies
// each replace both.
void storeIdleSweep(const Value& content) {
    OilfieldData.towerGuajiStartTime = content["towerGuajiStartTime"].toInt();
    OilfieldData.towerGuajiEndedTime = content["towerGuajiEndedTime"].toInt();
}

void GuajiGetRewardCallback(const Value& content) {
    store(OilfieldData.currentFloor, content["currentFloor"]);
    storeIdleSweep(content);
}

const MessageModule OilFieldProtocol{
    "OilField",
    {
        {.method = "FightBegin", .reply = onSuccess(FightBeginCallback)},
        {.method = "FightReset", .reply = onSuccess(FightResetCallback)},
        {.method = "BuyResetTimes", .reply = onSuccess(BuyResetTimesCallback), .keepsRedDots = true},
        {.method = "Sweep", .reply = onSuccess(SweepCallback)},
        {.method = "GuajiStart", .reply = onSuccess(storeIdleSweep)},
        {.method = "GuajiStop", .reply = onSuccess(storeIdleSweep)},
        {.method = "GuajiFinish", .reply = onSuccess(storeIdleSweep)},
        {.method = "GuajiGetReward", .reply = onSuccess(GuajiGetRewardCallback)},
        {.method = "Rank", .onlyReads = true},
    }};

} // namespace
} // namespace sortie
