#pragma once

#include "engine/core/Value.h"

/// Who the generated players are. `Server::rival` gives one in full; these are cheap enough for long lists.
namespace sortie::sandbox::Rivals {

std::string uid(Int index);
std::optional<Int> indexOf(std::string_view uid);
/// `uid`, `name` (URL-encoded), `lv`, `vipLv`, `camp` and `image`. Levels fall as the index rises.
Value identity(Int index);
/// When the generated player was last seen, from hours to weeks ago; none while they are online, as every other one is.
std::optional<Int> lastSeen(Int index, Int now);
/// The index of a generated player of about that level.
Int nearLevel(Int level);

} // namespace sortie::sandbox::Rivals
