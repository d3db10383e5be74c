/*
 * Defines the shared besiege state, registers it and its attack count, and answers who found an
 * enemy and which unit stands where.
 */
#include "app/data/BesiegeData.h"

#include "app/data/Currencies.h"
#include "app/data/PlayerData.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

BesiegeState BesiegeData;

namespace {
const StateEntry entry{"BesiegeData", BesiegeData};
const CurrencyHolder attacks{"besiegeEnemyTimes", BesiegeData.besiegeEnemyTimes};
} // namespace

bool BesiegeEntry::isOwn() const {
    return fromUid == PlayerData.uid;
}

Row BesiegeTeam::unitAt(Int place) const {
    for (const Row unit : units)
        if (unit["place"] == place) return unit;
    // An empty row marks a free place.
    return {};
}

} // namespace sortie
