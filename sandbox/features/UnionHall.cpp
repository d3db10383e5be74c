/*
 * Answers the requests of the guild hall and lets officers run the guild. Handlers check the
 * caller's post first, then the request's values, and only then change the guild's record; most
 * changes also leave a journal entry, and changes among the members are pushed to the guild.
 * Members are reached through target, applicants through takeApplicant, both by the uid in the
 * request's fid. Text arrives URL-encoded, is decoded for checks and for the journal, and is
 * encoded again for storage.
 */
#include "app/data/Codes.h"
#include "app/data/NoticeData.h"
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/Guilds.h"
#include "sandbox/features/Mail.h"
#include "sandbox/features/Pushes.h"

// The guild hall and its management: the record, the journal, the settings, the members and the applications.
namespace sortie::sandbox {
namespace {

using namespace Guilds;

constexpr Int chief = UnionState::UNION_ROLE_CHIEF, vice = UnionState::UNION_ROLE_VICE,
              member = UnionState::UNION_ROLE_MEMBER;
// Tested in setVice when a member is promoted.
constexpr Int mostVices = 4;
// The lv of this row of the unlock table is the lowest join level that configure accepts, and the
// one a new guild starts with.
constexpr Int guildUnlockRow = 19;
constexpr std::size_t longestNotice = 120;
// The code goes into the letter's record. The limit is compared with mailsToday, which startDay
// sets back to 0.
constexpr Int guildMailCode = 19, guildMailsPerDay = 3;

Int guildId(Call& call) {
    return call.player["guildId"].toInt();
}

std::string ownName(Call& call) {
    return nameOf(call, call.account.uid);
}

/// The member that the request names in `fid`.
Value& target(Call& call) {
    // Looks the member up afresh on each call and returns the stored entry itself, so writing to
    // it changes the guild. The reference must not be used after that member has been removed.
    const std::string uid = call["fid"].toText();
    call.require(own(call)["members"].has(uid), notInGuild);
    return own(call).edit("members").edit(uid);
}

// Used for the text of journal entries. A role that is neither chief nor vice chief reads as
// "Member".
std::string roleName(Int role) {
    return role == chief ? "Chief" : role == vice ? "Vice chief" : "Member";
}

std::string modeName(Int mode) {
    return mode == UnionState::UNION_JOIN_INSTANT  ? "Join now"
           : mode == UnionState::UNION_JOIN_VERIFY ? "By approval"
                                                   : "Closed";
}

void info(Call& call) {
    Value& guild = own(call);
    Value members = memberList(call, guild);
    // The chief is not stored on the guild by name but found by role among the members, so a
    // transfer needs no further field to be updated.
    std::string managerName;
    for (const Value& entry : members)
        if (entry["role"].toInt() == chief) managerName = entry["name"].toText();
    call.reply.merge({{"guildId", guildId(call)},
                      {"name", guild["name"]},
                      {"managerName", managerName},
                      {"image", guild["image"]},
                      {"notice", guild["notice"]},
                      {"joinVerify", guild["joinVerify"]},
                      {"joinLevel", guild["joinLevel"]},
                      {"guildLv", guild["guildLv"]},
                      {"guildAcitveValueAll", guild["activeValueAll"]},
                      {"researchLv", guild["researchLv"]},
                      {"researchExp", guild["researchExp"]},
                      {"memberNum", Int(members.size())},
                      {"members", members},
                      {"requests", requestList(call, guild)},
                      {"recruitFreeTimes", call.hidden["guild"]["recruitFreeTimes"].toInt()},
                      {"guildIsSigned", call.player["guildIsSigned"].toBool()}});
}

/// The journal travels as JSON under two layers of URL encoding.
void journal(Call& call) {
    // The inner encoding covers the JSON and the outer one covers the percent signs of the first,
    // so a reader has to decode twice before parsing.
    call.reply.set("log", Codec::urlEncode(Codec::urlEncode(Json::encode(own(call)["log"]))));
}

void rename(Call& call) {
    requireOfficer(call);
    const std::string name = Codec::urlDecode(call["name"].toText());
    // The name is judged before the diamonds are spent, so a refused name costs nothing.
    if (const auto objection = objectionToName(call, name)) call.refuse(*objection);
    spendCurrency(call, ATTR_CODE::DIAMOND, UnionState::CHANGE_NAME_COST_DIAMOND);
    Value& guild = own(call);
    guild.set("name", Codec::urlEncode(name));
    // The journal takes the decoded name, while the record just above keeps the encoded one.
    log(call, guild, GUILD_LOG_TYPE_NAME_RESET, Value::list({ownName(call), name}));
}

void changeNotice(Call& call) {
    requireOfficer(call);
    const std::string notice = Codec::urlDecode(call["notice"].toText());
    // The limit applies to the decoded text: a length of 120 passes and 121 is refused. An empty
    // notice is accepted, and a new guild starts with one.
    call.require(Utf8::length(notice) <= longestNotice && Utf8::isValid(notice), -2003);
    Value& guild = own(call);
    guild.set("notice", Codec::urlEncode(notice));
    log(call, guild, GUILD_LOG_TYPE_NOTICE_RESET, Value::list({ownName(call), notice}));
}

void configure(Call& call) {
    requireOfficer(call);
    const Int mode = call["verify"].toInt(), level = call["lv"].toInt();
    call.require(bool(SQL::getGuildIconByPicture(call["image"].toText())));
    // A range test, which relies on the three join modes being consecutive numbers from instant to
    // refuse.
    call.require(mode >= UnionState::UNION_JOIN_INSTANT && mode <= UnionState::UNION_JOIN_REFUSE);
    // Both ends are allowed. The lower one keeps a guild from inviting players whose level is
    // below the unlock level.
    call.require(level >= SQL::getUnlock(guildUnlockRow)["lv"].toInt() && level <= UnionState::UNION_JOIN_MAX_LV);
    Value& guild = own(call);
    const std::string officer = ownName(call);
    // Each setting gets a journal entry only if it differs from the stored one. The comparisons
    // and the old values in the entries need the record as it was, so the merge has to stay last.
    if (guild["image"].toText() != call["image"].toText())
        log(call, guild, GUILD_LOG_TYPE_ICON_RESET, Value::list({officer, Codec::urlDecode(guild["name"].toText())}));
    if (guild["joinVerify"].toInt() != mode)
        log(call, guild, GUILD_LOG_TYPE_JOIN_CONDITION_RESET,
            Value::list({officer, modeName(guild["joinVerify"].toInt()), modeName(mode)}));
    if (guild["joinLevel"].toInt() != level)
        log(call, guild, GUILD_LOG_TYPE_JOIN_LEVEL_RESET,
            Value::list({officer, guild["joinLevel"].toText(), std::to_string(level)}));
    guild.merge({{"image", call["image"]}, {"joinVerify", mode}, {"joinLevel", level}});
}

void upgrade(Call& call) {
    requireOfficer(call);
    Value& guild = own(call);
    const Int level = guild["guildLv"].toInt();
    // The table has a row for each level, so its row count is the highest level: with 10 rows a
    // guild at 9 can still rise and one at 10 is refused.
    call.require(level < SQL::getGuildUpgrade().count(), atHighestLevel);
    // The threshold comes from the row of the present level, so going from 5 to 6 reads row 5. The
    // guild's activity is only compared here and is not reduced.
    call.require(guild["activeValueAll"].toInt() >= SQL::getGuildUpgrade(level)["activeValueCost"].toInt(),
                 conditionNotMet);
    guild.set("guildLv", level + 1);
    log(call, guild, GUILD_LOG_TYPE_UPGRADE,
        Value::list({ownName(call), std::to_string(level), std::to_string(level + 1)}));
    // The key guildAcitveValueAll is spelled the same way in the reply of info, so the two have to
    // be changed together.
    call.reply.merge({{"guildLv", level + 1}, {"guildAcitveValueAll", guild["activeValueAll"]}});
}

/// Only this player has a mailbox among the members, so the letter reaches the sender alone.
void sendMail(Call& call) {
    requireOfficer(call);
    const std::string title = Codec::urlDecode(call["title"].toText()),
                      content = Codec::urlDecode(call["content"].toText());
    // Tested before the day's count goes up, so an empty letter does not reach the counter.
    call.require(!title.empty() && !content.empty());
    // The result of add is the count including this letter: the third of the day gives 3 and
    // passes, the fourth gives 4 and is refused.
    call.require(call.hidden.edit("guild").add("mailsToday", 1) <= guildMailsPerDay, noAttemptsLeft);
    // The mail screen reads the letter as "1:title;2:body".
    const auto plain = [](const std::string& text) { return Strings::replaceAll(text, ";", ","); };
    // Semicolons in the text become commas because a semicolon divides title from body. The title
    // "Raid; tonight" with the body "Join in" is sent as "1:Raid, tonight;2:Join in".
    postMail(call,
             {{"code", guildMailCode}, {"loseInfo", Codec::urlEncode("1:" + plain(title) + ";2:" + plain(content))}});
}

void requests(Call& call) {
    call.reply.set("requests", requestList(call, own(call)));
}

/// Takes the applicant that the request names off the list.
std::string takeApplicant(Call& call) {
    // The check of the caller's post for both agree and refuse, which have none of their own.
    requireOfficer(call);
    Value& guild = own(call);
    const std::string uid = call["fid"].toText();
    Value kept = Value::list();
    for (const Value& applicant : guild["requests"])
        if (applicant.toText() != uid) kept.push(applicant);
    // The copy is shorter than the original only if the uid was on the list, so this refuses
    // anyone who has not applied. If a uid is listed more than once, all its entries go.
    call.require(kept.size() < guild["requests"].size());
    guild.set("requests", kept);
    return uid;
}

void agree(Call& call) {
    const std::string uid = takeApplicant(call);
    Value& guild = own(call);
    // Counted at the moment of approval, since other members may have joined after the application
    // was made.
    call.require(Int(guild["members"].size()) < memberMax(guild["guildLv"].toInt()), guildFull);
    addMember(call, guild, guildId(call), uid, member);
    // Supplies the newcomer's name, image and level for the journal and for the reply.
    const Value entry = player(call, uid);
    log(call, guild, GUILD_LOG_TYPE_JOIN_AGREE, Value::list({ownName(call), nameOf(call, uid), entry["lv"].toText()}));
    Pushes::tellGuild(call, guild, uid, NoticeState::EVENT_CODE_UNIONMEMBER_JOIN);
    call.reply.merge({{"uid", uid},
                      {"name", entry["name"]},
                      {"image", entry["image"]},
                      {"lv", entry["lv"]},
                      {"memberNum", Int(guild["members"].size())}});
}

void refuse(Call& call) {
    const std::string uid = takeApplicant(call);
    const Value entry = player(call, uid);
    log(call, own(call), GUILD_LOG_TYPE_JOIN_REFUSE,
        Value::list({ownName(call), nameOf(call, uid), entry["lv"].toText()}));
}

void kick(Call& call) {
    requireOfficer(call);
    const std::string uid = call["fid"].toText();
    // Leaving by one's own will goes through Union_Quit, which has its own rule for the chief.
    call.require(uid != call.account.uid);
    const Int targetRole = target(call)["role"].toInt();
    // A chief can remove anyone who is not chief; a vice chief can remove plain members only, and
    // so no fellow vice chief.
    call.require(role(call) == chief ? targetRole != chief : targetRole == member, postForbids);
    Value& guild = own(call);
    // Read before removeMember, because the member's activity disappears together with the entry.
    const Int given = target(call)["activeValue"].toInt();
    removeMember(guild, uid);
    log(call, guild, GUILD_LOG_TYPE_KICK, Value::list({ownName(call), nameOf(call, uid), std::to_string(given)}));
    Pushes::tellGuild(call, guild, uid, NoticeState::EVENT_CODE_UNIONMEMBER_QUIT);
    call.reply.set("memberNum", Int(guild["members"].size()));
}

// Serves both directions: from member to vice to appoint, from vice to member to dismiss. The
// request table at the end supplies the pair.
void setVice(Call& call, Int from, Int to) {
    requireRole(call, {chief});
    Value& record = target(call);
    // The member must hold exactly the post being changed. This stops a second appointment of the
    // same vice chief, and it keeps the chief from changing their own post here, as from is never
    // chief.
    call.require(record["role"].toInt() == from, postForbids);
    if (to == vice) {
        // Counted before the new role is written: with three vice chiefs a fourth is allowed, with
        // four the request is refused. Dismissals skip the count.
        Int vices = 0;
        for (const auto& [uid, other] : own(call)["members"].entries()) vices += other["role"].toInt() == vice;
        call.require(vices < mostVices, conditionNotMet);
    }
    record.set("role", to);
    log(call, own(call), GUILD_LOG_TYPE_ROLE_RESET,
        Value::list({ownName(call), nameOf(call, call["fid"].toText()), roleName(from), roleName(to)}));
    Pushes::tellGuild(call, own(call), call["fid"].toText(), NoticeState::EVENT_CODE_UNIONMEMBER_JOB,
                      Value::list({to}));
    call.reply.set("viceManagerId", call["fid"]);
}

void transfer(Call& call) {
    requireRole(call, {chief});
    // Without this a chief naming themselves would be set to chief here and to member two steps
    // later, leaving the guild with no chief.
    call.require(call["fid"].toText() != call.account.uid);
    // Raising the new chief and lowering the old one belong together, since info and the role
    // checks expect a single chief.
    target(call).set("role", chief);
    Value& guild = own(call);
    guild.edit("members").edit(call.account.uid).set("role", member);
    // The caller's role is also kept in the player's record and has to follow the entry in the
    // guild.
    call.player.set("guildRole", member);
    log(call, guild, GUILD_LOG_TYPE_TRANSFER,
        Value::list({ownName(call), nameOf(call, call["fid"].toText()), Codec::urlDecode(guild["name"].toText())}));
    Pushes::tellGuild(call, guild, call["fid"].toText(), NoticeState::EVENT_CODE_UNIONMEMBER_JOB, Value::list({chief}));
    call.reply.set("managerId", call["fid"]);
}

/// The call goes out over every main city but those of the guild's own members, with a button to join.
void announceRecruiting(Call& call) {
    // Walks the accounts of the caller's own server and skips those whose uid is in the members
    // map. The guild's id travels with its name.
    const Value& guild = own(call);
    for (const Account* role : call.server.roles(call.account.sid))
        if (!guild["members"].has(role->uid))
            Pushes::marqueeTo(call, *role, Pushes::Marquee::guildRecruits, call.account.uid,
                              Value::list({guild["name"], guildId(call)}));
}

void recruitFree(Call& call) {
    requireOfficer(call);
    // Adds first and tests the new count, so the number sent back already includes this call.
    // Union.cpp sets the count to 0 at the start of a day.
    const Int used = call.hidden.edit("guild").add("recruitFreeTimes", 1);
    call.require(used <= UnionState::GUILD_RECRUIT_FREE_MAX_NUM, noAttemptsLeft);
    call.reply.set("recruitFreeTimes", used);
    announceRecruiting(call);
}

void recruitPaid(Call& call) {
    requireOfficer(call);
    // Payment comes before the announcement. This way has no daily limit and leaves the free count
    // alone.
    spendCurrency(call, ATTR_CODE::DIAMOND, UnionState::recruitDiamond);
    announceRecruiting(call);
}

// Only the mail count is reset here, although recruitFreeTimes lies in the same hidden record.
void startDay(Call& call) {
    call.hidden.edit("guild").set("mailsToday", 0);
}

// The appointing and dismissing requests are wrapped in lambdas because a handler takes only the
// call, while setVice also needs the two roles.
const Feature feature{"UnionHall",
                      {{"Union_GetInfo", info},
                       {"Union_GetLog", journal},
                       {"Union_ChangeName", rename},
                       {"Union_ChangeNotice", changeNotice},
                       {"Union_Setting", configure},
                       {"Union_Upgrade", upgrade},
                       {"Union_SendMail", sendMail},
                       {"Union_GetRequestList", requests},
                       {"Union_Agree", agree},
                       {"Union_Refuse", refuse},
                       {"Union_Kick", kick},
                       {"Union_AppointVice", [](Call& call) { setVice(call, member, vice); }},
                       {"Union_DismissVice", [](Call& call) { setVice(call, vice, member); }},
                       {"Union_TransferUnion", transfer},
                       {"Union_RecruitFree", recruitFree},
                       {"Union_RecruitDiam", recruitPaid}},
                      {.newDay = startDay}};

} // namespace
} // namespace sortie::sandbox
