#include "app/sdk/StateRegistry.h"

#include <map>

namespace sortie {
namespace {

/// A registered state module, and how to reset it.
struct Module {
    StateScope scope;
    std::function<void()> reset;
};

// Ordered by name, so that the order of resets does not depend on the order of linking.
std::multimap<std::string, Module, std::less<>>& modules() {
    static std::multimap<std::string, Module, std::less<>> registered;
    return registered;
}

} // namespace

StateEntry::StateEntry(std::string name, StateScope scope, std::function<void()> reset) {
    modules().emplace(std::move(name), Module{scope, std::move(reset)});
}

void StateRegistry::resetPlayer() {
    for (const auto& [name, module] : modules())
        if (module.scope == StateScope::player) module.reset();
}

void StateRegistry::resetAll() {
    for (const auto& [name, module] : modules()) module.reset();
}

bool StateRegistry::reset(std::string_view name) {
    const auto [first, last] = modules().equal_range(name);
    for (auto entry = first; entry != last; ++entry) entry->second.reset();
    return first != last;
}

std::vector<std::string> StateRegistry::names(StateScope scope) {
    std::vector<std::string> result;
    for (const auto& [name, module] : modules())
        if (module.scope == scope) result.push_back(name);
    return result;
}

} // namespace sortie
