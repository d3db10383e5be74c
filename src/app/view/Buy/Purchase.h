#pragma once

#include "app/controller/StoreController.h"

namespace sortie {

/// What "BuyEnsure" (goods) and "BuyTimes" (attempts) sell: `open("BuyEnsure", {.data = Purchase{row}})`.
struct Purchase {
    StoreRow itemModel;
    /// The exchange activity that the row belongs to.
    std::optional<Int> actId = {};
    /// How the request names that activity, when not by its number: a node below its show goes by its key in the tree.
    Value requestActId = {};
};

} // namespace sortie
