/*
 * Handles a player's way into and out of a guild, and prepares the guild fields at account
 * creation, at the start of a day and at login. A membership is held twice, as an entry in the
 * guild's members and as guildId and guildRole in the player's record, so both sides have to
 * change together. Waiting times rest on stamps in the hidden "guild" record: leave, disband and
 * apply write them, and requireCooledDown compares them with the current time. Guild names and
 * notices are stored URL-encoded and are decoded for checks and for the journal.
 */
#include "app/data/Codes.h"
#include "app/data/ErrorCodes.h"
#include "app/data/NoticeData.h"
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/features/Guilds.h"
#include "sandbox/features/Pushes.h"

#include <algorithm>

// Finding, founding, joining and leaving a guild. See Guilds.h for the guilds themselves.
namespace sortie::sandbox {
namespace {

using namespace Guilds;

// The journal that makeVeteran writes tells of the rise from "4" to "5" in fixed text, so a change
// here needs the same change there.
constexpr Int veteranGuildLevel = 5;
constexpr Int veteranGuildActivity = 158000;
constexpr Int dailyBossFights = 3;
constexpr Int tasksOnOffer = 4;
// Rows of the unlock table. The lv of the first is the player level needed to found a guild; the
// lv of the second is the join level a new guild starts with.
constexpr Int foundingUnlockRow = 40, guildUnlockRow = 19;
/// After leaving a guild a player waits this long before joining another, and after an application as long before
/// applying to that guild again.
constexpr Int joinCoolDown = 30 * Time::msPerMinute;
/// After disbanding a guild its chief waits this long before founding another.
constexpr Int foundCoolDown = 2 * Time::msPerHour;
/// The rivals of a veteran's guild: two vice chiefs and members, then the applicants.
constexpr Int veteranMembersFrom = 168, veteranMembers = 12, veteranApplicants = 3;

// The tasks are keyed by ids 1 to 4, and a task's id is what later requests name as instructId.
Value rollTasks(Call& call) {
    Value tasks = Value::map();
    for (Int id = 1; id <= tasksOnOffer; ++id) tasks.set(id, rollInstruct(call));
    return tasks;
}

void create(Call& call) {
    // A guildId of 0 stands for "no guild", and apply and found test for exactly that. The last
    // sign index starts at 1 because the dial's slots are counted from 1 in the player's record.
    call.player.merge({{"guildId", 0},
                       {"guildRole", 0},
                       {"askForGuildId", Value::list()},
                       {"guildCoin", 0},
                       {"guildSciencePoint", 0},
                       {"guildSignStreakDays", 0},
                       {"guildLastSignIndex", 1},
                       {"guildSignRewards", Value::map()}});
}

/// A guild of some standing: officers, applicants, an upgrade in reach and a journal of the last days.
void makeVeteran(Call& call) {
    Value& guilds = all(call);
    // Takes the lowest free id from 1001 up: with 1001 and 1003 in use the new guild becomes 1002.
    // The id of an erased guild can therefore be given out again.
    Int id = 1001;
    while (guilds.has(id)) ++id;
    Value members = Value::map();
    members.set(call.account.uid, {{"role", UnionState::UNION_ROLE_CHIEF}, {"activeValue", 5200}});
    // Ranks 0 and 1 become vice chiefs, the other ten plain members. Activity falls by 190 a rank,
    // from 3100 at rank 0 to 1010 at rank 11, so more members than 17 would push it below zero.
    for (Int rank = 0; rank < veteranMembers; ++rank)
        members.set(Rivals::uid(veteranMembersFrom + rank),
                    {{"role", rank < 2 ? UnionState::UNION_ROLE_VICE : UnionState::UNION_ROLE_MEMBER},
                     {"activeValue", 3100 - rank * 190}});
    Value requests = Value::list();
    // Applicants follow directly after the members, at rivals 180 to 182, so nobody is both a
    // member and an applicant.
    for (Int rank = 0; rank < veteranApplicants; ++rank)
        requests.push(Rivals::uid(veteranMembersFrom + veteranMembers + rank));
    guilds.set(id, {{"name", Codec::urlEncode(Rivals::guildName("Night Watch"))},
                    {"notice", Codec::urlEncode("Welcome aboard! Sign in daily, hit the boss, donate materials.")},
                    {"image", "Ubadge_11"},
                    {"guildLv", veteranGuildLevel},
                    {"researchLv", 3},
                    {"researchExp", 0},
                    {"activeValueAll", veteranGuildActivity},
                    {"joinVerify", UnionState::UNION_JOIN_VERIFY},
                    {"joinLevel", SQL::getUnlock(guildUnlockRow)["lv"].toInt()},
                    {"members", members},
                    {"requests", requests},
                    {"log", Value::list()}});
    // The chief was put into the members map by hand above, so the player's own half of the
    // membership is written by hand too.
    call.player.merge({{"guildId", id}, {"guildRole", UnionState::UNION_ROLE_CHIEF}});
    // Fetched only after the guild has been set, so that the journal entries below land in the
    // stored record.
    Value& guild = guilds.edit(id);
    const std::string chief = Codec::urlDecode(call.player["name"].toText());
    // Writes a journal entry dated the given number of hours before now. The calls below run from
    // the oldest entry to the newest.
    const auto logAgo = [&](Int hours, Int type, Value params) {
        Guilds::log(call, guild, type, std::move(params), call.now - hours * Time::msPerHour);
    };
    // Ranks 5 and 6 are plain members, which fits their entries as newcomers. The role change
    // further down names rank 1, who is a vice chief in the members map.
    const std::string first = nameOf(call, Rivals::uid(veteranMembersFrom + 5));
    const std::string second = nameOf(call, Rivals::uid(veteranMembersFrom + 6));
    logAgo(50, GUILD_LOG_TYPE_UPGRADE, Value::list({chief, "4", "5"}));
    logAgo(49, GUILD_LOG_TYPE_JOIN_AGREE, Value::list({chief, first, "42"}));
    logAgo(30, GUILD_LOG_TYPE_JOIN, Value::list({second}));
    logAgo(26, GUILD_LOG_TYPE_NOTICE_RESET, Value::list({chief, Codec::urlDecode(guild["notice"].toText())}));
    logAgo(3, GUILD_LOG_TYPE_RESEARCH_UPGRADE, Value::list({"3"}));
    logAgo(1, GUILD_LOG_TYPE_ROLE_RESET,
           Value::list({chief, nameOf(call, Rivals::uid(veteranMembersFrom + 1)), "Member", "Vice chief"}));
}

void startDay(Call& call) {
    // A streak ends with the first day that passes without signing in.
    if (!call.player["guildIsSigned"])
        call.player.merge({{"guildSignStreakDays", 0}, {"guildSignRewards", Value::map()}});
    // Has to come after the streak test above, which still reads yesterday's guildIsSigned.
    // Clearing the flag first would end the streak each day.
    call.player.merge({{"guildIsSigned", false},
                       {"guildStoreBuyTimes", Value::map()},
                       {"guildInstructs", rollTasks(call)},
                       {"guildInstructCompleteTimes", 0},
                       {"guildBossFightTimes", dailyBossFights}});
    // This count is used up by recruitFree in the guild hall. The mail count in the same hidden
    // record is reset by the hall's own startDay.
    call.hidden.edit("guild").set("recruitFreeTimes", 0);
}

void describeGuild(Call& call) {
    const Value& guild = find(call, call.player["guildId"].toInt());
    call.reply.merge({{"unionName", guild["name"].toText()}, {"unionLv", guild["guildLv"].toInt()}});
}

// The public summary of a guild, shared by the list and the search. The guild's activeValueAll
// goes out under the name activeValue, and the member count is taken from the map's size, so it
// needs no upkeep of its own.
Value brief(Int id, const Value& guild) {
    return {{"guildId", id},
            {"name", guild["name"]},
            {"guildLv", guild["guildLv"]},
            {"researchLv", guild["researchLv"]},
            {"activeValue", guild["activeValueAll"]},
            {"image", guild["image"]},
            {"notice", guild["notice"]},
            {"joinLevel", guild["joinLevel"]},
            {"joinVerify", guild["joinVerify"]},
            {"memberNum", Int(guild["members"].size())}};
}

void listGuilds(Call& call) {
    // The empty list is put into the reply first and then filled in place, so the client gets a
    // list even when there are no guilds.
    Value& list = call.reply.edit("guildList") = Value::list();
    for (const auto& [id, guild] : all(call).entries()) list.push(brief(id.toInt(), guild));
}

void search(Call& call) {
    const Int id = call["guildId"].toInt();
    const Value& guild = find(call, id);
    call.require(guild.isPresent(), noSuchGuild);
    Value found = brief(id, guild);
    // The search answer is merged flat into the reply and goes without these three fields, which
    // only the list carries.
    for (const auto field : {"guildId", "researchLv", "activeValue"}) found.erase(field);
    call.reply.merge(found);
}

/// Refuses while a cool-down that started at `since` runs.
void requireCooledDown(Call& call, const Value& since, Int length, Int code) {
    // With a 30 minute wait that began 10 minutes ago, 20 minutes are left and go out in
    // milliseconds as leftCdTime. At exactly 30 minutes nothing is left and the call passes. A
    // stamp that was never written does not hold anyone back.
    const Int left = since.toInt() + length - call.now;
    if (since.isPresent() && left > 0) call.refuse(code, {{"leftCdTime", left}});
}

void apply(Call& call) {
    const Int id = call["guildId"].toInt();
    call.require(call.player["guildId"].toInt() == 0, alreadyInGuild);
    call.require(find(call, id).isPresent(), noSuchGuild);
    // The guild is opened for editing only once find has shown that it exists.
    Value& guild = all(call).edit(id);
    // Maps a guild's id to the time of the player's last application there. The second wait below
    // thus blocks only that one guild, while the wait after leaving blocks all of them.
    Value& applied = call.hidden.edit("guild").edit("appliedAt");
    requireCooledDown(call, call.hidden["guild"]["leftAt"], joinCoolDown, ErrorCode::GUILD_ASK_FOR_DIFF_CD_TIME);
    requireCooledDown(call, applied[id], joinCoolDown, ErrorCode::GUILD_ASK_FOR_SAME_CD_TIME);
    call.require(guild["joinVerify"].toInt() != UnionState::UNION_JOIN_REFUSE, closedGuild);
    call.require(call.player["lv"].toInt() >= guild["joinLevel"].toInt(), levelTooLow);
    // A guild at its limit is refused even where joining needs approval. The count is checked
    // again in agree, since places can fill up in between.
    call.require(Int(guild["members"].size()) < memberMax(guild["guildLv"].toInt()), guildFull);
    if (guild["joinVerify"].toInt() == UnionState::UNION_JOIN_INSTANT) {
        addMember(call, guild, id, call.account.uid, UnionState::UNION_ROLE_MEMBER);
        Guilds::log(call, guild, GUILD_LOG_TYPE_JOIN, Value::list({nameOf(call, call.account.uid)}));
        Pushes::tellGuild(call, guild, call.account.uid, NoticeState::EVENT_CODE_UNIONMEMBER_JOIN);
        call.reply.set("guildId", id);
    } else {
        // An application leaves three traces: the time for the cool-down, the player's uid in the
        // guild's requests, and the guild's id in the player's askForGuildId.
        applied.set(id, call.now);
        guild.edit("requests").push(call.account.uid);
        call.player.edit("askForGuildId").push(id);
        Pushes::tellOfficers(call, guild);
    }
    call.reply.set("askForGuildId", call.player["askForGuildId"]);
}

void myInfo(Call& call) {
    call.reply.merge({{"guildId", call.player["guildId"]}, {"askForGuildId", call.player["askForGuildId"]}});
}

void found(Call& call) {
    call.require(call.player["guildId"].toInt() == 0, alreadyInGuild);
    call.require(call.player["lv"].toInt() >= SQL::getUnlock(foundingUnlockRow)["lv"].toInt(), levelTooLow);
    // The picture comes from the client, so it must match a row of the icon table before it is
    // stored.
    call.require(bool(SQL::getGuildIconByPicture(call["image"].toText())));
    const std::string name = Codec::urlDecode(call["name"].toText());
    if (const auto objection = objectionToName(call, name)) call.refuse(*objection);
    requireCooledDown(call, call.hidden["guild"]["disbandedAt"], foundCoolDown, ErrorCode::GUILD_CREATE_CD_TIME);
    // Payment follows the checks on guild, level, picture, name and waiting time, so a request
    // that fails one of them does not reach it.
    spendCurrency(call, ATTR_CODE::DIAMOND, UnionState::UNION_CREATE_COST);
    Value& guilds = all(call);
    Int id = 1001;
    while (guilds.has(id)) ++id;
    // The members map starts empty because addMember enters the founder below, by the same path
    // that joining players take.
    guilds.set(id, {{"name", Codec::urlEncode(name)},
                    {"notice", ""},
                    {"image", call["image"]},
                    {"guildLv", 1},
                    {"researchLv", 1},
                    {"researchExp", 0},
                    {"activeValueAll", 0},
                    {"joinVerify", UnionState::UNION_JOIN_VERIFY},
                    {"joinLevel", SQL::getUnlock(guildUnlockRow)["lv"].toInt()},
                    {"members", Value::map()},
                    {"requests", Value::list()},
                    {"log", Value::list()}});
    addMember(call, guilds.edit(id), id, call.account.uid, UnionState::UNION_ROLE_CHIEF);
    Pushes::marquee(call, Pushes::Marquee::guildFounded, call.account.uid,
                    Value::list({call.player["name"], Codec::urlEncode(name)}));
    call.reply.set("guildId", id);
}

// Clears only the player's half of the membership and starts the wait before the next application.
// The caller deals with the guild's half, and must do so first if it still needs guildId.
void leave(Call& call) {
    call.player.merge({{"guildId", 0}, {"guildRole", 0}});
    call.hidden.edit("guild").set("leftAt", call.now);
}

void quit(Call& call) {
    Value& guild = own(call);
    const bool isChief = role(call) == UnionState::UNION_ROLE_CHIEF;
    // A chief can quit only as the last member; otherwise the guild would be left without a chief.
    call.require(!isChief || guild["members"].size() == 1, chiefMustHandOver);
    const Int id = call.player["guildId"].toInt();
    if (isChief) {
        // The guild reference is no longer valid after this, so this branch does not log or push
        // anything.
        all(call).erase(id);
    } else {
        removeMember(guild, call.account.uid);
        Guilds::log(call, guild, GUILD_LOG_TYPE_QUIT, Value::list({nameOf(call, call.account.uid)}));
        Pushes::tellGuild(call, guild, call.account.uid, NoticeState::EVENT_CODE_UNIONMEMBER_QUIT);
    }
    leave(call);
}

void disband(Call& call) {
    own(call);
    requireRole(call, {UnionState::UNION_ROLE_CHIEF});
    // The id is read from the player here, before leave sets it to 0.
    all(call).erase(call.player["guildId"].toInt());
    leave(call);
    // Comes on top of the leftAt stamp from leave: the former chief waits 30 minutes to apply
    // elsewhere and two hours to found again.
    call.hidden.edit("guild").set("disbandedAt", call.now);
}

// Union_Create is served by found, while create is the hook that sets up a new player's fields.
const Feature feature{"Union",
                      {{"Union_GetList", listGuilds},
                       {"Union_Search", search},
                       {"Union_Apply", apply},
                       {"Union_GetMyInfo", myInfo},
                       {"Union_Create", found},
                       {"Union_Quit", quit},
                       {"Union_DeleteUnion", disband}},
                      {.create = create, .veteran = makeVeteran, .newDay = startDay, .login = describeGuild}};

} // namespace
} // namespace sortie::sandbox
