#pragma once

#include "app/data/ReadRecords.h"

#include <array>

namespace sortie {

/// What the server keeps of one sub-mine.
struct SubMineState {
    bool isUnlocked = false;
    Int lv = 1;
    Int tempReward = 0; ///< The stock at `lastChangeTime`.
    Int lastChangeTime = 0;

    static SubMineState from(const Value& record);
};

/// All mines of one player.
struct Mines {
    /// By mine type, then by position from 1.
    std::map<Int, std::map<Int, SubMineState>> byType;

    static Mines from(const Value& record);
    /// A locked one where the server has named none.
    SubMineState at(Int type, Int position) const;
};

/// The player's mines.
struct MiningState {
    /// A request names a type as text, and all types as the number 0.
    static constexpr Int GOLD_MINE_TYPE = 1, OIL_MINE_TYPE = 2, SPY_MINE_TYPE = 3;
    /// The types that the game shows. The table has more.
    static constexpr std::array checkTbl{GOLD_MINE_TYPE, OIL_MINE_TYPE, SPY_MINE_TYPE};

    Mines miningData;
    /// By type and position: any stock at all lights the red dot. Set when a sub-mine is first listed, if it is
    /// unlocked then, and never again once cleared.
    std::map<Int, std::map<Int, bool>> hintTbl;
    Value miningFightRecords;
    Value fighterList;
};
extern MiningState MiningData;

} // namespace sortie
