/*
 * Finds the cell that a placement filled and opens at most one popup for it, handing over the
 * plane's id and, for fetters, their ids as well.
 */
#include "app/view/Formation/PlacementNews.h"

#include "app/controller/PlaneController.h"
#include "app/manager/core/Dialogs.h"

namespace sortie {

void announcePlacement(const Value& placement) {
    const bool isHelper = placement["isHelper"] == true;
    const FormationCell& cell = FormationData.planesOn.at(placement["place"].toInt());
    // A helper goes straight to the fetters, whatever joint attacks its plane has.
    if (!isHelper && cell.onlineData().isPlane() && PlaneController::getComListNum(cell.localData) != 0)
        Dialogs::showDialog("FormationUnionAttack", {.param = {{"planeId", cell.id}}});
    else
        announceFetters(cell, isHelper);
}

void announceFetters(const FormationCell& cell, bool isHelper) {
    if (!cell) return;
    Value fetterIds = Value::list();
    for (const auto& [id, fetter] : PlaneController::getPlaneOpenFetters(cell.localData.id(), isHelper))
        fetterIds.push(id);
    // A plane that opens no fetters gets no popup, rather than an empty one.
    if (!fetterIds.empty())
        Dialogs::showDialog("FormationFettersShow", {.param = {{"planeId", cell.id}, {"fettersData", fetterIds}}});
}

} // namespace sortie
