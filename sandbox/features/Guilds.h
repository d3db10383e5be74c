#pragma once

#include "sandbox/core/Call.h"

// The guilds that all roles share, in `world["guilds"]` by id. Each is kept as
//   {name, notice (both URL-encoded), image, guildLv, researchLv, researchExp, activeValueAll, joinVerify, joinLevel,
//    members: {uid: {role, activeValue}}, requests: [uid, ...], log: [{time, type, params}, ...]}
// and the members' names, heads and levels are read from their player records when a reply lists them.
// A guild feature keeps what the whole guild shares in that record under a key of its own, and what a member has of
// it in the member's player record or `call.hidden`.
namespace sortie::sandbox::Guilds {

/// Refusals of the guild's own; the tips table words them.
constexpr Int noSuchGuild = -3185;
constexpr Int closedGuild = -3184;
constexpr Int chiefMustHandOver = -3186;
constexpr Int notInGuild = -2046;
constexpr Int alreadyInGuild = -2047;
constexpr Int postForbids = -2048;
constexpr Int guildFull = -2049;

/// Every guild, the generated ones included.
Value& all(Call& call);
/// A guild by id; absent when there is none.
const Value& find(Call& call, Int guildId);
/// The player's own guild, after checking that the request names it where it names one. Refuses with "no longer in
/// that guild" otherwise.
Value& own(Call& call);
/// The player's role in the own guild: chief 1, vice 2, member 3.
Int role(Call& call);
/// Refuses unless the player's role is one of those.
void requireRole(Call& call, std::initializer_list<Int> roles);
void requireOfficer(Call& call);

/// The most members that a guild of that level takes.
Int memberMax(Int guildLv);
/// Why a guild may not bear that name, if it may not: blank, too long, with a blank inside or taken.
std::optional<Int> objectionToName(Call& call, const std::string& name);
/// The `uid`, `name` (encoded), `lv`, `vipLv`, `image` and `frame` of a player, generated or not.
Value player(Call& call, const std::string& uid);
/// The player's decoded name, for the journal.
std::string nameOf(Call& call, const std::string& uid);

/// Adds the member and takes the player off every list of applicants.
void addMember(Call& call, Value& guild, Int guildId, const std::string& uid, Int role);
void removeMember(Value& guild, const std::string& uid);
/// Writes an entry into the guild's journal; the params are plain texts.
void log(Call& call, Value& guild, Int type, Value params, std::optional<Int> time = std::nullopt);
/// Activity that a member earned for the guild: it counts towards the guild's level and the member's contribution.
void addActivity(Call& call, Int amount);

/// A guild task as the server deals one: its stars by the table's weights, and any of the kinds.
Value rollInstruct(Call& call);

/// The member records that `Union_GetInfo` lists.
Value memberList(Call& call, const Value& guild);
/// The applications, as `Union_GetRequestList` lists them.
Value requestList(Call& call, const Value& guild);

} // namespace sortie::sandbox::Guilds
