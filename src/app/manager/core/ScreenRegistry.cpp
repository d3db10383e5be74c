/*
 * Maps screen names to the functions that construct them. `add` fills the table during static
 * initialisation, and `make` looks a name up, constructs the screen and has `ui_dialog` set it up
 * before handing over ownership.
 */
#include "app/manager/core/ScreenRegistry.h"

#include "app/manager/core/Screen.h"

#include <map>

namespace sortie::ScreenRegistry {
namespace {

// A multimap keeps both factories when a name is registered twice, which lets `make` report the
// clash.
std::multimap<std::string, Factory, std::less<>>& factories() {
    static std::multimap<std::string, Factory, std::less<>> byName;
    return byName;
}

} // namespace

void add(std::string name, const ScreenTraits& traits, Factory factory) {
    // Must come before the next line, which moves the name away.
    const DialogsData::Entry declared(name, traits);
    factories().emplace(std::move(name), factory);
}

Owned<Screen> make(std::string_view name, ScreenRole role, ScreenOptions options) {
    Log::debug("opening {}", name);
    const auto found = factories().find(name);
    if (found == factories().end()) {
        diagnostic("no screen is named {}", name);
        return nullptr;
    }
    if (factories().count(name) > 1) diagnostic("several screens are named {}", name);
    Owned<Screen> screen = found->second();
    screen->ui_dialog(found->first, role, std::move(options));
    return screen;
}

bool isKnown(std::string_view name) {
    return factories().contains(name);
}

std::vector<std::string> names() {
    std::vector<std::string> all;
    for (const auto& [name, factory] : factories()) all.push_back(name);
    return all;
}

} // namespace sortie::ScreenRegistry
