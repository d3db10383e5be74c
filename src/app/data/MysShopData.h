#pragma once

#include "engine/core/Value.h"

#include <map>

namespace sortie {

/// One thing that the mystery shop has dealt; it can be bought once.
struct MysShopOffer {
    Int code = 0;
    Int type = 0;
    Int num = 0;
    bool isBought = false;
    bool isOnPF = false; ///< Plane fragments, priced in diamonds by their grade.

    static MysShopOffer from(const Value& record);
};

/// The mystery shop as the server last described it.
struct MysShopState {
    static constexpr Int MYSSHOP_SHOP_TYPE = 1;
    static constexpr Int REFRESH_FREE_TIMES = 10;          ///< The most that can be held.
    static constexpr Int REFRESH_RECOVERY_INTERVAL = 7200; ///< Seconds until one comes back.

    std::map<Int, MysShopOffer> mysShopItemList; ///< By position, from 1.
    Int magicShopFreeRefreshTimes = 0;
    Int magicShopCurrentRefreshTimes = 0; ///< Paid refreshes so far.
    Int magicShopLastRefreshTime = 0;
    Int magicShopRequestTime = 0;
    Int magicShopRecoveryFullTime = 0; ///< Anchors the cycle of free refreshes.
    Int recoveryTime = 0;              ///< Seconds on the page's countdown; 0 has it worked out anew.
    bool hasAskedForDiamonds = false;  ///< Only the first refresh for diamonds needs a confirmation.
};
extern MysShopState MysShopData;

} // namespace sortie
