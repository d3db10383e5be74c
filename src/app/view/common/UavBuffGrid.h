#pragma once

#include "app/db/Row.h"

namespace sortie {

class Widget;

namespace FormationController {

/// Marks the cells that a UAV's buffs reach from its own. The grid holds "pnl_1" to "pnl_15", one for each cell.
void addUavBuffBg(Widget& grid, Int uavCell, Row uav);

} // namespace FormationController
} // namespace sortie
