#pragma once

#include "app/battleX/Report.h"
#include "app/db/Row.h"

#include <array>

namespace sortie {

/// How much each unit of a finished battle dealt and healed. The screen "BattleOfflineReport" shows it.
struct BattleStatistics {
    struct Entry {
        Int harm = 0, heal = 0;
        /// Its plane, UAV or monster row; none for a unit that the tables don't know.
        Row config;
        Int unicode = 0;
        /// 1 is the main plane.
        Int type = 0;
        Int planeType = 0;
    };

    /// Reads the enemy's codes by the enemy type of the latest battle.
    static BattleStatistics refreshData(const battle::Report& report);

    /// The player's side and the enemy's, each in the order of `unicode`.
    std::array<std::vector<Entry>, 2> tongjiDatas;
    /// The largest `harm` or `heal` of any unit.
    Int highestHarm = 0;
};

namespace WinController {
/// The row of the unit that dealt or healed the most, the player's among equals; none without units.
Row calcPlaneMvp(const battle::Report& report);
} // namespace WinController

} // namespace sortie
