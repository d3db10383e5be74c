#pragma once

#include "app/controller/MaterialQuote.h"
#include "app/data/BagData.h"

namespace sortie {

/// What "EquipQuickBuy" is opened with: a piece, and the price of what its next reform lacks.
struct QuickBuyOrder {
    Equipment equipData;
    MaterialQuote quote;
};

} // namespace sortie
