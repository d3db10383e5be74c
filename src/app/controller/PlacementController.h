#pragma once

#include "app/data/BagData.h"
#include "app/data/FormationData.h"

/// What may go into a slot, and the layouts in which the formation is saved.
namespace sortie::PlacementController {

/// A whole formation, by unit id. A unit that it leaves out leaves the formation.
struct Lineup {
    std::map<Int, Int> onPlanes;       ///< Grid places, and helper places as negative numbers.
    std::map<Int, Int> hangerOnPlanes; ///< Hangar slots.

    /// As the owned units have it.
    static Lineup ofUnits();
    /// As the formation's cells have it, which a drag changes before the server hears of it.
    static Lineup ofCells();
    /// The content of `Plane_Place`.
    Value toValue() const;
};

/// A slot of the formation that is about to be filled.
struct Vacancy {
    Lineup others;       ///< Without the unit that makes way.
    Int place = 0;       ///< 0 when the grid has no room.
    Int hangerPlace = 0; ///< Of a fighter.

    Lineup filledWith(Int unitId) const;
};
/// Whoever holds the hangar slot hands over its grid place. What is not given is the first free one; none while six
/// units fly, the UAV among them.
Vacancy fighterVacancy(std::optional<Int> place, std::optional<Int> hangerPlace);
Vacancy helperVacancy(Int place);
/// The grid holds one UAV at most, so the present one makes way. A first UAV is a unit like a plane: it takes the
/// given place or the first free one, and none while six units fly.
Vacancy uavVacancy(std::optional<Int> place);

/// A plane or UAV on offer.
struct Candidate {
    Plane model;
    Row config;
    Int fetterNum = 0; ///< The fetters that it would complete.
};
using Candidates = std::vector<Candidate>;

// Each list has its best choice first.
Candidates fighterCandidates(Int place);
Candidates helperCandidates(Int place);
Candidates freeUAVs();
Candidates patrolCandidates();
Candidates tarmacCandidates();
std::vector<Equipment> freeEquipment(Int slotType);

} // namespace sortie::PlacementController
