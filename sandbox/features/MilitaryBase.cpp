#include "app/db/SQL.h"
#include "sandbox/core/Feature.h"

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

const Feature feature{"MilitaryBase", {}, {.create = create, .veteran = makeVeteran, .newDay = startDay}};

} // namespace
} // namespace sortie::sandbox
