/*
 * Keeps the player's resource-war counters by kind of stage and answers questions about them. The
 * server's records replace whole entries, and a stage id is first turned into its kind through the
 * table. Every lookup goes through getResourceData, which inserts a missing kind, so even reading
 * can make the map grow.
 */
#include "app/data/ResourceWarData.h"

#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Strings.h"

namespace sortie {

ResourceWarState ResourceWarData;

namespace {
const StateEntry entry{"ResourceWarData", ResourceWarData};
} // namespace

ResourceWarRecord ResourceWarState::initResourceWar(const Value& serverRecord) {
    return {.times = serverRecord["times"].toInt(),
            .reset = serverRecord["reset"].toInt(),
            .free = serverRecord["free"].toInt(),
            .highestId = serverRecord["highestId"].toInt()};
}

void ResourceWarState::initResourceWarList(const Value& recordsByKind) {
    for (const auto& [kind, record] : recordsByKind.entries()) resourceWars[kind.toInt()] = initResourceWar(record);
}

// An existing record is left as it is. The reference stays valid while other kinds are added,
// because a std::map does not move its entries.
const ResourceWarRecord& ResourceWarState::getResourceData(Int kind) {
    return resourceWars.try_emplace(kind, ResourceWarRecord{.free = FREE_TIMES}).first->second;
}

Int ResourceWarState::getFightTypeById(Int stageId) {
    return SQL::getResourceWar(stageId)["type"].toInt();
}

Int ResourceWarState::getHighestId(Int stageId) {
    return getResourceData(getFightTypeById(stageId)).highestId;
}

// The resets already bought are the index into the price list: with prices 10 and 20, none bought
// gives 10, one gives 20, and two give nullopt.
std::optional<Int> ResourceWarState::getCostByType(Int kind) {
    const auto prices = Strings::splitInts(SQL::getVip(PlayerData.vipLv)["buyResourceResetPrice"].toText());
    const Int bought = getResourceData(kind).reset;
    if (bought < 0 || bought >= std::ssize(prices)) return std::nullopt;
    return prices[bought];
}

} // namespace sortie
