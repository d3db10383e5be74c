/*
 * Server records become units in `PlaneData` here, either put in whole by `store` or merged over
 * the unit that is held by `mergeInto`. Login clears the units first and then adds the three
 * groups of records. An update also passes the worn equipment on to the bag, and its notice goes
 * out last so that listeners read the merged state. The formation's cells are not rebuilt here;
 * `formatPlanesOn` does that.
 */
#include "app/controller/PlaneController.h"

#include "app/controller/BagController.h"
#include "app/data/LoginStep.h"
#include "app/db/SQL.h"
#include "app/manager/core/Global.h"

// Keeping the records of the owned units in step with the server.
namespace sortie::PlaneController {
namespace {

/// Records that came in a map may leave their id to its key.
void store(const Value& records) {
    for (const auto& [key, record] : records.entries()) {
        Plane unit = Plane::from(record);
        // Only a map's key can stand in for an id, since the key of a list is just a position. An
        // empty record stays without an id and is dropped by the next test.
        if (!unit && records.isMap() && !record.empty()) unit.id = key.toInt();
        if (unit) PlaneData.planes[unit.id] = unit;
    }
}

/// The fields of a whole record that go back to their default when it leaves them out.
Value defaultsOf(Int type) {
    Value defaults;
    if (type != TOOL_TYPE::PLANE && type != TOOL_TYPE::UAV) return defaults;
    defaults = {{"lv", 1}, {"exp", 0}, {"reformLv", 0}, {"researchLv", 1}, {"place", 0}, {"force", 0}};
    if (type == TOOL_TYPE::UAV) return defaults.merge({{"researchExp", 0}, {"planeId", 0}});

    for (const char* number :
         {"useResearchMaterialNum", "star", "subStar", "hangerPlace", "flushHp", "flushAttack", "flushPhysicalDefense",
          "flushMagicDefense", "flushHpTemp", "flushAttackTemp", "flushPhysicalDefenseTemp", "flushMagicDefenseTemp"}) {
        defaults.set(number, 0);
    }
    for (const char* collection : {"starTools", "equip", "book", "useFlushMaterials"}) {
        defaults.set(collection, Value::list());
    }
    return defaults;
}

Value extendAbstractPlane(const Value& record) {
    // The record is merged over the defaults, so a field that was sent wins. A plane's record with
    // its `type` and lv 5 but no `star` comes out with lv 5 and star 0.
    return defaultsOf(record["type"].toInt()).merge(record);
}

/// Returns the merged record, which is kept only when the unit is owned.
Plane mergeInto(Int id, const Value& fields) {
    Plane unit = getPlaneInfoById(id);
    // Has to be read before the id is set below, because with an id even the empty record of an
    // unknown unit counts as true.
    const bool isOwned = static_cast<bool>(unit);
    unit.merge(fields);
    unit.id = id;
    if (isOwned) PlaneData.planes[id] = unit;
    return unit;
}

void mapPlanes(const LoginReply& login) {
    if (login.isRefresh) return;
    // Must come first, since it clears the units; the helpers and others are then added to what it
    // stored.
    initPlaneDataPlanes(login.player["planes"]);
    store(login.player["planeHelpers"]);
    store(login.player["planeOthers"]);
}
const LoginStep step{LoginOrder::planes, mapPlanes};

} // namespace

const Plane& getPlaneInfoById(Int id) {
    return PlaneData.find(id);
}

Row getUnitRow(Int code) {
    const Row plane = SQL::getPlane(code);
    return plane ? plane : SQL::getUAV(code);
}

void initPlaneDataPlanes(const Value& records) {
    PlaneData.planes.clear();
    store(records);
}

void updatePlaneOfCurrent(const Value& records) {
    store(records);
}

void setReBornPlanes(const Value& records) {
    store(records);
}

void updatePlaneInfo(const Value& record) {
    const Value update = extendAbstractPlane(record);
    const Plane unit = mergeInto(update["id"].toInt(), update);
    if (unit && (update.has("equip") || unit.isPlane() || !unit.equip.empty())) {
        std::vector<Int> worn;
        for (const auto& [slotType, equipId] : unit.equip) worn.push_back(equipId);
        BagController::updateEquipIsPutOn(unit.id, worn);
    }
    Global::UIPushNotice(Notice::UPDATE_PLANE_INFO);
}

void updatePlaneData(Int id, const Value& fields) {
    mergeInto(id, fields);
    Global::UIPushNotice(Notice::REFRESH_PLANE_FLUSH_DATA);
}

void deletePlanesById(const Value& ids) {
    deletePlanes(ids.toInts());
}

void deletePlanes(const std::vector<Int>& ids) {
    for (const Int id : ids) PlaneData.planes.erase(id);
}

void chooseReroll(bool isCount, Int value) {
    (isCount ? PlaneData.curCultivate.num : PlaneData.curCultivate.type) = value;
}

} // namespace sortie::PlaneController
