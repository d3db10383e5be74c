#pragma once

#include "engine/core/Value.h"

/// The fixed fights that demonstrate the tactics, by an index from 1 to 15. Each call makes new records, in the form
/// that the simulation reads, and any other index gives an empty list.
namespace sortie::TacticShowData {

/// The first is the main plane.
Value getBattlePlanes(Int index);
/// None of them is a main plane.
Value getMonsters(Int index);
Value getBattleTactics(Int index);

} // namespace sortie::TacticShowData
