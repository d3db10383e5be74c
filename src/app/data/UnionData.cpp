/*
 * Holds the shared UnionData object and reads the server's guild records into its types. mapGuild
 * fills the player's own guild state at login and on a refresh, partly through the set functions
 * at the end, which can also take later replies. The from functions each build a new object and
 * leave UnionData alone. Three of its numbers are registered as currencies.
 */
#include "app/data/UnionData.h"

#include "app/data/Currencies.h"
#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/data/TaskState.h"
#include "app/db/SQL.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Codec.h"

namespace sortie {

UnionState UnionData;

namespace {

// Fields fall into three groups. Most are replaced by every reply. The boss fights, science points
// and guild level keep their value when a refresh lacks them, but become 0 when a login does: with
// 2 fights stored, a refresh without the key leaves 2 and a login gives 0. The guild's name is
// read at login only.
void mapGuild(const LoginReply& login) {
    const Value& player = login.player;
    UnionData.guildId = player["guildId"].toInt();
    UnionData.askForGuildId = player["askForGuildId"].toInts();
    UnionData.guildRole = player["guildRole"].toInt();
    UnionData.guildCoin = player["guildCoin"].toInt();
    UnionData.guildStoreBuyTimes = player["guildStoreBuyTimes"];
    UnionData.guildSignStreakDays = player["guildSignStreakDays"].toInt();
    // The sign index counts from 1, so a reply without it gives 1 and not 0.
    UnionData.guildLastSignIndex = player["guildLastSignIndex"].toInt(1);
    UnionData.guildIsSigned = isFlagSet(player["guildIsSigned"]);
    UnionData.setSignRewards(player["guildSignRewards"]);
    // The highest level is taken from the number of rows, which relies on the table having one row
    // for each level.
    UnionData.GUILD_UPGRADE_LV_MAX = SQL::getGuildUpgrade().count();
    // The day's refresh deals the day's tasks: yesterday's can no longer be done or claimed.
    UnionData.setInstructs(player["guildInstructs"]);
    UnionData.guildInstructCompleteTimes = player["guildInstructCompleteTimes"].toInt();
    // The boss fights left come with a refresh too, when it holds them: a fight whose reply was lost may have gone
    // through, and the last free fight must not be taken for one more.
    UnionData.guildBossFightTimes =
        player["guildBossFightTimes"].toInt(login.isRefresh ? UnionData.guildBossFightTimes : 0);
    // So do the science points, which a lost upgrade may have spent.
    UnionData.guildSciencePoint = player["guildSciencePoint"].toInt(login.isRefresh ? UnionData.guildSciencePoint : 0);
    // And the guild's level, which a lost upgrade may have raised.
    UnionData.unionLv = login.reply["unionLv"].toInt(login.isRefresh ? UnionData.unionLv : 0);
    // Whatever is read below this line stays as it was on a refresh, so a new field that a refresh
    // must update belongs above it.
    if (login.isRefresh) return;
    // The name is in the reply itself, not in its player part, and arrives URL-encoded.
    UnionData.unionName = Codec::urlDecode(login.reply["unionName"].toText());
}

const StateEntry entry{"UnionData", UnionData};
const LoginStep step{LoginOrder::guild, mapGuild};
const CurrencyHolder coins{"guildCoin", UnionData.guildCoin};
// mapGuild does not fill this balance, unlike the other two.
const CurrencyHolder warCoins{"guildWarCoin", UnionData.guildWarCoin};
const CurrencyHolder sciencePoints{"guildSciencePoint", UnionData.guildSciencePoint};

} // namespace

// Only the name and the notice are URL-decoded; the image is kept as sent.
GuildBrief GuildBrief::from(const Value& record) {
    return {.guildId = record["guildId"].toInt(),
            .name = Codec::urlDecode(record["name"].toText()),
            .notice = Codec::urlDecode(record["notice"].toText()),
            .image = record["image"].toText(),
            .guildLv = record["guildLv"].toInt(),
            .researchLv = record["researchLv"].toInt(),
            .activeValue = record["activeValue"].toInt(),
            .memberNum = record["memberNum"].toInt(),
            .joinLevel = record["joinLevel"].toInt(),
            .joinVerify = record["joinVerify"].toInt()};
}

GuildMember GuildMember::from(const Value& record) {
    return {PlayerBrief::from(record), record["role"].toInt(), record["activeValue"].toInt()};
}

GuildInfo GuildInfo::from(const Value& result) {
    // The brief part is read first, from the same record, and the lines below add to it or replace
    // it.
    GuildInfo info{GuildBrief::from(result)};
    info.isKnown = true;
    // This takes the place of the decoded name that GuildBrief::from has just set, so it must come
    // after it. The notice stays decoded.
    info.name = result["name"].toText();
    info.managerName = result["managerName"].toText();
    info.members = readRecords<GuildMember>(result["members"]);
    info.setRequests(result["requests"]);
    info.researchExp = result["researchExp"].toInt();
    info.guildAcitveValueAll = result["guildAcitveValueAll"].toInt();
    info.log = result["log"].toText();
    return info;
}

// The server may send a text in place of the list. If it is not empty, there are requests whose
// senders are not known yet, and the flag says so. Both fields are set on each call, so a proper
// list clears the flag again.
void GuildInfo::setRequests(const Value& listOrText) {
    requests = readRecords<PlayerBrief>(listOrText);
    hasUnlistedRequests = !listOrText.text().empty();
}

// The values are given by position, so they must follow the order of the struct's members. The
// same holds for the boss, donation and science records below.
GuildInstruct GuildInstruct::from(const Value& record) {
    return {record["star"].toInt(), record["type"].toInt(), record["state"].toInt()};
}

GuildBossInfo GuildBossInfo::from(const Value& record) {
    return {record["bossId"].toInt(), record["bossLv"].toInt(), record["totalHarm"].toInt()};
}

GuildResearchInfo GuildResearchInfo::from(const Value& record) {
    return {.code = record["code"].toInt(),
            .lv = record["lv"].toInt(),
            .totalNum = record["totalNum"].toInt(),
            .maxUid = record["maxUid"].toText(),
            .maxName = Codec::urlDecode(record["maxName"].toText()),
            .maxNum = record["maxNum"].toInt(),
            .updateTime = record["updateTime"].toInt()};
}

// The flags become a sequence from 0: reward1 is at index 0 and reward4 at index 3.
GuildDonation GuildDonation::from(const Value& record) {
    return {record["num"].toInt(),
            {isFlagSet(record["reward1"]), isFlagSet(record["reward2"]), isFlagSet(record["reward3"]),
             isFlagSet(record["reward4"])}};
}

GuildScience GuildScience::from(const Value& record) {
    return {record["id"].toInt(), record["lv"].toInt(), isFlagSet(record["isOpen"]), record["upgradeTime"].toInt()};
}

// Keeps just the days whose reward has been claimed: from day 1 at -2, day 2 at -1 and day 3 at 0,
// only day 1 goes into the set. Clearing first drops days that the new map no longer has.
void UnionState::setSignRewards(const Value& states) {
    guildSignRewards.clear();
    for (const auto& [day, state] : states.entries())
        if (state.toInt() == TaskState::claimed) guildSignRewards.insert(day.toInt());
}

// Replaces all instructs, so those missing from the new map are gone.
void UnionState::setInstructs(const Value& instructs) {
    guildInstructs = readByNumber<GuildInstruct>(instructs);
}

// mapGuild does not call this or setScience, so a login or refresh leaves the donations and
// sciences as they are.
void UnionState::setResearch(const Value& donations) {
    guildResearch = readByNumber<GuildDonation>(donations);
}

void UnionState::setScience(const Value& sciences) {
    guildScience = readByNumber<GuildScience>(sciences);
}

} // namespace sortie
