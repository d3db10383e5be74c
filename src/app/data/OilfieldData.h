#pragma once

#include "engine/core/Value.h"

namespace sortie {

/// The player's climb of the oilfield tower.
struct OilfieldState {
    Int currentFloor = 0;       ///< The next floor to fight; one above the top once all are cleared.
    Int topFloor = 0;           ///< Every floor below it has been cleared at some time.
    Int freeResetTimes = 0;     ///< Left today.
    Int buyTowerResetTimes = 0; ///< Bought today.
    // The idle sweep, on the server clock; 0 while there is none.
    Int towerGuajiStartTime = 0;
    Int towerGuajiEndedTime = 0;
    Int myRank = 0; ///< 0 when not ranked.
    /// Records with flat keys ("player.name", "player.topFloor"...), best first.
    Value rankList = Value::list();
};
extern OilfieldState OilfieldData;

} // namespace sortie
