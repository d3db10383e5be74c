#pragma once

#include <string_view>

/// The activity hub: the tabs of one classification over the page of the chosen one.
namespace sortie::ActivityParent {

/// Moves an open hub to the tab of the show with that alias, switching the classification when the show belongs to
/// another. Nothing happens when the hub is closed or no show has the alias.
void btnGo(std::string_view alias);

} // namespace sortie::ActivityParent
