#pragma once

#include "engine/core/Value.h"

#include <map>

namespace sortie {

/// The tactic shop. The tactics themselves are in the bag.
struct TacticState {
    static constexpr Int REFRESH_RECOVERY_INTERVAL = 3600; ///< Seconds from one automatic reset to the next.
    static constexpr Int TACTIC_SHOP_TYPE = 3;
    static constexpr Int TACTIC_UPGRADE_COST_MAX = 0; ///< The upgrade cost that marks the top level.
    static constexpr Int BATTLE_SLOTS = 3;

    Int recoveryTime = 0; ///< Seconds until the next automatic reset.
    Int resetTime = 0;    ///< When the last one was.
    Int tacticShopRefreshTimes = 0;
    /// The goods as the server sends them, by position from 1.
    std::map<Int, Value> shopList;
};
extern TacticState TacticData;

} // namespace sortie
