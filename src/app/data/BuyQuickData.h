#pragma once

#include "engine/core/Value.h"

namespace sortie {

/// How often oil and energy were bought today. The gold purchases are `buyGoldTimes` of the raw player record.
struct BuyQuickState {
    Int buyOilTimes = 0;
    Int buySpyTimes = 0;
    Int buyBesiegeTimes = 0;
};
extern BuyQuickState BuyQuickData;

} // namespace sortie
