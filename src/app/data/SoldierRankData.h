#pragma once

#include "app/db/Row.h"

namespace sortie {

/// The medals that the player has activated, and the campaign stars that pay for them.
struct SoldierRankState {
    Int militaryUpgradeTimes = 0; ///< Medals are activated in id order, so this is also the id of the last one.
    Value military;               ///< Medal id to 1 once activated.
    Int whiteStars = 0;
    Int goldenStars = 0;
    Int militaryStage = 0;

    /// The row of the next medal, or of the last one once all are active.
    Row getStarNum() const;
};
extern SoldierRankState SoldierRankData;

} // namespace sortie
