#pragma once

#include "engine/core/Value.h"

#include <array>
#include <string_view>

/// What only the server works out: the attributes and the power of units and equipment. See docs/planes.md.
namespace sortie::sandbox::Attributes {

/// Brings every unit, every piece and the total `force` of a player record up to date. That happens by itself after
/// each request; a handler calls it only to put fresh values into a reply field of its own.
void recompute(Value& player);
/// Whether two records differ in anything that attributes depend on.
bool areAffected(const Value& player, const Value& before);

/// The fields of a player record that attributes are worked out from, and those that `recompute` writes.
inline constexpr std::array<const char*, 7> sources{"lv",       "planes",  "equipments",  "books",
                                                    "military", "milRank", "guildScience"};
inline constexpr std::array<const char*, 3> results{"planes", "equipments", "force"};
/// Where a role's hidden record notes the sources that its attributes were worked out from, while it is being made.
inline constexpr std::string_view workedOutFrom = "attributesWorkedOutFrom";

} // namespace sortie::sandbox::Attributes
