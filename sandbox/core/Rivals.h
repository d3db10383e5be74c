#pragma once

#include "engine/core/Value.h"

#include <functional>

/// Who the generated players are. `Server::rival` gives one in full; these are cheap enough for long lists.
namespace sortie::sandbox {
class Server;
} // namespace sortie::sandbox

namespace sortie::sandbox::Rivals {

std::string uid(Int index);
std::optional<Int> indexOf(std::string_view uid);
/// `uid`, `name` (URL-encoded), `lv`, `vipLv`, `camp` and `image`. Levels fall as the index rises.
Value identity(Int index);
/// When the generated player was last seen, from hours to weeks ago; none while they are online, as every other one is.
std::optional<Int> lastSeen(Int index, Int now);
/// The index of a generated player of about that level.
Int nearLevel(Int level);

/// What a list shows of a generated player, worked out by `describe` from the player in full. Every sandbox of a
/// process makes the same generated players, and nothing that the clock or the play changes goes into a list's row, so
/// each row is worked out once a process for each `list` and the names given: making a player in full only to list it
/// is most of a fresh sandbox's answer to a long list.
const Value& listed(Server& server, std::string_view list, Int index,
                    const std::function<Value(const Value&)>& describe);

/// Journeys may call every generated player and the veteran by one name, and every generated guild, the veteran's
/// too, by another (such as the longest that a name may be), so that every list shows them; who is made after this goes
/// by them.
void nameEveryone(std::string player, std::string guild);
/// What a generated player or guild is called, given the name that it would have.
std::string playerName(std::string usual);
std::string guildName(std::string usual);

} // namespace sortie::sandbox::Rivals
