#include "app/db/SQL.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/Planes.h"

// The military bases.
namespace sortie::sandbox {
namespace {

/// The veteran has garrisons left to fight.
constexpr Int veteranBases = 3;

void create(Call& call) {
    const Value closed{{"isOpen", 0}, {"isCruising", 0}, {"isAttacked", 0}, {"cruiseEndTime", 0}, {"cruiseType", 0}};
    for (const Row row : SQL::getMilitaryBase()) call.player.edit("militaryBase").set(row.id(), closed);
    call.player.merge({{"militaryBaseTarmac", {{"planeCode", 0}, {"isCruising", 0}, {"cruiseEndTime", 0}}},
                       {"militaryBaseTarmacPlanes", Value::map()}});
}

void makeVeteran(Call& call) {
    for (Int code = 1; code <= veteranBases; ++code) call.player.edit("militaryBase").edit(code).set("isOpen", 1);
}

void startDay(Call& call) {
    call.player.merge(
        {{"militaryBaseHelpTimes", 0}, {"militaryBaseDiamond", 0}, {"militaryBaseAssistTimes", Value::map()}});
}

void postPlane(Call& call) {
    constexpr Int alreadyPatrolled = -3449, planeIsBusy = -2051;
    const Plane plane = Planes::unit(call, call["planeId"].toInt());
    const Int code = call["code"].toInt();
    call.require(plane.isPlane() && plane.grade >= ITEM_QUALITY::BLUE &&
                 call.player["militaryBase"][code]["isOpen"] == 1);
    for (const Value& other : call.player["militaryBase"]) call.require(other["battlePlane"] != plane.id, planeIsBusy);

    Value& base = call.player.edit("militaryBase").edit(code);
    call.require(base["isCruising"] == 0, alreadyPatrolled);
    base.set("battlePlane", plane.id);
    call.reply.merge({{"militaryBaseCode", code}, {"militaryBaseItem", base}});
    call.reply.set("militaryBasePatrolItem",
                   call.player.edit("militaryBasePatrol").edit(code).set("battlePlane", plane.id));
}

const Feature feature{"MilitaryBase",
                      {{"MilitaryBase_BasePlane", postPlane}},
                      {.create = create, .veteran = makeVeteran, .newDay = startDay}};

} // namespace
} // namespace sortie::sandbox
