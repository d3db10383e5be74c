#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sortie {

/// How long a state module keeps what it holds.
enum class StateScope {
    player, ///< until the player logs out
    run,    ///< until the program ends, or a test starts a fresh client
};

/// Registers a state module so that it is reset with its scope. A module is a struct and one object:
///
///     struct ArenaState { Int rank = 0; };                 // ArenaData.h
///     extern ArenaState ArenaData;
///
///     ArenaState ArenaData;                                // ArenaData.cpp
///     const StateEntry entry{"ArenaData", ArenaData};
///
/// Whatever else a file keeps between calls is registered too, so that nothing leaks from one test into the next.
class StateEntry {
public:
    template <class State>
    StateEntry(std::string name, State& state, StateScope scope = StateScope::player)
        : StateEntry(std::move(name), scope, [&state] { state = State{}; }) {}
    StateEntry(std::string name, StateScope scope, std::function<void()> reset);
};

namespace StateRegistry {

/// Puts the modules of the player scope back to their defaults.
void resetPlayer();
/// Puts every module back to its defaults.
void resetAll();
/// False when no module has the name.
bool reset(std::string_view name);
std::vector<std::string> names(StateScope scope);

} // namespace StateRegistry
} // namespace sortie
