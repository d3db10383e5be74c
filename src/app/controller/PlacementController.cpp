/*
 * Plans changes to the formation and ranks the units or equipment that could fill a slot, without
 * altering the placed units themselves. A vacancy starts from a `Lineup` copied from `PlaneData`,
 * removes whoever holds the slot, and notes the places a newcomer would get; `filledWith` then
 * yields the complete line-up. The candidate functions filter the owned units and sort the best
 * first. In all of this a place of 0 means not placed, positive places are on the grid and helpers
 * have negative ones.
 */
#include "app/controller/PlacementController.h"

#include "app/controller/PlaneController.h"
#include "app/db/SQL.h"

#include <algorithm>

namespace sortie::PlacementController {
namespace {

constexpr Int lowestGradeOnBaseDuty = ITEM_QUALITY::BLUE;

Value byId(const std::map<Int, Int>& places) {
    Value map = Value::map();
    for (const auto& [id, place] : places) map.set(id, place);
    return map;
}

// Positions run from minus the number of helpers up to the number of main cells, and empty cells
// are skipped.
std::map<Int, Int> positionsIn(const FormationRows& rows) {
    std::map<Int, Int> positions;
    for (Int position = -std::ssize(rows.helpers); position <= std::ssize(rows.main); ++position) {
        if (const FormationCell& cell = rows.at(position)) positions[cell.id] = position;
    }
    return positions;
}

/// Takes the placed unit that passes the test out of a line-up, and returns the place that it had.
std::optional<Int> makeWay(Lineup& lineup, const auto& isLeaving) {
    // Only the copied line-up loses the unit; `PlaneData` stays as it is. The search ends at the
    // first match, and gives nothing when no placed unit passes.
    for (const auto& [id, unit] : PlaneData.planes) {
        if (unit.place == 0 || !isLeaving(unit)) continue;
        lineup.onPlanes.erase(id);
        lineup.hangerOnPlanes.erase(id);
        return unit.place;
    }
    return std::nullopt;
}

/// The grid place of a unit that joins the others, 0 when the grid has no room for it: the UAV counts as a unit.
Int placeBeside(const Lineup& others, std::optional<Int> place) {
    // Counts positive places only, so helpers do not use up the grid. A unit being replaced has to
    // be out of `others` beforehand, or a full grid would refuse its successor.
    const auto onGrid = std::ranges::count_if(others.onPlanes, [](const auto& entry) { return entry.second > 0; });
    if (onGrid >= FormationState::MAX_PLACE) return 0;
    return place.value_or(PlaneController::selectEmptyPlanePlace().value_or(0));
}

Candidates unitsWhere(const auto& isOffered) {
    // Units without a configuration row are left out, because the ranking reads their grade from
    // it.
    Candidates candidates;
    for (const auto& [id, unit] : PlaneData.planes) {
        const Row row = PlaneController::getUnitRow(unit.code);
        if (row && isOffered(unit)) candidates.push_back({unit, row});
    }
    return candidates;
}

/// Highest first. The code and then the id break a tie.
Candidates rankedBy(Candidates candidates, const auto& merit) {
    std::ranges::sort(candidates, std::greater(), [&](const Candidate& entry) {
        // Ids differ between units, so the order is the same each time even when merit and code
        // are equal.
        return std::tuple(merit(entry), entry.model.code, entry.model.id);
    });
    return candidates;
}

Int gradeOf(const Candidate& entry) {
    return entry.config["grade"].toInt();
}

Candidates bench(bool isHelper, Int place) {
    // Besides being unplaced itself, a plane must not share its code with one that is in place, so
    // a second copy of a fielded plane is not offered.
    Candidates planes = unitsWhere(
        [](const Plane& unit) { return unit.isPlane() && unit.place == 0 && !PlaneController::isInPlace(unit.code); });
    for (Candidate& entry : planes)
        entry.fetterNum = std::ssize(PlaneController::getPlaneOpenFetters(entry.model.code, isHelper, place));
    return planes;
}

Candidates forBaseDuty(const auto& isFree) {
    Candidates planes = unitsWhere([&](const Plane& unit) { return unit.isPlane() && isFree(unit); });
    std::erase_if(planes, [](const Candidate& entry) { return gradeOf(entry) < lowestGradeOnBaseDuty; });
    return rankedBy(planes, [](const Candidate& entry) { return std::pair(gradeOf(entry), entry.model.lv); });
}

} // namespace

Lineup Lineup::ofUnits() {
    Lineup lineup;
    // Helpers enter `onPlanes` with their negative places, but only planes on the grid get a
    // hanger entry; a UAV has none.
    for (const auto& [id, unit] : PlaneData.planes) {
        if (unit.place != 0) lineup.onPlanes[id] = unit.place;
        if (unit.place > 0 && unit.isPlane()) lineup.hangerOnPlanes[id] = unit.hangerPlace;
    }
    return lineup;
}

Lineup Lineup::ofCells() {
    return {positionsIn(FormationData.planesOn), positionsIn(FormationData.planesOnHanger)};
}

Value Lineup::toValue() const {
    return {{"onPlanes", byId(onPlanes)}, {"hangerOnPlanes", byId(hangerOnPlanes)}};
}

Lineup Vacancy::filledWith(Int unitId) const {
    Lineup lineup = others;
    lineup.onPlanes[unitId] = place;
    // A hanger place of 0 means that the newcomer needs no hanger entry, as for helpers and UAVs.
    if (hangerPlace != 0) lineup.hangerOnPlanes[unitId] = hangerPlace;
    return lineup;
}

Vacancy fighterVacancy(std::optional<Int> place, std::optional<Int> hangerPlace) {
    Vacancy vacancy{Lineup::ofUnits()};
    if (!hangerPlace) hangerPlace = PlaneController::selectEmptyHangerPlanePlace();
    // Without a free hanger place the vacancy keeps its default places, and the line-up is
    // unchanged.
    if (!hangerPlace) return vacancy;
    const auto handedOver =
        makeWay(vacancy.others, [&](const Plane& unit) { return unit.isPlane() && unit.hangerPlace == hangerPlace; });
    // The plane that leaves the hanger place passes on its grid place, which takes precedence over
    // the requested one: if it stood at 3, the newcomer gets 3 whatever `place` says. Only an
    // unoccupied hanger place leads to the search for room on the grid.
    vacancy.place = handedOver.value_or(placeBeside(vacancy.others, place));
    vacancy.hangerPlace = *hangerPlace;
    return vacancy;
}

Vacancy helperVacancy(Int place) {
    Vacancy vacancy{Lineup::ofUnits(), place};
    makeWay(vacancy.others, [&](const Plane& unit) { return unit.place == place; });
    return vacancy;
}

Vacancy uavVacancy(std::optional<Int> place) {
    Vacancy vacancy{Lineup::ofUnits()};
    const auto handedOver = makeWay(vacancy.others, [](const Plane& unit) { return unit.isUAV(); });
    // Here the requested place comes before the one handed over, unlike for fighters. Replacing a
    // UAV skips the check for room, because the number of units on the grid does not grow.
    vacancy.place = handedOver ? place.value_or(*handedOver) : placeBeside(vacancy.others, place);
    return vacancy;
}

// Grade counts before open fetters here, while for helpers the fetters come first.
Candidates fighterCandidates(Int place) {
    return rankedBy(bench(false, place),
                    [](const Candidate& entry) { return std::tuple(gradeOf(entry), entry.fetterNum, entry.model.lv); });
}

Candidates helperCandidates(Int place) {
    return rankedBy(bench(true, place), [](const Candidate& entry) {
        return std::tuple(entry.fetterNum, gradeOf(entry), entry.model.force);
    });
}

Candidates freeUAVs() {
    // A UAV has to be both unplaced and without a `planeId` to be offered.
    return rankedBy(unitsWhere([](const Plane& unit) { return unit.isUAV() && unit.place == 0 && unit.planeId == 0; }),
                    [](const Candidate& entry) { return std::pair(gradeOf(entry), entry.model.force); });
}

Candidates patrolCandidates() {
    return forBaseDuty([](const Plane& plane) { return !PlaneController::isPatrolPlane(plane.id, plane.code); });
}

Candidates tarmacCandidates() {
    return forBaseDuty([](const Plane& plane) { return PlaneController::canPlanePlaceTarmac(plane.id); });
}

std::vector<Equipment> freeEquipment(Int slotType) {
    std::vector<Equipment> pieces;
    for (const auto& [id, piece] : BagData.equipments) {
        const Row row = SQL::getEquip(piece.code);
        // Pieces that are unknown to the table, already fitted or of another slot type are passed
        // over.
        if (row && piece.place == 0 && row["type"] == slotType) pieces.push_back(piece);
    }
    // Grade decides first, then level, then `transformLv`. Pieces equal in all three keep their
    // order from the bag.
    std::ranges::stable_sort(pieces, std::greater(), [](const Equipment& piece) {
        return std::tuple(SQL::getEquip(piece.code)["grade"].toInt(), piece.lv, piece.transformLv);
    });
    return pieces;
}

} // namespace sortie::PlacementController
