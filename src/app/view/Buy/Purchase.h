#pragma once

#include "app/controller/StoreController.h"

namespace sortie {

/// What "BuyEnsure" (goods) and "BuyTimes" (attempts) sell: `open("BuyEnsure", {.data = Purchase{row}})`.
struct Purchase {
    StoreRow itemModel;
    /// The exchange activity that the row belongs to.
    std::optional<Int> actId = {};
};

} // namespace sortie
