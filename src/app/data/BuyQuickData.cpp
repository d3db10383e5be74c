/*
 * Holds the purchase counters and refills those for oil and energy from the player record in a
 * login step, on refresh logins too.
 */
#include "app/data/BuyQuickData.h"

#include "app/data/LoginStep.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

BuyQuickState BuyQuickData;

namespace {

const StateEntry entry{"BuyQuickData", BuyQuickData};

void mapQuickBuys(const LoginReply& login) {
    BuyQuickData.buyOilTimes = login.player["buyOilTimes"].toInt();
    BuyQuickData.buySpyTimes = login.player["buyArenaFightTimes"].toInt();
}
const LoginStep step{LoginOrder::quickBuys, mapQuickBuys};

} // namespace
} // namespace sortie
