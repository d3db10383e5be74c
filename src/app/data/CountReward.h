#pragma once

#include "app/data/Goods.h"

#include <set>

namespace sortie {

class Table;

/// A reward for a number of fights or wins, in the mining war or the supply war.
struct CountReward {
    static constexpr Int FOR_WINS = 1, FOR_FIGHTS = 2;

    Int id = 0;
    Int type = 0;
    Int num = 0; ///< The count that it asks for.
    Goods reward;
    bool isComplete = false; ///< Reached and not yet claimed.
    bool isReceive = false;
};

/// The rows of such a reward table, with what the player has made of them.
struct CountRewards {
    /// The claimable first, then those still open, then the claimed; each group by id.
    std::vector<CountReward> rows;
    bool hasClaimable = false;

    static CountRewards list(const Table& table, Int wins, Int fights, const std::set<Int>& claimed);
    /// Reads the server's map of claimed rows, whose keys are their ids.
    static std::set<Int> readClaimed(const Value& claimed);

    /// By id.
    std::vector<CountReward> unclaimed() const;
};

} // namespace sortie
