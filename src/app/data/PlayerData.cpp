/*
 * Defines the shared player and science states, registers them, and ties currency names to the
 * members that hold the amounts. The science record is filled by a login step.
 */
#include "app/data/PlayerData.h"

#include "app/data/Currencies.h"
#include "app/data/LoginStep.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

PlayerState PlayerData;
ScienceState ScienceData;

bool isFlagSet(const Value& flag) {
    // Any number other than 0 counts as yes.
    return flag.isBool() ? flag.toBool() : flag.toInt() != 0;
}

namespace {

const StateEntry playerEntry{"PlayerData", PlayerData};
const StateEntry scienceEntry{"ScienceData", ScienceData};

const CurrencyHolder holders[] = {
    {"diamond", PlayerData.diamond},
    {"gold", PlayerData.gold},
    {"exploit", PlayerData.exploit},
    {"techPoint", PlayerData.techPoint},
    {"oil", PlayerData.oil},
    {"energy", PlayerData.energy},
    {"vipScore", PlayerData.vipScore},
    {"rechargeScore", PlayerData.rechargeScore},
    {"festivalCoin", PlayerData.festivalCoin},
};

void mapScience(const LoginReply& login) {
    // A refresh leaves the science record as the login set it.
    if (!login.isRefresh) ScienceData.science = login.player["science"];
}
const LoginStep scienceStep{LoginOrder::science, mapScience};

} // namespace
} // namespace sortie
