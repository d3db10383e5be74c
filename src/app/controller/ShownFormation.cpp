/*
 * Brings the player's own cells and another player's reply into one layout, a list for the grid
 * and a list for the helpers. Drawing and the fetter check then work on either without knowing the
 * source.
 */
#include "app/controller/ShownFormation.h"

#include "app/controller/PlaneController.h"

#include <algorithm>

namespace sortie {
namespace {

std::vector<Plane> unitsIn(const std::vector<FormationCell>& cells) {
    std::vector<Plane> units;
    for (const FormationCell& cell : cells) units.push_back(cell.onlineData());
    return units;
}

/// The records at the places `step`, twice `step` and so on.
std::vector<Plane> byPlace(const Value& records, Int count, Int step) {
    // Records may come in any order, so each place is looked up. Step 1 asks for places 1, 2, 3
    // and step -1 for -1, -2, -3, the helpers' places. The result has `count` entries, with place
    // k at index k - 1.
    std::vector<Plane> units, placed;
    for (const Value& record : records) units.push_back(Plane::from(record));
    for (Int k = 1; k <= count; ++k) placed.push_back(PlaneController::getPlaneDataByPosition(k * step, units));
    return placed;
}

} // namespace

ShownFormation ShownFormation::own() {
    return {unitsIn(FormationData.planesOn.main), unitsIn(FormationData.planesOn.helpers)};
}

ShownFormation ShownFormation::of(const Value& reply) {
    if (reply.isAbsent()) return own();
    return {byPlace(reply["fighterPlanes"], FormationState::GRID_CELLS, 1),
            byPlace(reply["fighterHelpPlanes"], FormationState::MAX_PLACE, -1)};
}

std::vector<Plane> ShownFormation::inHangarOrder() const {
    std::vector<Plane> planes;
    for (Int slot = 1; slot <= FormationState::MAX_PLACE; ++slot) {
        // Empty slots are left out, so an index in the result is not a slot number.
        if (const Plane plane = PlaneController::getHangerPlaneDataByPosition(slot, main)) planes.push_back(plane);
    }
    return planes;
}

bool ShownFormation::completes(Row fetter, Int ownCode) const {
    // A partner counts in either list, and an empty partner list passes.
    const auto partners = PlaneController::resetFettersData(ownCode, PlaneController::getFetterMembers(fetter));
    return std::ranges::all_of(partners, [this](Int code) {
        return std::ranges::count(main, code, &Plane::code) + std::ranges::count(helpers, code, &Plane::code) > 0;
    });
}

} // namespace sortie
