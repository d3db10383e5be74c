#pragma once

#include "sandbox/core/Call.h"

// What the servers push on the socket by themselves: the announcements that scroll over the main city, the event
// notices of the chat's system tab, and the red dots of the mail and the guild. The features call these at the moment
// a thing happens; the rest of the server's population does something worth announcing now and then by itself.
namespace sortie::sandbox::Pushes {

/// Rows of the announcements table.
namespace Marquee {
inline constexpr Int planeObtained = 101, arenaFirst = 301, planeReformed = 401, equipmentReformed = 501,
                     towerFloor = 601, guildFounded = 701, strongestOnline = 801, arenaChampionOnline = 802,
                     tournamentWinnerOnline = 803, worldBossDown = 901, promoted = 1001, rankRaised = 1101,
                     guildRecruits = 1201, guildRecruitsAces = 1202;
}

/// Scrolls an announcement over the main city of every role on the game server. `about` is the player it is about;
/// the first of `params` is always a URL-encoded name, as the server keeps it.
void marquee(Call& call, Int code, const std::string& about, Value params);
/// The same over the main city of one role.
void marqueeTo(Call& call, const Account& to, Int code, const std::string& about, Value params);
/// Reports an event to one role: about itself (range 1), a friend (2) or a fellow member (4). The sender fields come
/// from the server's record of `fromUid`.
void notice(Call& call, const Account& to, Int range, Int eventCode, const std::string& fromUid,
            Value params = Value::list());
/// The same about one member of a guild: to that member, if it is a role, as its own, and to the other members who
/// are roles as news of the guild.
void tellGuild(Call& call, const Value& guild, const std::string& memberUid, Int eventCode,
               Value params = Value::list());
/// Tells the player's friends and fellow members who are roles of something that the player did (a rare plane, an
/// enemy shared): as a friend's news to friends, and as a member's to the guild.
void tellFellows(Call& call, Int eventCode, Value params = Value::list());
/// Raises the mail's or the guild's dot of one role.
void redPoint(Call& call, const Account& to, Int type);
/// Raises the guild's dot of every officer of the guild who is a role.
void tellOfficers(Call& call, const Value& guild);

} // namespace sortie::sandbox::Pushes
