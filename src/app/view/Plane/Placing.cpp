/*
 * Works out which place a unit holds and opens the chooser for it. The sign of place is tested
 * first, and only a unit whose place is 0 is looked for among its carrier's UAV helpers.
 */
#include "app/view/Plane/Placing.h"

#include "app/data/PlaneData.h"
#include "app/manager/core/Dialogs.h"

namespace sortie {
namespace {

Value placeOf(const Plane& unit) {
    if (unit.place < 0) return {{"type", "Formation"}, {"subtype", "helper"}, {"place", unit.place}};
    if (unit.place > 0 && unit.isUAV())
        return {{"type", "Formation"}, {"subtype", "uavFighter"}, {"place", unit.place}};
    // Other units are named by their hangerPlace, unlike the UAVs above, which go by place.
    if (unit.place > 0) return {{"type", "Formation"}, {"subtype", "fighter"}, {"hangerPlace", unit.hangerPlace}};
    for (const auto& [position, uavId] : PlaneData.find(unit.planeId).uavHelper)
        if (uavId == unit.id) return {{"type", "UAVHelper"}, {"planeId", unit.planeId}, {"pos", position}};
    return {};
}

} // namespace

void chooseReplacement(const Plane& unit) {
    const Value place = placeOf(unit);
    if (!place.isAbsent()) Dialogs::showDialog("PlaneCross", {.param = place});
}

} // namespace sortie
