/*
 * Two sources answer these questions. Counts and lists of units come from the records in
 * `PlaneData`, while questions about codes in the formation read the cells of `FormationData`. The
 * two can differ while a drag has changed the cells and the server has not yet answered. The sign
 * of `place` sorts the units: above 0 is the main grid, below 0 the helpers, and 0 is unplaced.
 */
#include "app/controller/PlaneController.h"

#include "app/controller/EquipController.h"
#include "app/data/MilitaryBaseData.h"
#include "engine/core/Strings.h"

#include <algorithm>

// The read-only questions about the owned units.
namespace sortie::PlaneController {
namespace {

std::vector<Plane> unitsWhere(bool (*matches)(const Plane&), Int atMost = MAX_INT) {
    std::vector<Plane> units;
    for (const auto& [id, unit] : PlaneData.planes) {
        if (matches(unit) && std::ssize(units) < atMost) units.push_back(unit);
    }
    return units;
}

Int countWhere(const auto& matches) {
    return std::ranges::count_if(PlaneData.planes, [&](const auto& entry) { return matches(entry.second); });
}

bool flies(const Plane& unit) {
    return unit.place > 0;
}

bool helps(const Plane& unit) {
    return unit.place < 0;
}

bool holdsCode(const std::vector<FormationCell>& cells, Int code) {
    // An empty cell is skipped before the codes are compared, so that code 0 does not match it.
    return std::ranges::any_of(cells, [&](const FormationCell& cell) { return cell && cell.localData.id() == code; });
}

bool contains(const std::vector<Int>& ids, Int id) {
    return std::ranges::find(ids, id) != ids.end();
}

bool isOnBaseDuty(Int id) {
    return MilitaryBaseData.battlePlanes.contains(id) || contains(MilitaryBaseData.militaryBaseTarmacPlanes, id);
}

} // namespace

Int getPlaneInTeamNum() {
    // Counts a UAV in the grid as well, unlike `getOnPlanes`.
    return countWhere(flies);
}

Int getReinInTeamNum() {
    return countWhere(helps);
}

std::set<Int> getPositionList() {
    std::set<Int> cells;
    for (const Plane& unit : getOnAbstractPlanes()) cells.insert(unit.place);
    return cells;
}

bool isHadOnlyOnePlane() {
    return getPlaneInTeamNum() == 1;
}

std::vector<Plane> getOnPlanes() {
    return unitsWhere([](const Plane& unit) { return flies(unit) && unit.isPlane(); }, PlaneState::MAX_BATTLE_NUM);
}

std::vector<Plane> getOnAbstractPlanes() {
    return unitsWhere(flies);
}

std::vector<Plane> getOnplanesYuanjun() {
    return unitsWhere(helps, FormationState::MAX_PLACE);
}

WornPieces getEquipsOnPlanes() {
    WornPieces worn;
    for (const Plane& plane : getOnPlanes()) {
        ++worn.planeCount;
        for (const auto& [slotType, id] : plane.equip) {
            // A worn id that has no record is left out of both lists, though its plane still
            // counts.
            if (const Equipment* piece = EquipController::getEquipInfoById(id))
                (slotType < EQUIP_TYPE::HK ? worn.equipment : worn.parts).push_back(*piece);
        }
    }
    return worn;
}

std::vector<Int> getPlaneInTeamCode() {
    std::vector<Int> codes;
    for (const FormationCell& cell : FormationData.planesOn.main) {
        if (cell) codes.push_back(cell.localData.id());
    }
    return codes;
}

bool isAllCodeInOnPlaceTeam(const std::vector<Int>& codes) {
    // True for an empty list, so a caller to whom that matters has to test for it first, as
    // `getComListNum` does.
    return std::ranges::all_of(codes, [](Int code) { return isPlaneOn(code); });
}

bool isPlaneOn(Int code) {
    return holdsCode(FormationData.planesOn.main, code);
}

bool isPlaneOn(const std::vector<Int>& codes) {
    return std::ranges::any_of(codes, [](Int code) { return isPlaneOn(code); });
}

bool isInPlace(Int code) {
    return isPlaneOn(code) || holdsCode(FormationData.planesOn.helpers, code);
}

Int getPlaneCodeNum(Int code) {
    return countWhere([&](const Plane& unit) { return unit.code == code; });
}

bool isCodeInPlanes(Int code) {
    return getPlaneCodeNum(code) > 0;
}

bool isInitPlane(Int id) {
    return isInitPlane(getPlaneInfoById(id));
}

bool isInitPlane(const Plane& unit) {
    // These three hold for planes and UAVs alike; what else counts as growth depends on the kind
    // and follows below.
    if (unit.lv != 1 || unit.place != 0 || unit.reformLv != 0) return false;
    if (unit.isUAV()) return unit.planeId == 0 && unit.researchLv == 1 && unit.exp == 0 && unit.researchExp == 0;
    return unit.isPlane() && unit.hangerPlace == 0 && unit.useResearchMaterialNum == 0 && unit.star == 0 &&
           unit.subStar == 0 && unit.starTools.empty() && unit.useFlushMaterials.empty();
}

Int getPlaneNumCanAbsorb(Int code, Int grownId) {
    return countWhere([&](const Plane& unit) {
        // The unit being grown does not count as its own material, nor do copies that are placed,
        // grown or on base duty. Of three copies, one being grown and one at lv 5, a single one is
        // left.
        return unit.code == code && unit.id != grownId && isInitPlane(unit) && !isOnBaseDuty(unit.id);
    });
}

bool isPatrolPlane(Int id, Int code) {
    // Code 0 means that no code was asked for. Otherwise each guard's id is turned into its code
    // through the owned units. Units on the tarmac are matched by id alone.
    const auto hasCode = [&](Int guard) { return code != 0 && getPlaneInfoById(guard).code == code; };
    return isOnBaseDuty(id) || std::ranges::any_of(MilitaryBaseData.battlePlanes, hasCode);
}

bool canPlanePlaceTarmac(Int id) {
    // Needs a free tarmac slot, and a unit that already guards a base or stands on the tarmac is
    // refused.
    return std::ssize(MilitaryBaseData.militaryBaseTarmacPlanes) < MilitaryBaseState::TARMAC_MAX_NUM &&
           !isOnBaseDuty(id);
}

std::vector<Int> getMonsterCode(std::string_view codes) {
    // Dropping the zeros loses the cell positions: "101,0,102" becomes 101 and 102, while
    // `getMonstersCode` keeps 102 in third place.
    std::vector<Int> monsters = getMonstersCode(codes);
    std::erase(monsters, 0);
    return monsters;
}

std::vector<Int> getMonstersCode(std::string_view codes) {
    return Strings::splitInts(codes);
}

} // namespace sortie::PlaneController
