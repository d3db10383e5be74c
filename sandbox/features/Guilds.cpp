/*
 * Keeps the guilds shared by all roles in the world record, filling it with generated ones the
 * first time they are asked for. Lookups go through all(), so a guild feature may come first in a
 * new world without any setup. own() ties the calling player to a guild and refuses when there is
 * none; role(), the role checks and addActivity() build on it. A membership is stored twice, in
 * the guild's member map and as guildId and guildRole in the player's record, and both sides have
 * to change together.
 */
#include "sandbox/features/Guilds.h"

#include "app/data/ErrorCodes.h"
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"

#include <algorithm>

namespace sortie::sandbox::Guilds {
namespace {

// The nine seeds take ids 2001 to 2009 in table order, so moving a row gives its guild another id
// in worlds generated later.
constexpr Int firstGeneratedId = 2001;
/// The journal keeps this many entries, the newest.
constexpr Int logLength = 60;
/// How long ago generated members last flew, at most.
constexpr Int longestAbsence = 3 * Time::msPerDay;
/// In characters.
constexpr std::size_t widestName = 16;

/// A generated guild. Its members are the generated players from `firstRival` on; the first is its chief and the next
/// two its vice chiefs.
struct Seed {
    const char* name;
    const char* notice;
    int badge;
    Int level;
    Int joinVerify;
    Int joinLevel;
    Int members;
    // The ranges must not overlap, or one generated player would sit in two guilds. Each row
    // starts where the previous one ends: 28 members from 0, then 18 from 28, then 30 from 46.
    Int firstRival;
    Int activity;
    Int researchLv;
};

constexpr Int instant = UnionState::UNION_JOIN_INSTANT, verify = UnionState::UNION_JOIN_VERIFY,
              closed = UnionState::UNION_JOIN_REFUSE;

// Rivals 168 and later are left for the veterans' guilds.
const Seed seeds[] = {
    {"Sky Lancers", "Boss runs every evening at 20:00. Fly daily or make room.", 3, 6, instant, 20, 28, 0, 262000, 5},
    {"Iron Wings", "Friendly wing for new commanders. Ask anything in guild chat!", 9, 3, instant, 15, 18, 28, 41000,
     2},
    {"Polar Night", "Approval only: level 40 and up, please.", 12, 8, verify, 40, 30, 46, 531000, 7},
    {"Red Comet", "", 2, 2, instant, 10, 9, 76, 15600, 1},
    {"Ghost Recon", "Full for now. Try again next season.", 17, 1, closed, 30, 12, 85, 2200, 1},
    {"Ember Falcons", "Sign in every day and donate your materials.", 20, 4, verify, 20, 20, 97, 90000, 3},
    {"Blue & Gold {1}", "Tags like [/br] and [color=255,0,0,100]red[/color] stay as typed. 100% fun!", 22, 2, instant,
     5, 7, 117, 16000, 1},
    {"Dusk Patrol", "Quiet skies, steady growth.", 5, 5, instant, 25, 24, 124, 151000, 4},
    {"Lone Stars", "Twenty pilots, one formation.", 14, 1, instant, 30, 20, 148, 2900, 1},
};

Value seedGuild(Call& call, const Seed& seed) {
    Value members = Value::map();
    for (Int rank = 0; rank < seed.members; ++rank) {
        const Int role = rank == 0   ? UnionState::UNION_ROLE_CHIEF
                         : rank <= 2 ? UnionState::UNION_ROLE_VICE
                                     : UnionState::UNION_ROLE_MEMBER;
        // Activity falls by 70 with each rank: the chief has 2400, and the last of 30 members 2400
        // - 29 * 70 = 370. From the 36th member on it would turn negative.
        members.set(Rivals::uid(seed.firstRival + rank), {{"role", role}, {"activeValue", 2400 - rank * 70}});
    }
    const Int founded = call.now - 40 * Time::msPerDay;
    return {{"name", Codec::urlEncode(Rivals::guildName(seed.name))},
            {"notice", Codec::urlEncode(seed.notice)},
            {"image", "Ubadge_" + std::to_string(seed.badge)},
            {"guildLv", seed.level},
            {"researchLv", seed.researchLv},
            {"researchExp", 0},
            {"activeValueAll", seed.activity},
            {"joinVerify", seed.joinVerify},
            {"joinLevel", seed.joinLevel},
            {"members", members},
            {"requests", Value::list()},
            {"log", Value::list({{{"time", founded}, {"type", GUILD_LOG_TYPE_JOIN}, {"params", Value::list()}}})}};
}

// Also serves for a uid that is not listed yet: own() and addMember() merge the fields of a new
// member into what it returns.
Value& member(Value& guild, const std::string& uid) {
    return guild.edit("members").edit(uid);
}

// Derived from the index instead of stored, so a generated member's absence stays the same from
// call to call. Index 1 gives 7919 minutes, which modulo three days (4320 minutes) leaves 3599,
// just under 60 hours. Other real players count as seen an hour ago.
Int lastLoadTime(Call& call, const std::string& uid) {
    if (uid == call.account.uid) return call.now;
    const auto index = Rivals::indexOf(uid);
    return call.now - (index ? (*index * 7919 * Time::msPerMinute) % longestAbsence : Time::msPerHour);
}

} // namespace

Value player(Call& call, const std::string& uid) {
    // Generated players have no player record to read, so they must be told apart before the
    // lookup below.
    if (const auto index = Rivals::indexOf(uid)) return Rivals::identity(*index).set("frame", 0);
    const Value& record = uid == call.account.uid ? call.player : call.server.findPlayer(uid, call.account.sid);
    Value brief{{"uid", uid}};
    for (const auto field : {"name", "lv", "vipLv", "image", "frame"}) brief.set(field, record[field]);
    return brief;
}

Value& all(Call& call) {
    Value& guilds = call.world.edit("guilds");
    // The flag decides, not whether the map is empty: guilds that are removed later do not come
    // back, and guilds already there do not prevent the seeding.
    if (!call.world["guildsGenerated"]) {
        Int id = firstGeneratedId;
        for (const Seed& seed : seeds) guilds.set(id++, seedGuild(call, seed));
        call.world.set("guildsGenerated", true);
    }
    return guilds;
}

const Value& find(Call& call, Int guildId) {
    return all(call)[guildId];
}

Value& own(Call& call) {
    const Int guildId = call.player["guildId"].toInt();
    call.require(guildId != 0, ErrorCode::NOT_IN_GUILD);
    // A request may leave the guild out, but one that names a guild the player has since left is
    // refused instead of acting on the present one.
    call.require(!call.request.has("guildId") || call["guildId"].toInt() == guildId, ErrorCode::NOT_IN_GUILD);
    // The player's record can still name a guild that is gone from the map, so this has to be
    // checked before the guild is opened for editing.
    call.require(all(call).has(guildId), ErrorCode::NOT_IN_GUILD);
    Value& guild = all(call).edit(guildId);
    // A guild saved before it kept its members knows only its chief.
    if (!guild["members"].has(call.account.uid))
        member(guild, call.account.uid)
            .merge({{"role", call.player["guildRole"].toInt(UnionState::UNION_ROLE_CHIEF)}, {"activeValue", 0}});
    return guild;
}

Int role(Call& call) {
    // Reads the guild's member record, not the guildRole in the player's own, so a change made
    // there by somebody else counts at once.
    return own(call)["members"][call.account.uid]["role"].toInt();
}

void requireRole(Call& call, std::initializer_list<Int> roles) {
    // A player without a guild is refused earlier, inside role(), with NOT_IN_GUILD.
    call.require(std::ranges::count(roles, role(call)) > 0, postForbids);
}

void requireOfficer(Call& call) {
    requireRole(call, {UnionState::UNION_ROLE_CHIEF, UnionState::UNION_ROLE_VICE});
}

Int memberMax(Int guildLv) {
    return SQL::getGuildUpgrade(guildLv)["memberMax"].toInt();
}

std::optional<Int> objectionToName(Call& call, const std::string& name) {
    constexpr Int notAllowed = -2003, taken = -2002;
    // The name has to arrive decoded. Its length counts characters, not bytes, so 16 three-byte
    // characters still fit.
    if (name.empty() || Utf8::length(name) > widestName) return notAllowed;
    if (name.find_first_of(" \t\n\v\f\r") != name.npos) return notAllowed;
    for (const auto& [id, guild] : all(call).entries())
        if (Codec::urlDecode(guild["name"].toText()) == name) return taken;
    return std::nullopt;
}

std::string nameOf(Call& call, const std::string& uid) {
    return Codec::urlDecode(player(call, uid)["name"].toText());
}

void addMember(Call& call, Value& guild, Int guildId, const std::string& uid, Int role) {
    // Merging into an existing member resets the activity to 0, so this is for joining and not for
    // a change of role.
    member(guild, uid).merge({{"role", role}, {"activeValue", 0}});
    // Only the calling player's record is at hand here. When an officer admits somebody else, that
    // player's guildId, guildRole and applications are left to the caller.
    if (uid != call.account.uid) return;
    call.player.merge({{"guildId", guildId}, {"guildRole", role}, {"askForGuildId", Value::list()}});
    // The ids are gathered first so that no guild is edited while the map is being iterated.
    std::vector<Int> ids;
    for (const auto& [id, other] : all(call).entries()) ids.push_back(id.toInt());
    for (const Int id : ids) {
        Value& other = all(call).edit(id);
        Value kept = Value::list();
        for (const Value& applicant : other["requests"])
            if (applicant.toText() != uid) kept.push(applicant);
        other.set("requests", kept);
    }
}

void removeMember(Value& guild, const std::string& uid) {
    // Touches the guild's side only. The caller must also clear the player's guildId, because
    // own() puts a player whose record still names the guild back among its members.
    guild.edit("members").erase(uid);
}

void log(Call& call, Value& guild, Int type, Value params, std::optional<Int> time) {
    Value entries = Value::list();
    const Value& old = guild["log"];
    // Leaves room for the new entry: with 60 old entries it starts at index 1 and copies 59, with
    // 75 it starts at 16. Below 60 it copies them all.
    for (std::size_t index = old.size() >= logLength ? old.size() - logLength + 1 : 0; index < old.size(); ++index)
        entries.push(old.at(index));
    entries.push({{"time", time.value_or(call.now)}, {"type", type}, {"params", std::move(params)}});
    // Comes last because `old` refers to the very list that is replaced here.
    guild.set("log", entries);
}

void addActivity(Call& call, Int amount) {
    Value& guild = own(call);
    // The guild's total is a running sum of its own and is not recomputed from the members, so it
    // does not drop when one leaves.
    guild.add("activeValueAll", amount);
    member(guild, call.account.uid).add("activeValue", amount);
}

Value rollInstruct(Call& call) {
    constexpr Int kinds = 8;
    Int total = 0;
    for (const Row row : SQL::getGuildInstructByStar()) total += row["weight"].toInt();
    // Walks the rows, subtracting weights until the roll is used up. With weights 50, 30 and 20, a
    // roll of 65 leaves 15 after the first row and falls below zero at the second, which is
    // chosen.
    Int roll = call.random.between(1, total);
    Int stars = 1;
    for (const Row row : SQL::getGuildInstructByStar())
        if ((roll -= row["weight"].toInt()) <= 0) {
            stars = row.id();
            break;
        }
    return {{"star", stars}, {"type", call.random.between(1, kinds)}, {"state", 0}};
}

Value memberList(Call& call, const Value& guild) {
    Value list = Value::list();
    for (const auto& [uid, record] : guild["members"].entries()) {
        // A copy, so the guild's fields merged into it do not end up in the player's record.
        Value entry = player(call, uid.toText());
        entry.merge({{"role", record["role"]},
                     {"activeValue", record["activeValue"]},
                     {"lastLoadTime", lastLoadTime(call, uid.toText())},
                     {"isGameMaster", 0}});
        list.push(entry);
    }
    return list;
}

Value requestList(Call& call, const Value& guild) {
    Value list = Value::list();
    for (const Value& uid : guild["requests"]) list.push(player(call, uid.toText()));
    return list;
}

} // namespace sortie::sandbox::Guilds
