#include "sandbox/features/Pushes.h"

#include "app/data/Codes.h"
#include "app/data/NoticeData.h"
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "app/manager/core/RedPoint.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/Arena.h"
#include "sandbox/features/Guilds.h"

#include <vector>

namespace sortie::sandbox::Pushes {
namespace {

using namespace Marquee;

/// Announcements that the rest of the server earns in a game hour, and the minute of the hour at which somebody
/// applies to, or joins, a guild that the player helps to run.
constexpr Int madeUpAnHour = 2, guildNewsMinute = 30;
/// Applications that a guild may have waiting before nobody else applies.
constexpr std::size_t mostWaiting = 3;
/// The strongest of those who are in no guild are the ones who look for one.
constexpr std::size_t newcomersInView = 5;
/// The grade from which a plane is worth an announcement.
constexpr Int rareGrade = 5;
constexpr Int highestTowerFloor = 150;
constexpr Int middleRank = 6;
/// A player who logs in is announced as back online once in so long at most.
constexpr Int awayLongEnough = Time::msPerHour;
constexpr std::string_view loginMessage = "User_Login";
/// Guilds from this id on are the server's own; lower ids are those that players founded.
constexpr Int firstGeneratedGuild = 2001;

/// The same number for the same moment, for each of the server's roles, and independent of its random source: what
/// the server makes up must not change the fights that a journey plays.
Int mixed(Int seed) {
    auto bits = static_cast<std::uint64_t>(seed) + 0x9e3779b97f4a7c15ULL;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9ULL;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebULL;
    return static_cast<Int>((bits ^ (bits >> 31)) >> 1);
}

/// When the made-up announcement `slot` of game hour `hour` comes: once in each part of the hour, somewhere in it.
Int madeUpTime(Int hour, Int slot) {
    const Int part = 60 / madeUpAnHour;
    return hour * Time::msPerHour + (slot * part + mixed(hour * madeUpAnHour + slot) % part) * Time::msPerMinute;
}

/// The latest moment in (since, now] that `timeOf(hour, slot)` names, if there is one. Only the latest counts, so that
/// a clock set days ahead brings one announcement and not a flood.
std::optional<Int> latestIn(Int since, Int now, Int slots, Int (*timeOf)(Int, Int)) {
    for (Int hour = now / Time::msPerHour; hour >= now / Time::msPerHour - 1; --hour)
        for (Int slot = slots - 1; slot >= 0; --slot)
            if (const Int time = timeOf(hour, slot); time > since && time <= now) return time;
    return std::nullopt;
}

Int guildNewsTime(Int hour, Int) {
    return hour * Time::msPerHour + guildNewsMinute * Time::msPerMinute;
}

Value entry(Int code, const std::string& about, Value params) {
    return {{"code", code}, {"uid", about}, {"params", std::move(params)}};
}

Value marqueeRecord(Value entry) {
    return {{"marquees", Value::list({std::move(entry)})}};
}

/// A generated player who is online at that moment (every other one is).
Int onlineRival(Int seed) {
    return mixed(seed) % (Server::rivalCount / 2) * 2;
}

std::vector<Int> rarePlanes() {
    std::vector<Int> planes;
    for (const Row plane : SQL::getPlane())
        if (plane["grade"].toInt() >= rareGrade && plane["fragment"].toInt() != 0) planes.push_back(plane.id());
    return planes;
}

/// A guild of the server's own that takes anybody at once and has room, to recruit for.
std::optional<Int> recruitingGuild(Call& call, Int seed) {
    std::vector<Int> open;
    for (const auto& [id, guild] : Guilds::all(call).entries())
        if (id.toInt() >= firstGeneratedGuild && guild["joinVerify"].toInt() == UnionState::UNION_JOIN_INSTANT &&
            Int(guild["members"].size()) < Guilds::memberMax(guild["guildLv"].toInt()))
            open.push_back(id.toInt());
    if (open.empty()) return std::nullopt;
    return open[mixed(seed) % std::ssize(open)];
}

/// Something that somebody else on the server did at `time`, worth an announcement.
std::optional<Value> madeUpAnnouncement(Call& call, Int time) {
    const Int seed = time / Time::msPerMinute;
    const Value rival = Rivals::identity(onlineRival(seed));
    const std::string uid = rival["uid"].toText();
    const Value name = rival["name"];
    const Int roll = mixed(seed + 1);
    const std::vector<Int> planes = rarePlanes();
    const Int plane = planes.empty() ? 0 : planes[roll % std::ssize(planes)];
    const Int ranks = SQL::getMilrank().count();
    switch (mixed(seed + 2) % 7) {
    case 0:
        if (plane) return entry(planeObtained, uid, Value::list({name, plane}));
        break;
    case 1:
        if (plane) return entry(planeReformed, uid, Value::list({name, plane, 5 + roll % 8}));
        break;
    case 2: return entry(towerFloor, uid, Value::list({name, 10 * (3 + roll % (highestTowerFloor / 10 - 3))}));
    // Ranks from the middle of the table up to just below the top: a promotion is news while it is a rare one.
    case 3:
        if (ranks > middleRank + 2)
            return entry(promoted, uid, Value::list({name, middleRank + roll % (ranks - middleRank - 2)}));
        break;
    case 4:
        if (ranks > middleRank + 2)
            return entry(rankRaised, uid, Value::list({name, middleRank + 1 + roll % (ranks - middleRank - 2)}));
        break;
    case 5:
        if (const auto guild = recruitingGuild(call, seed))
            return entry(roll % 2 ? guildRecruits : guildRecruitsAces, uid,
                         Value::list({Guilds::find(call, *guild)["name"], *guild}));
        break;
    default: {
        const Value strongest = Rivals::identity(0);
        return entry(strongestOnline, strongest["uid"].toText(), Value::list({strongest["name"]}));
    }
    }
    return std::nullopt;
}

/// A generated player in no guild and waiting for none, to apply or join. One who joins at once has the level that the
/// guild asks for; whether an applicant is good enough is for the officers to judge.
std::optional<std::string> newcomer(Call& call, const Value& guild, bool joinsAtOnce, Int seed) {
    std::vector<std::string> free;
    for (Int index = 0; index < Server::rivalCount && free.size() < newcomersInView; ++index) {
        const Value rival = Rivals::identity(index);
        const std::string uid = rival["uid"].toText();
        if (joinsAtOnce && rival["lv"].toInt() < guild["joinLevel"].toInt()) continue;
        bool taken = false;
        for (const auto& [id, other] : Guilds::all(call).entries()) {
            taken = taken || other["members"].has(uid);
            for (const Value& applicant : other["requests"]) taken = taken || applicant.toText() == uid;
        }
        if (!taken) free.push_back(uid);
    }
    if (free.empty()) return std::nullopt;
    return free[mixed(seed) % std::ssize(free)];
}

/// Somebody applies to the guild that the player runs, or joins it when it takes anybody.
void guildNews(Call& call, Int time) {
    const Int guildId = call.player["guildId"].toInt();
    if (guildId == 0 || !Guilds::all(call).has(guildId)) return;
    const Int role = Guilds::all(call)[guildId]["members"][call.account.uid]["role"].toInt();
    if (role != UnionState::UNION_ROLE_CHIEF && role != UnionState::UNION_ROLE_VICE) return;
    Value& guild = Guilds::all(call).edit(guildId);
    const Int mode = guild["joinVerify"].toInt();
    if (mode == UnionState::UNION_JOIN_REFUSE || guild["requests"].size() >= mostWaiting ||
        Int(guild["members"].size()) >= Guilds::memberMax(guild["guildLv"].toInt()))
        return;
    const bool joinsAtOnce = mode == UnionState::UNION_JOIN_INSTANT;
    const auto uid = newcomer(call, guild, joinsAtOnce, time / Time::msPerMinute);
    if (!uid) return;
    if (joinsAtOnce) {
        Guilds::addMember(call, guild, guildId, *uid, UnionState::UNION_ROLE_MEMBER);
        Guilds::log(call, guild, GUILD_LOG_TYPE_JOIN, Value::list({Guilds::nameOf(call, *uid)}), time);
        tellGuild(call, guild, *uid, NoticeState::EVENT_CODE_UNIONMEMBER_JOIN);
    } else {
        guild.edit("requests").push(*uid);
        tellOfficers(call, guild);
    }
}

bool isStrongest(Call& call) {
    const Int force = call.player["force"].toInt();
    if (force < call.server.rival(0)["force"].toInt()) return false;
    for (const Account* role : call.server.roles(call.account.sid))
        if (role->player["force"].toInt() > force) return false;
    return true;
}

/// The strongest player, the arena's champion and the tournament's last winner do not come back unnoticed.
void announceReturn(Call& call) {
    const Value name = Value::list({call.player["name"]});
    if (isStrongest(call)) marquee(call, strongestOnline, call.account.uid, name);
    if (Arena::position(call) == 1) marquee(call, arenaChampionOnline, call.account.uid, name);
    // The tournament keeps its last winner for all roles.
    if (call.world["competeStage"]["champion"].toText() == call.account.uid)
        marquee(call, tournamentWinnerOnline, call.account.uid, name);
}

/// Catches up with what the rest of the server did since this role last asked anything.
void catchUp(Call& call) {
    // Everything happens on a whole minute, so the minute is enough to remember, and the record changes but once a
    // minute.
    Value& own = call.hidden.edit("pushes");
    const Int since = own["heardUntil"].toInt();
    own.set("heardUntil", call.now / Time::msPerMinute * Time::msPerMinute);
    if (call.name == loginMessage && call.now - own["announcedAt"].toInt() >= awayLongEnough) {
        own.set("announcedAt", call.now);
        announceReturn(call);
    }
    if (since == 0 || since >= call.now) return;
    if (const auto time = latestIn(since, call.now, madeUpAnHour, madeUpTime))
        if (const auto announcement = madeUpAnnouncement(call, *time))
            call.push("Marquee_RecvHandle", marqueeRecord(*announcement));
    if (const auto time = latestIn(since, call.now, 1, guildNewsTime)) guildNews(call, *time);
}

const Feature feature{"Pushes", {}, {.before = catchUp}};

} // namespace

void marquee(Call& call, Int code, const std::string& about, Value params) {
    for (const Account* role : call.server.roles(call.account.sid)) marqueeTo(call, *role, code, about, params);
}

void marqueeTo(Call& call, const Account& to, Int code, const std::string& about, Value params) {
    call.pushTo(to, "Marquee_RecvHandle", marqueeRecord(entry(code, about, std::move(params))));
}

void notice(Call& call, const Account& to, Int range, Int eventCode, const std::string& fromUid, Value params) {
    call.pushTo(to, "Notice_RecvHandle",
                {{"rangeType", range},
                 {"eventCode", eventCode},
                 {"fromId", fromUid},
                 {"fromName", Guilds::player(call, fromUid)["name"]},
                 {"params", std::move(params)},
                 {"time", call.now}});
}

void tellGuild(Call& call, const Value& guild, const std::string& memberUid, Int eventCode, Value params) {
    for (const auto& [uid, record] : guild["members"].entries())
        if (const Account* role = call.server.role(uid.toText(), call.account.sid))
            notice(call, *role,
                   uid.toText() == memberUid ? NoticeState::RANGE_TYPE_SELF : NoticeState::RANGE_TYPE_UNION, eventCode,
                   memberUid, params);
    // One who has just left is no longer listed, and still hears of it.
    if (!guild["members"].has(memberUid))
        if (const Account* role = call.server.role(memberUid, call.account.sid))
            notice(call, *role, NoticeState::RANGE_TYPE_SELF, eventCode, memberUid, params);
}

void tellFellows(Call& call, Int eventCode, Value params) {
    const std::string& sid = call.account.sid;
    for (const auto& [uid, flags] : call.player["friends"].entries())
        if (const Account* role = call.server.role(uid.toText(), sid))
            notice(call, *role, NoticeState::RANGE_TYPE_FRIENDS, eventCode, call.account.uid, params);
    const Int guildId = call.player["guildId"].toInt();
    if (guildId == 0) return;
    for (const auto& [uid, record] : Guilds::find(call, guildId)["members"].entries())
        if (const Account* role = call.server.role(uid.toText(), sid); role && role != &call.account)
            notice(call, *role, NoticeState::RANGE_TYPE_UNION, eventCode, call.account.uid, params);
}

void redPoint(Call& call, const Account& to, Int type) {
    call.pushTo(to, "RedPoint_RecvHandle", {{"type", type}});
}

void tellOfficers(Call& call, const Value& guild) {
    for (const auto& [uid, record] : guild["members"].entries()) {
        const Int role = record["role"].toInt();
        if (role != UnionState::UNION_ROLE_CHIEF && role != UnionState::UNION_ROLE_VICE) continue;
        if (const Account* officer = call.server.role(uid.toText(), call.account.sid))
            redPoint(call, *officer, RedPoint::SCOKET_UNION);
    }
}

} // namespace sortie::sandbox::Pushes
