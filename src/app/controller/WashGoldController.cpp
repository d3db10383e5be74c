/*
 * Keeps the gold machine's stock and tells the home screen when the store is full. refreshData
 * looks up the rows for the current machine and store levels, and refreshCurGold uses them to add
 * one second's output up to the store's limit. checkHomeWashGoldHint loads the rows if the
 * machine's is missing, then advances the stock before testing it. All of them share WashGoldData.
 */
#include "app/controller/WashGoldController.h"

#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/TaskCodeHelp.h"

#include <algorithm>

namespace sortie::WashGoldController {
namespace {

constexpr Int secondsPerHour = 3600;

// Turns a level without a row into an empty optional, which the callers test before reading
// columns.
std::optional<Row> levelRow(const Table& table, Int level) {
    const Row row = table.getDataById(level);
    return row ? std::optional<Row>(row) : std::nullopt;
}

} // namespace

// Needs to run again after a machine or store level changes, since the rows are looked up here and
// then kept.
void refreshData() {
    WashGoldData.machineDb = &SQL::getWashGoldMachine();
    WashGoldData.storeDb = &SQL::getWashGoldStore();
    WashGoldData.machine = levelRow(*WashGoldData.machineDb, WashGoldData.machineLv);
    WashGoldData.store = levelRow(*WashGoldData.storeDb, WashGoldData.storeLv);
    WashGoldData.isSameDay = TaskCodeHelp::isSameDay(WashGoldData.lastOneKeyTime, PlayerData.KAV_SERVER_TIME);
}

// Adds one second's output per call and measures no elapsed time, so the call rate sets the
// growth. An hourly rate of 7200 adds 2.
Int refreshCurGold() {
    // Without its rows the machine neither washes nor knows its store's room.
    if (!WashGoldData.machine || !WashGoldData.store) return WashGoldData.curStoreGold;
    const Int perSecond = floorDiv((*WashGoldData.machine)["goldRate"].toInt(), secondsPerHour);
    const Int room = (*WashGoldData.store)["maxStorage"].toInt();
    WashGoldData.curStoreGold = std::min(WashGoldData.curStoreGold + perSecond, room);
    return WashGoldData.curStoreGold;
}

bool checkHomeWashGoldHint() {
    // Level 0 gives no hint and leaves the stock untouched.
    if (WashGoldData.machineLv == 0) return false;
    if (!WashGoldData.machine) refreshData();
    refreshCurGold();
    // Equality is enough because refreshCurGold has just capped the stock at maxStorage.
    return WashGoldData.store && WashGoldData.curStoreGold == (*WashGoldData.store)["maxStorage"].toInt();
}

} // namespace sortie::WashGoldController
