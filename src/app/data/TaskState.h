#pragma once

#include "engine/core/Value.h"

#include <map>

namespace sortie {

/// The state of a mission, a daily task or an activity's goal is its progress (0 or more) or one of these.
namespace TaskState {
inline constexpr Int claimable = -1;
inline constexpr Int claimed = -2;
} // namespace TaskState

/// States by the id of their task.
using TaskStates = std::map<Int, Int>;

/// Reads the server's map. An entry whose key or state is no number is left out.
TaskStates readTaskStates(const Value& states);
/// A task that is not listed has made no progress.
Int stateOf(const TaskStates& states, Int id);

} // namespace sortie
