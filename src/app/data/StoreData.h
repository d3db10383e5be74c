#pragma once

#include "app/data/Goods.h"
#include "engine/core/Value.h"

#include <vector>

namespace sortie {

/// What the player has bought in the stores.
struct StoreState {
    // The tabs of the normal store.
    static constexpr Int ITEM_LOCATION_TOOL = 1;
    static constexpr Int ITEM_LOCATION_ARM = 2;
    static constexpr Int ITEM_LOCATION_VIP = 3;
    static constexpr Int ITEM_LOCATION_WEEK = 4;

    Value storeBuyTimes;         ///< Row code to the purchases made today.
    std::vector<Int> vipGiftBuy; ///< The row codes of the VIP gifts bought.
    Value weekGiftBuy;           ///< Keyed by the row code of each weekly gift bought this week.
};
extern StoreState StoreData;

} // namespace sortie
