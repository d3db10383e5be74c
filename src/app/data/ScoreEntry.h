#pragma once

#include "app/data/PlayerBrief.h"

namespace sortie {

/// A row of a ranking that goes by a score.
struct ScoreEntry {
    PlayerBrief player;
    Int score = 0;
    Int rank = 0; ///< 0 where the order of the list alone gives the place.

    static ScoreEntry from(const Value& record) {
        return {PlayerBrief::from(record), record["score"].toInt(), record["rank"].toInt()};
    }
};

} // namespace sortie
