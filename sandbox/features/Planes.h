#pragma once

#include "app/data/PlaneData.h"
#include "sandbox/core/Call.h"

/// The planes, UAVs and runes of a player record. All units are in `planes`, all runes in `books`, both by id.
///
/// A handler only edits the record. Attributes, power and the common fields follow by themselves: new units arrive in
/// `planeList`, changed ones in `updatePlaneList`, and the unit and the piece that the request names (`planeId`,
/// `equipId`) also in `updatePlane` and `updateEquip`. New and changed runes are reported unless the reply has
/// `bookList` or `books`. Whatever takes an id refuses one that is not owned.
namespace sortie::sandbox::Planes {

Plane unit(const Call& call, Int id);
Value& editUnit(Call& call, Int id);
Value& editEquipment(Call& call, Int id);
Value& editRune(Call& call, Int id);

/// A new plane or UAV, wearing its four pieces of default equipment. Returns its id.
Int addUnit(Call& call, Int code);
/// Its ordinary equipment goes with it; parts, runes and attached UAVs become free.
void removeUnit(Call& call, Int id);
/// Whether a unit is out on a base's patrol or parked on the tarmac.
bool isOnBaseDuty(const Value& player, Int id);
/// The untouched units of a code that are not on base duty, which may be used up. `spend` takes from these too.
std::vector<Int> spareUnits(const Value& player, Int code, Int exceptId = 0);
/// A new rune, in the bag or on a cell of the draw board. Returns its id.
Int addRune(Call& call, Int code, Int position = 0);
/// A new piece of equipment or a part. Returns its id.
Int addEquipment(Call& call, Int code);

// Each of these keeps both records in step. What is put on leaves its old place, and frees whatever held the new one.

/// Returns the id of the piece it replaces, or 0.
Int putOnEquipment(Call& call, Int unitId, Int equipId);
void takeOffEquipment(Call& call, Int equipId);
void putOnRune(Call& call, Int planeId, Int slot, Int runeId);
void takeOffRune(Call& call, Int runeId);
void attachUAV(Call& call, Int planeId, Int position, Int uavId);
void detachUAV(Call& call, Int uavId);

/// The guild-war teams, which the replies that move or remove planes carry whole.
void reportWarTeams(Call& call);

/// Moves an ordinary piece to a reform step, with the grade and the code that go with it.
void setTransformStep(Value& piece, Int step);

} // namespace sortie::sandbox::Planes
