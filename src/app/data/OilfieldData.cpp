/*
 * Copies the tower's numbers from the login reply into the shared state, but not the rank or the
 * rank list.
 */
#include "app/data/OilfieldData.h"

#include "app/data/LoginStep.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

OilfieldState OilfieldData;

namespace {

const StateEntry entry{"OilfieldData", OilfieldData};

void mapOilfield(const LoginReply& login) {
    const Value& player = login.player;
    OilfieldData.freeResetTimes = player["freeTowerResetTimes"].toInt();
    OilfieldData.buyTowerResetTimes = player["buyTowerResetTimes"].toInt();
    // A refresh brings only the two reset counts up to date. The floors and the idle sweep keep
    // the values they have.
    if (login.isRefresh) return;
    OilfieldData.currentFloor = player["currentFloor"].toInt();
    OilfieldData.topFloor = player["topFloor"].toInt();
    OilfieldData.towerGuajiStartTime = player["towerGuajiStartTime"].toInt();
    OilfieldData.towerGuajiEndedTime = player["towerGuajiEndedTime"].toInt();
}
const LoginStep step{LoginOrder::oilfield, mapOilfield};

} // namespace
} // namespace sortie
