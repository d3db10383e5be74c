#pragma once

#include "app/data/PlaneData.h"

namespace sortie {

/// Another player's units. Given as the `data` of "PlaneInfo", they are shown read-only in place of the player's own.
/// Its `param` is {planeId, isHelper} either way.
struct ViewedLineup {
    std::vector<Plane> units;
};

} // namespace sortie
