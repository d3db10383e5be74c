#pragma once

#include "app/data/Goods.h"

#include <map>

namespace sortie {

/// The expedition: a board game on a ring of spots.
struct ExpeditionState {
    static constexpr Int SPOT_COUNT = 18;
    static constexpr Int START_SPOT = 1;
    static constexpr Int LONGEST_MOVE = 6;

    // The `num` of `Expedition_Dice`. 1 to 6 is a wish card for that many spots.
    static constexpr Int DICE_STAY = 0;
    static constexpr Int DICE_ROLL = 7;

    // The `type` of a row of the board table.
    static constexpr Int SPOT_START = 0;
    static constexpr Int SPOT_PLAIN = 1;
    static constexpr Int SPOT_REWARD = 2;
    static constexpr Int SPOT_STORE = 3;

    /// The hub's red dot may show, until the board has been entered.
    bool RedPoint_Expedition = true;
    Int expeditionIdx = 0; ///< The spot under the pawn; 0 until the server has said.
    Int expeditionRefreshTimes = 0;
    /// The player's own ranking figures: `szNum`, and `hsNum`, the laps of this week.
    Value myInfo;
    /// Store code to the number of times it was bought.
    Value expeditionStore;
    /// The goods that lie on the reward spots.
    std::map<Int, Goods> expeditionPoint;
    /// The last reply of `Expedition_GetRank`, whole: `myRank`, `rankList`.
    Value rankInfo;
    /// The number last tapped for a wish card.
    Int chooseNum = 1;

    /// Replaces the goods of all spots by the server's map.
    void setExpeditionPoint(const Value& goodsBySpot);
};
extern ExpeditionState ExpeditionData;

} // namespace sortie
