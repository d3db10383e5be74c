#pragma once

#include "app/data/Codes.h"
#include "app/data/ErrorCodes.h"
#include "engine/core/Value.h"

#include <array>

namespace sortie {

/// Somebody who holds the fragment that the player is after.
struct RaidOpponent {
    Value uid;        ///< As it came, to be sent back as `fid`.
    std::string name; ///< Decoded.
    Int force = 0;
    Int rate = 0; ///< The chance of winning the fragment: a `ROB_DROP_..._RATE`.
    bool isRobot = false;
    /// Records of `code`, `lv`, `star`, `reformLv` and `hangerPlace`.
    Value planes;

    /// Nothing for an empty record.
    static std::optional<RaidOpponent> from(const Value& record);
};

/// Raids for equipment fragments.
struct RaiderState {
    static constexpr Int ROB_DROP_LOW_RATE = 10;
    static constexpr Int ROB_DROP_MID_RATE = 30;
    static constexpr Int ROB_DROP_BETTER_RATE = 50;
    static constexpr Int ROB_DROP_HIGH_RATE = 70;
    static constexpr Int ROB_LACK_ENERGY = ErrorCode::ROB_LACK_ENERGY;
    static constexpr Int ROB_SWEEP_TIMES_MAX = 5;
    static constexpr Int ROB_ENERGY_COST = 2;
    static constexpr Int TYPE_ARTILLERY = EQUIP_TYPE::HK;
    static constexpr Int TYPE_RADAR = EQUIP_TYPE::XK;
    static constexpr Int TYPE_MATERIAL = EQUIP_TYPE::HK_XK_PJ;
    /// The fragments whose parts are listed even when the player owns none of them.
    static constexpr std::array<Int, 4> CONSTANT_ITEM_LIST{151163011, 151163021, 151173011, 151173021};

    // The opponents of the last search.
    std::optional<RaidOpponent> lowFighter, midFighter, highFighter;
};
extern RaiderState RaiderData;

} // namespace sortie
