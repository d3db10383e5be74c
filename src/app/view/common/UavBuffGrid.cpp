/*
 * Looks up which cells the UAV's buffs reach, then visits all fifteen panels rather than just
 * those, so that a panel lit by an earlier call goes dark again.
 */
#include "app/view/common/UavBuffGrid.h"

#include "app/controller/FormationController.h"
#include "app/lib/Asset.h"
#include "engine/ui/Widget.h"

namespace sortie {

void FormationController::addUavBuffBg(Widget& grid, Int uavCell, Row uav) {
    constexpr Int gridCells = 15;
    const std::map<Int, Int> reach = getUavBuffReach(uavCell, uav);
    for (Int cell = 1; cell <= gridCells; ++cell) {
        Widget& panel = grid.widget("pnl_" + std::to_string(cell));
        const auto buff = reach.find(cell);
        panel.setVisible(buff != reach.end());
        // Visible here means that the cell was found, so the iterator may be followed.
        if (panel.visible()) panel.setBackground(Asset::getUAVBuffImg(buff->second));
    }
}

} // namespace sortie
