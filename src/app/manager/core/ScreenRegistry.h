#pragma once

#include "app/manager/core/Dialogs.h"
#include "app/manager/core/DialogsData.h"
#include "engine/scene/Node.h"

namespace sortie {

/// Who holds a screen, which decides what closing it means.
enum class ScreenRole { stacked, popup, alert, bar, page };

/// Every screen by its name. Screens register through `ScreenEntry`; only the managers make them.
namespace ScreenRegistry {

using Factory = Owned<Screen> (*)();

void add(std::string name, const ScreenTraits& traits, Factory factory);
/// Builds a screen, ready to be added to the scene. Null, with a diagnostic, for a name that nobody knows.
Owned<Screen> make(std::string_view name, ScreenRole role, ScreenOptions options = {});
bool isKnown(std::string_view name);
std::vector<std::string> names();

} // namespace ScreenRegistry
} // namespace sortie
