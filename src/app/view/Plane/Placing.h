#pragma once

namespace sortie {

struct Plane;

/// Opens the placement chooser for the place that a unit holds: on the grid, among the helpers or with its carrier.
/// Nothing happens for a unit that holds none.
void chooseReplacement(const Plane& unit);

} // namespace sortie
