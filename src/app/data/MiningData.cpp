/*
 * Reads the player's mines from the login reply and answers look-ups in them. `Mines::from` files
 * each sub-mine by type and then by position, and `at` searches in the same order.
 */
#include "app/data/MiningData.h"

#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

MiningState MiningData;

namespace {

void mapMines(const LoginReply& login) {
    MiningData.miningData = Mines::from(login.player["miningData"]);
    MiningData.miningFightRecords = login.player["miningFightRecords"];
}

const StateEntry entry{"MiningData", MiningData};
const LoginStep step{LoginOrder::mines, mapMines};

} // namespace

SubMineState SubMineState::from(const Value& record) {
    return {isFlagSet(record["isUnlocked"]), record["lv"].toInt(1), record["tempReward"].toInt(),
            record["lastChangeTime"].toInt()};
}

Mines Mines::from(const Value& record) {
    Mines mines;
    for (const auto& [type, subMines] : record.entries())
        mines.byType[type.toInt()] = readByNumber<SubMineState>(subMines);
    return mines;
}

// Searches without `operator[]`, so that asking for a mine never adds one to the map. A missing
// type or position gives the defaults: locked, level 1, no stock.
SubMineState Mines::at(Int type, Int position) const {
    const auto subMines = byType.find(type);
    if (subMines == byType.end() || !subMines->second.contains(position)) return {};
    return subMines->second.at(position);
}

} // namespace sortie
