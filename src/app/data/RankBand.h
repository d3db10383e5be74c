#pragma once

#include "app/data/Goods.h"

namespace sortie {

class Table;

/// A run of places in a ranking that all earn the same reward.
struct RankBand {
    Int id = 0;
    Int top = 0; ///< The best place, and so the smaller number.
    Int low = 0; ///< The worst place.
    std::vector<Goods> reward;

    /// The bands of a table with the columns `top`, `low` and `reward` (goods triples), the best first.
    static std::vector<RankBand> readAll(const Table& table);

    bool holds(Int rank) const { return top <= rank && rank <= low; }
};

} // namespace sortie
