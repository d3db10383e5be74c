#pragma once

#include "engine/core/Value.h"

#include <string>
#include <string_view>

namespace sortie {

class Node;

/// The marks on buttons and tabs: a red dot for something to do, a badge for something to claim.
namespace RedPoint {

/// The kinds of the server's red-dot push.
inline constexpr Int SCOKET_MAIL = 1, SCOKET_UNION = 2, SCOKET_FRIEND = 3, SOCKET_WORSHIP = 4;

/// Where a mark sits, from the node's top right corner. It is fixed when the mark first shows.
struct Placement {
    float dx = 0, dy = 0, scale = 1;
};

/// Shows or hides the node's red dot, and returns the condition.
bool hint(Node& node, bool condition, Placement placement = {});
/// The same for the reward badge, which takes the red dot's place while it shows.
bool reward(Node& node, bool condition, Placement placement = {});

/// Runs a feature's check by its name ("RobController.checkArenaShopHint"), for a caller that can't include it. A
/// check that nobody registered is false.
bool check(std::string_view name, const Value& argument = Value::none());

/// Registers such a check, at file scope.
struct CheckEntry {
    CheckEntry(std::string name, bool (*function)());
    CheckEntry(std::string name, bool (*function)(const Value& argument));
};

} // namespace RedPoint
} // namespace sortie
