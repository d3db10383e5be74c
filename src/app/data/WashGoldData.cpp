/*
 * Holds the gold-washing state and refills it from the player's record at the login step
 * `washGold`.
 */
#include "app/data/WashGoldData.h"

#include "app/data/LoginStep.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

WashGoldState WashGoldData;

namespace {

const StateEntry entry{"WashGoldData", WashGoldData};

void mapWashGold(const LoginReply& login) {
    const Value& record = login.player["washGoldData"];
    // Clearing everything also drops the table pointers, the rows and `isSameDay`, so
    // `refreshData` must load them again.
    WashGoldData = {};
    WashGoldData.curStoreGold = record["curStoreGold"].toInt();
    WashGoldData.lastOneKeyTime = record["lastOneKeyTime"].toInt();
    WashGoldData.machineLv = record["machineLv"].toInt();
    WashGoldData.storeLv = record["storeLv"].toInt();
}
const LoginStep step{LoginOrder::washGold, mapWashGold};

} // namespace
} // namespace sortie
