#pragma once

#include "app/data/FormationData.h"

namespace sortie {

/// A copy of the player's formation or of somebody else's, for drawing. An empty record is an empty position.
struct ShownFormation {
    std::vector<Plane> main;    ///< By grid place, less one.
    std::vector<Plane> helpers; ///< By helper slot, less one.

    /// As the cells have it, with a drag that is not yet saved.
    static ShownFormation own();
    /// From a reply with `fighterPlanes` and `fighterHelpPlanes`, or the player's own without one.
    static ShownFormation of(const Value& reply);

    /// The planes of the grid, the main plane first.
    std::vector<Plane> inHangarOrder() const;
    /// Whether all the partners that a plane has in one of its fetters fly or help.
    bool completes(Row fetter, Int ownCode) const;
};

} // namespace sortie
