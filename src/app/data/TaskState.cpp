/*
 * Reads the server's task states into a map and looks single ones up, with 0 for a task not
 * listed.
 */
#include "app/data/TaskState.h"

namespace sortie {

TaskStates readTaskStates(const Value& states) {
    TaskStates read;
    for (const auto& [id, state] : states.entries()) {
        // Both are checked before either is converted, so a bad entry can't end up under a wrong
        // id or as false progress.
        if (id.optInt() && state.optInt()) read[id.toInt()] = state.toInt();
    }
    return read;
}

Int stateOf(const TaskStates& states, Int id) {
    const auto found = states.find(id);
    return found == states.end() ? 0 : found->second;
}

} // namespace sortie
