#pragma once

#include "engine/core/Value.h"

namespace sortie {

/// The gold mine: a machine that fills a store with gold over time.
struct WashGoldState {
    Int curStoreGold = 0;
    Int lastOneKeyTime = 0; ///< When the store was last filled at once.
    Int machineLv = 0;      ///< 0 while there is no machine.
    Int storeLv = 0;
};
extern WashGoldState WashGoldData;

} // namespace sortie
