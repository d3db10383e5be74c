#pragma once

#include "engine/core/Value.h"

namespace sortie {

/// What the draw screens share: the free draws, the prices shown and the nation of the red-plane pool.
struct PlaneLotteryState {
    static constexpr Int TIME_INTERVAL_JUNIOR = 300; ///< Seconds between free junior draws.
    static constexpr Int MID_DIAMOND_ONE = 300;
    static constexpr Int TACTIC_DIAMOND_ONE = 50;
    static constexpr Int CHINA_CAMP = 1, AMERICA_CAMP = 2, SOVIET_RUSSIA = 3, WESTERN_EUROPE = 4;
    static constexpr Int JUNIOR_POOL = 1, SENIOR_POOL = 2, TACTIC_POOL = 3, UAV_POOL = 4;

    Int lastFreeJuniorDrawTime = 0; ///< 0 when there was none.
    Int leftFreeJuniorDrawTimes = 0;
    Int redPlaneNation = 0; ///< 0 until one is chosen.
    Int lastFreeSeniorDrawTime = 0;
    Int drawResearchValue = 0;
    Int totalMiddleDrawTimes = 0;
    Value seniorDrawBoxGift;
    Value planeList;
    /// A draw has brought something that the decomposition screen could take.
    bool _bIsOpenRedPoint = false;
};
extern PlaneLotteryState PlaneLotteryData;

} // namespace sortie
