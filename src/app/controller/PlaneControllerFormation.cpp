/*
 * Cells are filled from the units' `place` and `hangerPlace`, and the searches for a free slot
 * then read those cells. After units change, the cells have to be rebuilt before a search can see
 * it. `formatPlanesOn` rebuilds grid and hangar, `getPlaneHangerFighter` the hangar alone.
 */
#include "app/controller/PlaneController.h"

#include <algorithm>

// Deriving the formation's cells from the units.
namespace sortie::PlaneController {
namespace {

Plane firstWith(Int Plane::*field, Int position, const std::vector<Plane>& units) {
    const auto found = std::ranges::find(units, position, field);
    return found == units.end() ? Plane{} : *found;
}

void fill(FormationRows& rows, Int Plane::*field) {
    const auto fillRow = [&](std::vector<FormationCell>& cells, const std::vector<Plane>& units, Int sign) {
        for (Int k = 1; k <= std::ssize(cells); ++k) {
            // Places count from 1 and cells from 0, so helper place -3 fills the cell with index
            // 2. A place that nobody holds gets id 0, which clears what stood there.
            const Plane unit = firstWith(field, sign * k, units);
            cells[k - 1] = {unit.id, getUnitRow(unit.code)};
        }
    };
    // The hangar too draws on units with a grid or helper place, so a `hangerPlace` alone does not
    // fill a slot.
    fillRow(rows.main, getOnAbstractPlanes(), 1);
    fillRow(rows.helpers, getOnplanesYuanjun(), -1);
}

} // namespace

void formatPlanesOn() {
    fill(FormationData.planesOn, &Plane::place);
    getPlaneHangerFighter();
}

void getPlaneHangerFighter() {
    fill(FormationData.planesOnHanger, &Plane::hangerPlace);
}

Plane getPlaneDataByPosition(Int place, const std::vector<Plane>& units) {
    return firstWith(&Plane::place, place, units);
}

Plane getHangerPlaneDataByPosition(Int hangerPlace, const std::vector<Plane>& units) {
    return firstWith(&Plane::hangerPlace, hangerPlace, units);
}

std::optional<Int> selectEmptyPlanePlace() {
    // Free cells are offered in the order of `POS_SERIAL`.
    for (const Int cell : PlaneState::POS_SERIAL) {
        if (!FormationData.planesOn.at(cell)) return cell;
    }
    return std::nullopt;
}

std::optional<Int> selectEmptyHangerPlanePlace() {
    for (Int slot = 1; slot <= PlaneState::MAX_BATTLE_NUM; ++slot) {
        if (!FormationData.planesOnHanger.at(slot)) return slot;
    }
    return std::nullopt;
}

} // namespace sortie::PlaneController
