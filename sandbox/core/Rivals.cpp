/*
 * Derives generated players from nothing but an index, so that the same index gives the same
 * identity each time. Index 0 has the highest level and the last index the lowest, and uids are
 * the index plus a fixed start. Rows for lists are built from the full player once and then kept
 * for the whole process. One name can be set for all players and one for all guilds, and it takes
 * the place of the usual ones.
 */
#include "sandbox/core/Rivals.h"

#include "engine/core/Codec.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "sandbox/core/Server.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <tuple>

namespace sortie::sandbox::Rivals {
namespace {

constexpr Int firstUid = 7000001;
constexpr Int highestLevel = 120;
constexpr Int lowestLevel = 3;
constexpr Int lastIndex = Server::rivalCount - 1;

// The lengths share no factor, so that no name comes twice.
constexpr std::array firstNames{"Iron", "Storm", "Silver", "Night", "Red", "Swift", "Ghost", "Polar", "Solar",
                                "Wild", "Blue",  "Ember",  "Steel", "Sky", "Dusk",  "Lone",  "Frost"};
// With 17 first and 19 last names a pair repeats after 323 players. Index 20 takes entries 3 and
// 1: NightViper.
constexpr std::array lastNames{"Hawk",  "Viper", "Comet", "Lance", "Fox",   "Talon", "Arrow", "Wolf",  "Kite", "Raven",
                               "Blade", "Heron", "Spark", "Gale",  "Cobra", "Drake", "Lynx",  "Flare", "Owl"};
constexpr std::array portraits{1, 2, 3, 4, 12, 13, 14, 15};

std::string everyPlayer, everyGuild;

} // namespace

std::string uid(Int index) {
    return std::to_string(firstUid + index);
}

std::optional<Int> indexOf(std::string_view uid) {
    // Text that is no number counts as 0, which lies below the first uid and so gives nothing.
    const Int number = Strings::toInt(uid).value_or(0);
    if (number < firstUid || number > firstUid + lastIndex) return std::nullopt;
    return number - firstUid;
}

Value identity(Int index) {
    index = std::clamp<Int>(index, 0, lastIndex);
    // Seeded with the index, and the draws below run in the order written. A new draw placed
    // before them would change every existing player.
    Random random(index);
    // Falls evenly from 120 at index 0 to 120 - 117 = 3 at the last index.
    const Int level = highestLevel - index * (highestLevel - lowestLevel) / lastIndex;
    const std::string name =
        playerName(std::string(firstNames[index % firstNames.size()]) + lastNames[index % lastNames.size()]);
    return {{"uid", uid(index)},
            {"name", Codec::urlEncode(name)},
            {"lv", level},
            {"vipLv", random.between(0, level / 10)},
            {"camp", random.between(1, 4)},
            {"image", random.pick(portraits)}};
}

std::optional<Int> lastSeen(Int index, Int now) {
    constexpr Int hoursApart = 37, longestAbsence = 24 * 45;
    // Every even index gives nothing. For the others the absence is 1 to 1080 hours: index 1 gives
    // 38, index 31 gives 1147 % 1080 + 1 = 68.
    if (index % 2 == 0) return std::nullopt;
    return now - (index * hoursApart % longestAbsence + 1) * Time::msPerHour;
}

// The list's name stands for the describe function in the key, so each way of describing needs a
// name of its own. The reference stays valid because rows are never erased and map nodes do not
// move.
const Value& listed(Server& server, std::string_view list, Int index,
                    const std::function<Value(const Value&)>& describe) {
    // Names given to everyone change every row, so they are part of the key.
    using Key = std::tuple<std::string, Int, std::string, std::string>;
    static std::mutex guard;
    static std::map<Key, Value, std::less<>> rows;
    index = std::clamp<Int>(index, 0, lastIndex);
    Key key{std::string(list), index, everyPlayer, everyGuild};
    {
        const std::lock_guard lock(guard);
        if (const auto found = rows.find(key); found != rows.end()) return found->second;
    }
    // Unlocked: making a player may ask for another.
    Value row = describe(server.rival(index));
    const std::lock_guard lock(guard);
    // If another thread added the row in the meantime, that one is kept and returned.
    return rows.try_emplace(std::move(key), std::move(row)).first->second;
}

void nameEveryone(std::string player, std::string guild) {
    everyPlayer = std::move(player);
    everyGuild = std::move(guild);
}

std::string playerName(std::string usual) {
    return everyPlayer.empty() ? usual : everyPlayer;
}

std::string guildName(std::string usual) {
    return everyGuild.empty() ? usual : everyGuild;
}

Int nearLevel(Int level) {
    // Inverts the level formula in identity. Both divisions round down, so the player at this
    // index is at the clamped level or slightly above it, never below.
    return (highestLevel - std::clamp(level, lowestLevel, highestLevel)) * lastIndex / (highestLevel - lowestLevel);
}

} // namespace sortie::sandbox::Rivals
