/*
 * Checks and carries out moves of units, equipment, runes and UAVs. A unit's `place` is positive
 * on the grid, negative in a helper place and 0 when it is in neither, and a plane on the grid
 * also has a `hangerPlace`, whose slot 1 must be filled. A new formation is written in full and
 * then checked as a whole, while the other requests test their own unit or part before they change
 * it. At login a grid with too many units is corrected.
 */
#include "app/controller/EquipController.h"
#include "app/controller/RuneController.h"
#include "app/data/FormationData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/Planes.h"

#include <set>

// Placing units in the formation, and putting equipment, runes and UAVs on planes.
namespace sortie::sandbox {
namespace {

using namespace Planes;

constexpr Int levelTooLow = -2004, badFormation = -2015, inUse = -2018, doesNotFit = -2019;

/// Refuses a formation that the commander's level or the rules of the grid do not allow.
void checkFormation(Call& call) {
    const Row limits = SQL::getLevel(call.player["lv"]);
    std::set<Int> places, codes, hangarSlots;
    Int uavs = 0, onGrid = 0;
    for (const Value& record : call.player["planes"]) {
        const Plane placed = Plane::from(record);
        if (placed.place == 0) continue;
        // A failed insert means that two units claim the same cell or helper place.
        call.require(placed.place <= FormationState::GRID_CELLS && places.insert(placed.place).second, badFormation);
        // Place -3 needs at least 3 helper places at this level; grid places turn negative here
        // and pass.
        call.require(-placed.place <= limits["battleHelperPlanePlace"].toInt(), levelTooLow);
        if (placed.place > 0) ++onGrid;
        if (placed.isUAV()) {
            // A UAV on the grid must not be attached to a plane, and only one may stand there. It
            // skips the checks for codes and slots below, which are for planes.
            call.require(placed.place > 0 && placed.planeId == 0 && ++uavs == 1, badFormation);
            continue;
        }
        // No two placed planes may share a code, and helpers count as well.
        call.require(codes.insert(placed.code).second, badFormation);
        if (placed.place < 0) continue;
        const Int slot = placed.hangerPlace;
        call.require(slot >= 1 && slot <= FormationState::MAX_PLACE && hangarSlots.insert(slot).second, badFormation);
    }
    call.require(hangarSlots.contains(1) && onGrid <= FormationState::MAX_PLACE, badFormation);
    // A UAV on the grid takes the place of a plane.
    call.require(onGrid <= limits["battlePlanePlace"].toInt(), levelTooLow);
}

void setPlace(Call& call, Int id, Int place, Int hangerPlace = 0) {
    Value& record = editUnit(call, id).set("place", place);
    // Off the grid the slot copies the place, 0 or negative, so a positive slot marks a plane on
    // the grid, which setMainPlane relies on.
    if (record["type"] == TOOL_TYPE::PLANE) record.set("hangerPlace", place > 0 ? hangerPlace : place);
}

void place(Call& call) {
    // Loops over a copy because setPlace edits the planes. Clearing all first sends units that the
    // request leaves out back to the hangar.
    for (const Value& record : Value(call.player["planes"])) setPlace(call, record["id"].toInt(), 0);
    for (const auto& [key, target] : call["onPlanes"].entries()) {
        const Int id = key.toInt();
        setPlace(call, id, target.toInt(), call["hangerOnPlanes"][id].toInt());
    }
    // Checked only once all units are placed, since halfway through slot 1 may still be empty.
    checkFormation(call);
    reportWarTeams(call);
}

/// A grid that was saved with a seventh unit, the UAV beside six planes, sends the UAV back to the hangar.
void keepTheLimit(Call& call) {
    std::vector<Int> uavs;
    Int onGrid = 0;
    for (const Value& record : call.player["planes"]) {
        const Plane placed = Plane::from(record);
        if (placed.place <= 0) continue;
        ++onGrid;
        if (placed.isUAV()) uavs.push_back(placed.id);
    }
    if (onGrid > FormationState::MAX_PLACE)
        for (const Int id : uavs) setPlace(call, id, 0);
}

void offPlace(Call& call) {
    const Plane leaving = unit(call, call["planeId"].toInt());
    // A plane can leave only a helper place this way. Taking one off the grid could leave slot 1
    // empty, and only `place` checks the whole formation.
    call.require(leaving.isUAV() ? leaving.place != 0 : leaving.place < 0, badFormation);
    setPlace(call, leaving.id, 0);
    reportWarTeams(call);
}

/// Exchanges any two hangar slots; the planes keep their places on the grid.
void setMainPlane(Call& call) {
    const Plane first = unit(call, call["oldMainPlaneId"].toInt());
    const Plane second = unit(call, call["newMainPlaneId"].toInt());
    call.require(first.hangerPlace > 0 && second.hangerPlace > 0, badFormation);
    // Both planes were read before the first write, so slots 1 and 4 become 4 and 1 and stay
    // distinct.
    editUnit(call, first.id).set("hangerPlace", second.hangerPlace);
    editUnit(call, second.id).set("hangerPlace", first.hangerPlace);
}

void placeUAVHelper(Call& call) {
    const Plane carrier = unit(call, call["planeId"].toInt());
    const Plane uav = unit(call, call["uavId"].toInt());
    const Int position = call["pos"].toInt();
    const std::optional<Int> openingLevel = Unlock::getUAVOpenLv(position);
    call.require(carrier.isPlane() && uav.isUAV() && openingLevel);
    call.require(call.player["lv"].toInt() >= *openingLevel, levelTooLow);
    call.require(uav.place == 0 && uav.planeId == 0, inUse);
    attachUAV(call, carrier.id, position, uav.id);
}

void takeOffUAVHelper(Call& call) {
    const Plane uav = unit(call, call["uavId"].toInt());
    call.require(uav.planeId != 0);
    detachUAV(call, uav.id);
}

void fitEquipment(Call& call) {
    const Plane wearer = unit(call, call["planeId"].toInt());
    const Equipment piece = Equipment::from(editEquipment(call, call["equipId"].toInt()));
    const Int slotType = SQL::getEquip(piece.code)["type"].toInt();
    call.require(piece.place == 0, inUse);
    // HK and XK pieces pass on any plane; another type needs an entry of that type in the wearer's
    // own list.
    call.require(slotType == EQUIP_TYPE::HK || slotType == EQUIP_TYPE::XK || wearer.equip.contains(slotType),
                 doesNotFit);
    if (const Int replaced = putOnEquipment(call, wearer.id, piece.id)) call.reply.set("offEquipId", replaced);
}

void takeOffPart(Call& call) {
    const Equipment part = Equipment::from(editEquipment(call, call["equipId"].toInt()));
    call.require(part.place != 0 && call["planeId"] == part.planeId && EquipController::isComponent(part.code));
    takeOffEquipment(call, part.id);
}

void fitRune(Call& call) {
    const Plane plane = unit(call, call["planeId"].toInt());
    const RuneEntry rune = RuneEntry::from(editRune(call, call["bookId"].toInt()));
    const Int slot = call["bookPosition"].toInt();
    call.require(call.player["lv"].toInt() >= RuneController::getRuneOpenLv(slot), levelTooLow);
    call.require(rune.onlinedata.planeId == 0, inUse);
    call.require(plane.isPlane() && rune.type() != RuneState::TYPE_EAT, doesNotFit);
    // A plane carries one rune of each type. The slot being filled is left out, so a rune may
    // replace another of its own type there.
    for (const auto& [otherSlot, otherId] : plane.book)
        call.require(otherSlot == slot || RuneEntry::from(editRune(call, otherId)).type() != rune.type(), doesNotFit);
    putOnRune(call, plane.id, slot, rune.onlinedata.id);
    call.reply.set("books", call.player["books"]);
}

const Feature feature{"Placement",
                      {{"Plane_Place", place},
                       {"Plane_OffPlace", offPlace},
                       {"Plane_SetMainPlane", setMainPlane},
                       {"Plane_UAVHelperPlace", placeUAVHelper},
                       {"Plane_UAVHelperOffPlace", takeOffUAVHelper},
                       {"Equip_PutOn", fitEquipment},
                       {"Equip_PutOff", takeOffPart},
                       {"Rune_PutOn", fitRune}},
                      {.login = keepTheLimit}};

} // namespace
} // namespace sortie::sandbox
