#include "app/data/MiningData.h"
#include "app/db/SQL.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"

// The mines.
namespace sortie::sandbox {
namespace {

/// The first three sub-mines of a type open by level; the others cost diamonds.
constexpr Int subMinesByLevel = 3;
constexpr Int veteranMineLevel = 5;
constexpr Int hoursProduced = 6;

void create(Call& call) {
    for (const Int type : MiningState::checkTbl) {
        for (const Row row : SQL::getMining(type)) {
            const Value locked{{"isUnlocked", 0}, {"lv", 1}, {"tempReward", 0}, {"lastChangeTime", call.now}};
            call.player.edit("miningData").edit(type).set(row["subType"].toInt(), locked);
        }
    }
    call.player.set("miningFightRecords", Value::list());
}

void openMines(Call& call, Int level) {
    const Value working{
        {"isUnlocked", 1}, {"lv", level}, {"lastChangeTime", call.now - hoursProduced * Time::msPerHour}};
    for (const Int type : MiningState::checkTbl)
        for (Int position = 1; position <= subMinesByLevel; ++position)
            call.player.edit("miningData").edit(type).edit(position).merge(working);
}

const Feature feature{"Mining",
                      {},
                      {.create = create,
                       .veteran = [](Call& call) { openMines(call, veteranMineLevel); },
                       .rival = [](Call& call) { openMines(call, call.random.between(1, veteranMineLevel)); }}};

} // namespace
} // namespace sortie::sandbox
