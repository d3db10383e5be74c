#pragma once

#include "app/data/FormationData.h"

/// Which positions of the formation the player's level has opened, and what a UAV reaches from its cell.
namespace sortie::FormationController {

/// Fills `FormationData._plansOpen` from the level table.
void formatPlaneOpen();
/// Whether a k-th unit may fly, k from 1 to 6.
bool isOpenedPlaneOn(Int k);
bool isOpenedHelper(Int position);

/// Whether one more unit may join a layout.
struct Admission {
    bool isOpen = false;
    std::optional<Int> neededLv; ///< Absent when no level would help: the formation is full.
    explicit operator bool() const { return isOpen; }
};
/// `onPlanes` maps unit ids to places, as `Plane_Place` sends it.
Admission isOpenedPlane(const Value& onPlanes);
/// As `isOpenedPlane`, telling the player why not.
bool admitsOneMore(const Value& onPlanes);

/// The cells that one of a UAV row's buff texts reaches from a grid cell.
std::vector<Int> getBuffCells(std::string_view buff, Int cell);
/// By grid cell, the buff image to show: 0 on the UAV's own, then 1 to 3 for its big, middle and small buff.
std::map<Int, Int> getUavBuffReach(Int cell, Row uav);

/// The units at two places of the line, from 1, change places.
void swapMainPlaces(Int source, Int target);

} // namespace sortie::FormationController
