#pragma once

#include "app/data/UnionData.h"
#include "app/db/Row.h"

/// What the science tree and its upgrade popup show alike.
namespace sortie::UnionScienceViews {

inline constexpr Int TOP_LEVEL = 10;

/// How a science's node stands: it is sent with the upgrade and speed-up requests.
enum NodeState : Int { closed = 0, ready = 1, upgrading = 2, atTop = 3 };

/// A science without a record is closed at level 0.
GuildScience recordOf(Int scienceId);
NodeState stateOf(const GuildScience& science);
/// The bonus that a science row gives at a level; 0 at level 0.
Int valueAt(const Row& row, Int level);
/// Attributes beyond the fifth count in hundredths of a per cent.
std::string valueText(Int attrType, double value);
/// What is left of a running upgrade, by the server's clock; never below 0.
Int msLeft(const GuildScience& science);

} // namespace sortie::UnionScienceViews
