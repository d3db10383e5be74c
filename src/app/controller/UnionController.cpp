/*
 * Applies server results and local notices to the guild state in UnionData, and reads it back to
 * decide which red-point hints show. GetInfoCallback replaces the whole guild record, while the
 * smaller functions change single fields or list entries in it. Each hint check covers one
 * feature, and checkHomeUnionHint joins them for a player who is in a guild. The checks only read,
 * except checkUnionApplyHint, which may send a request.
 */
#include "app/controller/UnionController.h"

#include "app/controller/ErrorController.h"
#include "app/data/PlayerData.h"
#include "app/data/TaskState.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/Unlock.h"
#include "engine/core/Codec.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <tuple>

namespace sortie::UnionController {
namespace {

// Needs no caller: a refusal with this code clears guildId, after which checkHomeUnionHint reports
// nothing.
const RefusalHook expelled{ErrorCode::NOT_IN_GUILD, [](const Value&) { UnionData.guildId = 0; }};

void showCoolDown(const Value& content, Int hoursText, Int minutesText) {
    // The time left is in milliseconds and is shown in one unit, rounded down: 90 minutes reads as
    // 1 hour, and 59 and a half minutes as 59 minutes.
    const Int left = content["leftCdTime"].toInt();
    Message::show(left >= Time::msPerHour ? L(hoursText, {left / Time::msPerHour})
                                          : L(minutesText, {left / Time::msPerMinute}));
}

// Points into the member list itself, so callers can change the member in place. Do not keep the
// pointer across a change of the list.
GuildMember* findMember(std::string_view uid) {
    auto& members = UnionData.UnionGetInfoTbl.members;
    const auto member = std::ranges::find(members, uid, &GuildMember::uid);
    return member == members.end() ? nullptr : &*member;
}

bool isPlainMember() {
    return UnionData.guildRole == UnionState::UNION_ROLE_MEMBER;
}

} // namespace

void GetInfoCallback(const Value& result) {
    UnionData.UnionGetInfoTbl = GuildInfo::from(result);
    // The search runs over the record stored just above, so the order matters. If the player is
    // not listed, the previous role stays.
    if (const GuildMember* self = findMember(PlayerData.uid)) UnionData.guildRole = self->role;
    UnionData.unionName = UnionData.UnionGetInfoTbl.name;
    UnionData.recruitFreeTimes = result["recruitFreeTimes"].toInt();
    UnionData.guildIsSigned = isFlagSet(result["guildIsSigned"]);
}

void UpgradeCallback(const Value& result) {
    // The held value is the fallback, so a result that leaves out a field does not reset it to 0.
    UnionData.unionLv = result["guildLv"].toInt(UnionData.unionLv);
    Int& activity = UnionData.UnionGetInfoTbl.guildAcitveValueAll;
    activity = result["guildAcitveValueAll"].toInt(activity);
}

void showSpecialErrorTips(Int code, const Value& content) {
    if (code == ErrorCode::GUILD_ASK_FOR_SAME_CD_TIME || code == ErrorCode::GUILD_ASK_FOR_DIFF_CD_TIME)
        UnionCdTimeFunc(content);
    else if (code == ErrorCode::GUILD_CREATE_CD_TIME)
        UnionCreateCdTimeFunc(content);
}

void UnionCdTimeFunc(const Value& content) {
    // The hours text goes first. Its id is the higher of the two here, and the lower one in
    // UnionCreateCdTimeFunc.
    showCoolDown(content, 13042, 13041);
}

void UnionCreateCdTimeFunc(const Value& content) {
    showCoolDown(content, 12079, 12080);
}

std::string getRoleDesByType(Int role) {
    switch (role) {
    case UnionState::UNION_ROLE_CHIEF: return L(13012);
    case UnionState::UNION_ROLE_VICE: return L(13013);
    case UnionState::UNION_ROLE_MEMBER: return L(13014);
    default: return {};
    }
}

std::string getJoinDesByType(Int joinMode) {
    switch (joinMode) {
    case UnionState::UNION_JOIN_INSTANT: return L(13031);
    case UnionState::UNION_JOIN_VERIFY: return L(13032);
    case UnionState::UNION_JOIN_REFUSE: return L(13033);
    default: return {};
    }
}

void updateRequestMemberList(std::string_view uid) {
    removePlayer(UnionData.UnionGetInfoTbl.requests, uid);
}

void updateGuildMemberList(std::string_view uid) {
    removePlayer(UnionData.UnionGetInfoTbl.members, uid);
}

void updateGuildMemberInfoRole(std::string_view uid, Int role) {
    // An unknown uid changes nothing.
    if (GuildMember* member = findMember(uid)) member->role = role;
}

bool isInUnionApplyList(Int guildId) {
    return std::ranges::count(UnionData.askForGuildId, guildId) > 0;
}

void unionJoinSortList(std::vector<GuildBrief>& guilds) {
    std::ranges::stable_sort(guilds, std::ranges::greater{}, [](const GuildBrief& guild) {
        // Tuples compare from the left, so level 8 with activity 400 comes before level 7 with
        // activity 9000, and the id decides only between equals.
        return std::tuple(guild.guildLv, guild.activeValue, guild.guildId);
    });
}

std::vector<GuildBrief> quickJoinChoices(const std::vector<GuildBrief>& guilds, Int playerLv) {
    constexpr std::size_t choices = 5;
    std::vector<GuildBrief> open;
    for (const GuildBrief& guild : guilds)
        if (guild.joinLevel <= playerLv && guild.joinVerify == UnionState::UNION_JOIN_INSTANT) open.push_back(guild);
    // Sorting has to come before the cut, or the first five in the given order would be kept
    // instead of the fullest. Guilds with equal member counts keep their given order.
    std::ranges::stable_sort(open, std::ranges::greater{}, &GuildBrief::memberNum);
    if (open.size() > choices) open.resize(choices);
    return open;
}

bool checkHomeUnionHint() {
    if (!Unlock::isUnion() || UnionData.guildId == 0) return false;
    // Evaluation stops at the first hint that holds. The manager check comes first, so its fetch
    // of applications is not skipped because another hint already shows.
    return checkUnionManagerHint() || checkUnionSignHint() || checkUnionBossHint() || checkUnionInstruct() ||
           checkUnionScience();
}

bool checkUnionManagerHint() {
    return UnionData.guildId != 0 && (checkUnionApplyHint() || checkUnionUpgradeHint());
}

// Plain members get no hint and cause no request. For other roles, each call while the new-message
// flag is up sends the request and answers true without waiting for the list.
bool checkUnionApplyHint() {
    if (isPlainMember()) return false;
    if (UnionData.UNION_HAS_NEW_MESSAGE) {
        // Without a callback of its own, so that it takes none from a screen that waits for the same list.
        Requests::send("Union_GetRequestList", {{"guildId", UnionData.guildId}});
        return true;
    }
    return UnionData.UnionGetInfoTbl.hasUnlistedRequests || !UnionData.UnionGetInfoTbl.requests.empty();
}

bool checkUnionUpgradeHint() {
    const GuildInfo& guild = UnionData.UnionGetInfoTbl;
    const Row level = SQL::getGuildUpgrade(UnionData.unionLv);
    if (isPlainMember() || !guild.isKnown || !level) return false;
    // The number of table rows serves as the top level: with 10 rows, a guild at level 10 gets no
    // hint however much activity it has.
    return UnionData.unionLv < SQL::getGuildUpgrade().count() &&
           guild.guildAcitveValueAll >= level["activeValueCost"].toInt();
}

bool checkUnionSignHint() {
    return !UnionData.guildIsSigned;
}

bool checkUnionBossHint() {
    return UnionData.guildBossFightTimes > 0;
}

bool checkUnionInstruct() {
    // A claimable reward hints even after seenInstructs has lowered the flag. Unfinished
    // instructions hint only while it is up: with 5 allowed and 3 completed, the flag decides.
    for (const auto& [id, task] : UnionData.guildInstructs)
        if (task.state == TaskState::claimable) return true;
    // Joining a guild does not tell its level.
    const Row level = SQL::getGuildUpgrade(UnionData.unionLv);
    return UnionData.RedPoint_Instruct && level &&
           level["instructionTimes"].toInt() > UnionData.guildInstructCompleteTimes;
}

bool checkUnionScience() {
    return checkUnionResearch();
}

bool checkUnionResearch() {
    return false;
}

// The fields are set outright, so several listeners storing the same notice leave the same record.
void storeSettings(const Value& sent) {
    GuildInfo& guild = UnionData.UnionGetInfoTbl;
    guild.image = sent["image"].toText();
    guild.joinLevel = sent["lv"].toInt();
    guild.joinVerify = sent["verify"].toInt();
}

void storeName(const Value& sent) {
    UnionData.unionName = Codec::urlDecode(sent["name"].text());
}

void storeNotice(const std::string& notice) {
    UnionData.UnionGetInfoTbl.notice = notice;
}

void sortMembersByRole() {
    // Sorts by ascending role number, so chief first depends on the numbering of the UNION_ROLE
    // codes.
    std::ranges::stable_sort(UnionData.UnionGetInfoTbl.members, {}, &GuildMember::role);
}

void becomeChief() {
    UnionData.guildRole = UnionState::UNION_ROLE_CHIEF;
}

void leaveGuild() {
    // Only the id is cleared. The name, role, member list and the rest keep the old guild's
    // values, so code that reads them must check guildId first.
    UnionData.guildId = 0;
}

void seenInstructs() {
    UnionData.RedPoint_Instruct = false;
}

} // namespace sortie::UnionController
