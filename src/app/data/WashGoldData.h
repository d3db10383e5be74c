#pragma once

#include "app/db/Row.h"

#include <optional>

namespace sortie {

/// The gold-washing machine: a machine that fills a store with gold over time.
struct WashGoldState {
    Int curStoreGold = 0;
    Int lastOneKeyTime = 0; ///< When the store was last filled at once.
    Int machineLv = 0;      ///< 0 while there is no machine.
    Int storeLv = 0;

    // Loaded by `WashGoldController::refreshData`.
    const Table* machineDb = nullptr;
    const Table* storeDb = nullptr;
    std::optional<Row> machine; ///< Of `machineLv`: its `goldRate` is gold an hour.
    std::optional<Row> store;   ///< Of `storeLv`: its `maxStorage` is what the store holds.
    /// Whether the last fill was on today's date.
    std::optional<bool> isSameDay;
};
extern WashGoldState WashGoldData;

} // namespace sortie
