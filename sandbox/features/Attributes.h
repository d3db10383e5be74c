#pragma once

#include "engine/core/Value.h"

/// What only the server works out: the attributes and the power of units and equipment. See docs/planes.md.
namespace sortie::sandbox::Attributes {

/// Brings every unit, every piece and the total `force` of a player record up to date. That happens by itself after
/// each request; a handler calls it only to put fresh values into a reply field of its own.
void recompute(Value& player);
/// Whether two records differ in anything that attributes depend on.
bool areAffected(const Value& player, const Value& before);

} // namespace sortie::sandbox::Attributes
