/*
 * Maintains the links between units and what they hold, which are stored on both sides: a slot map
 * of the unit (`equip`, `book` or `uavHelper`) has the item's id, and the item's `planeId` names
 * the unit. Putting something on frees it from its old holder, then frees whatever fills the
 * target slot, then writes both sides. Taking off ends in `release`, which searches the holder's
 * slot map for the id. The goods kinds count and give units and runes, and take units, through
 * these same functions.
 */
#include "sandbox/features/Planes.h"

#include "app/controller/EquipController.h"
#include "app/controller/PlaneController.h"
#include "app/db/SQL.h"
#include "engine/core/Strings.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Bag.h"

#include <algorithm>

namespace sortie::sandbox::Planes {
namespace {

// Ownership is checked before `edit`, so an id that is missing from the bucket is refused before
// anything is written.
Value& editOwned(Call& call, const char* bucket, Int id) {
    call.require(call.player[bucket].has(id), notEnoughItems);
    return call.player.edit(bucket).edit(id);
}

/// Takes an item out of one of the slot maps of the unit that holds it.
void release(Call& call, Value& item, const char* slots) {
    // Read before `planeId` is cleared, because it is the item's only pointer back to the slot
    // map.
    const Int holder = item["planeId"].toInt();
    item.set("planeId", 0);
    // An item whose holder is not among the planes needs no more than the cleared `planeId`.
    if (!call.player["planes"].has(holder)) return;
    Value& held = editUnit(call, holder).edit(slots);
    // Walks a copy, since erasing from `held` while iterating over it would disturb the loop.
    for (const auto& [key, id] : Value(held).entries()) {
        if (id == item["id"]) held.erase(key.toText());
    }
}

// The row's `type` has two roles: it is either the UAV marker or the subtype of a plane. The
// record's own `type` is therefore the tool type, and the subtype is stored apart.
Value newUnit(Int id, Row row) {
    Plane unit{.id = id, .code = row.id(), .grade = row["grade"].toInt()};
    if (row["type"] == PLANE_TYPE::WRJ) {
        unit.type = TOOL_TYPE::UAV;
        unit.attackType = row["attackType"].toInt();
    } else {
        unit.type = TOOL_TYPE::PLANE;
        unit.subtype = row["type"].toInt();
        unit.useFlushMaterials = Value::map();
    }
    return unit.toValue();
}

// A `planeId` of 0 means that no plane carries the rune, so fitted runes do not count as owned
// goods.
std::vector<Int> spareRunes(const Value& player, Int code) {
    std::vector<Int> ids;
    for (const Value& rune : player["books"]) {
        if (rune["code"] == code && rune["planeId"] == 0) ids.push_back(rune["id"].toInt());
    }
    return ids;
}

const GoodsKind units{
    {TOOL_TYPE::PLANE, TOOL_TYPE::UAV},
    {
        .owned = [](const Value& player, const Goods& goods) { return std::ssize(spareUnits(player, goods.code)); },
        .give =
            [](Call& call, const Goods& goods) {
                for (Int copy = 0; copy < goods.num; ++copy) addUnit(call, goods.code);
            },
        .take =
            [](Call& call, const Goods& goods) {
                // Listed once, before the first removal changes the record. `owned` counts the
                // same list, so an amount within that count stays inside it: with spares 4, 8 and
                // 9 and a `num` of 2, units 4 and 8 go.
                const std::vector<Int> spares = spareUnits(call.player, goods.code);
                for (Int copy = 0; copy < goods.num; ++copy) removeUnit(call, spares[copy]);
            },
    }};

const GoodsKind runes{
    {TOOL_TYPE::RUNE},
    {
        .owned = [](const Value& player, const Goods& goods) { return std::ssize(spareRunes(player, goods.code)); },
        .give =
            [](Call& call, const Goods& goods) {
                for (Int copy = 0; copy < goods.num; ++copy) addRune(call, goods.code);
            },
    }};

} // namespace

// Returns a parsed copy, so later edits of the record do not show in it. Code that has just
// changed a slot must call this again to see the result.
Plane unit(const Call& call, Int id) {
    call.require(call.player["planes"].has(id), notEnoughItems);
    return Plane::from(call.player["planes"][id]);
}

Value& editUnit(Call& call, Int id) {
    return editOwned(call, "planes", id);
}

Value& editEquipment(Call& call, Int id) {
    return editOwned(call, "equipments", id);
}

Value& editRune(Call& call, Int id) {
    return editOwned(call, "books", id);
}

Int addUnit(Call& call, Int code) {
    const Row row = PlaneController::getUnitRow(code);
    call.require(bool(row));
    const Int id = call.newId();
    // The unit has to be in the record before its equipment is put on, because `putOnEquipment`
    // edits it by id.
    call.player.edit("planes").set(id, newUnit(id, row));
    // Keyed by code, so a second unit of the same code changes nothing here. Removing a unit
    // leaves the entry in place.
    call.player.edit("planePokedex").set(code, 1);
    for (const Int piece : Strings::splitInts(row["defaultEquips"].toText(), ";"))
        putOnEquipment(call, id, addEquipment(call, piece));
    return id;
}

void removeUnit(Call& call, Int id) {
    // The loops below walk this copy, while the calls in them empty the slot maps of the record
    // itself.
    const Plane leaving = unit(call, id);
    for (const auto& [slotType, equipId] : leaving.equip) {
        takeOffEquipment(call, equipId);
        // Slot types below `HK` are deleted with the unit. Others stay in `equipments`, already
        // freed by the line above.
        if (slotType < EQUIP_TYPE::HK) call.player.edit("equipments").erase(equipId);
    }
    for (const auto& [slot, runeId] : leaving.book) takeOffRune(call, runeId);
    for (const auto& [position, uavId] : leaving.uavHelper) detachUAV(call, uavId);
    // A UAV may itself be attached to a plane. It must be detached while its record still exists,
    // or the plane's `uavHelper` would keep the id of an erased unit.
    if (leaving.isUAV()) detachUAV(call, id);
    call.player.edit("planes").erase(id);
}

void reportWarTeams(Call& call) {
    call.reply.set("warTeamList", call.player.has("warTeamList") ? call.player["warTeamList"] : Value::list());
}

bool isOnBaseDuty(const Value& player, Int id) {
    const auto isThisUnit = [id](const Value& planeId) { return planeId.toInt() == id; };
    for (const Value& base : player["militaryBase"])
        if (isThisUnit(base["battlePlane"])) return true;
    return std::ranges::any_of(player["militaryBaseTarmacPlanes"], isThisUnit);
}

// `removeUnit` does not touch the base fields, so a unit on duty must stay out of this list, or a
// base would be left with an id that has no unit.
std::vector<Int> spareUnits(const Value& player, Int code, Int exceptId) {
    std::vector<Int> ids;
    for (const Value& record : player["planes"]) {
        const Int id = record["id"].toInt();
        if (record["code"] == code && id != exceptId && PlaneController::isInitPlane(Plane::from(record)) &&
            !isOnBaseDuty(player, id))
            ids.push_back(id);
    }
    return ids;
}

Int addRune(Call& call, Int code, Int position) {
    call.require(bool(SQL::getBook(code)));
    const Int id = call.newId();
    call.player.edit("books").set(id, {{"id", id},
                                       {"code", code},
                                       {"type", TOOL_TYPE::RUNE},
                                       {"num", 1},
                                       {"lv", 0},
                                       {"exp", 0},
                                       {"place", 0},
                                       {"planeId", 0},
                                       {"position", position}});
    return id;
}

Int addEquipment(Call& call, Int code) {
    const Int id = call.newId();
    call.player.edit("equipments").set(id, newEquipment(id, code));
    return id;
}

Int putOnEquipment(Call& call, Int unitId, Int equipId) {
    // Comes before the slot is read. If the unit already wears this very piece, the slot is then
    // empty and 0 is returned. With piece 7 worn, putting on piece 9 of the same type returns 7.
    takeOffEquipment(call, equipId);
    // The slot follows from the type of the piece, so callers cannot choose one that does not fit.
    const Int slotType = SQL::getEquip(editEquipment(call, equipId)["code"])["type"].toInt();
    const Int replaced = editUnit(call, unitId)["equip"][slotType].toInt();
    if (replaced != 0) takeOffEquipment(call, replaced);
    editUnit(call, unitId).edit("equip").set(slotType, equipId);
    editEquipment(call, equipId).set("place", 1).set("planeId", unitId);
    return replaced;
}

void takeOffEquipment(Call& call, Int equipId) {
    release(call, editEquipment(call, equipId).set("place", 0), "equip");
}

void putOnRune(Call& call, Int planeId, Int slot, Int runeId) {
    takeOffRune(call, runeId);
    // Looked up after the rune has left its old slot, so putting a rune back where it was replaces
    // nothing.
    if (const Int replaced = unit(call, planeId).runeAt(slot)) takeOffRune(call, replaced);
    editUnit(call, planeId).edit("book").set(slot, runeId);
    // `position` goes back to 0, so a rune fitted to a plane no longer claims a cell of the draw
    // board.
    editRune(call, runeId).merge({{"place", slot}, {"planeId", planeId}, {"position", 0}});
}

void takeOffRune(Call& call, Int runeId) {
    release(call, editRune(call, runeId).set("place", 0), "book");
}

void attachUAV(Call& call, Int planeId, Int position, Int uavId) {
    detachUAV(call, uavId);
    if (const Int replaced = unit(call, planeId).uavAt(position)) detachUAV(call, replaced);
    editUnit(call, planeId).edit("uavHelper").set(position, uavId);
    // The position is stored only in the plane's `uavHelper`; the UAV's own `place` stays 0.
    editUnit(call, uavId).set("planeId", planeId).set("place", 0);
}

void detachUAV(Call& call, Int uavId) {
    // A UAV is a unit too, so both sides of this link are records in `planes`.
    release(call, editUnit(call, uavId), "uavHelper");
}

void setTransformStep(Value& piece, Int step) {
    const Row process = SQL::getEquipTransformProcess(step);
    const Int line = SQL::getEquip(piece["code"])["subType"].toInt();
    // When the line has no piece of that grade, the piece is left as it is. Otherwise the four
    // fields change together, so code, grade and step always agree.
    if (const auto code = EquipController::getEquipCodeBySubTypeAndGrade(line, process["grade"].toInt()))
        piece.merge(
            {{"code", *code}, {"grade", process["grade"]}, {"transformLv", step}, {"realTransLv", process["realLv"]}});
}

} // namespace sortie::sandbox::Planes
