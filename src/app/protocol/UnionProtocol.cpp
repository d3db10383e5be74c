/*
 * Declares the guild messages, all under the module name Union but split into five tables, each
 * below the callbacks that it uses. Callbacks that take the content run through onSuccess and copy
 * fields into UnionData, the state that the groups share. Those that take the Reply return a Value
 * and so decide what the router gets to see. Some changes are also announced by a notice, sent
 * after the data is stored so that its receivers find the new values.
 */
#include "app/controller/UnionController.h"
#include "app/data/ChartsData.h"
#include "app/data/PlayerData.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"
#include "engine/core/Codec.h"

#include <algorithm>

namespace sortie {
namespace {

// Names no field, so the guild's data in the content stays away from the router, which could take
// a field for the player's own.
Value feedbackOnly(const Reply& reply) {
    return reply.chosen();
}

// ---- Finding and joining

Value GetListCallback(const Reply& reply) {
    UnionData.unionList = readRecords<GuildBrief>(reply.content["guildList"]);
    return reply.chosen({"guildList"});
}

Value GetRankListCallback(const Reply& reply) {
    const Value result = reply.chosen({"guildList"});
    // Built from the chosen value and not from the content, so a field that the charts need has to
    // be named in chosen() above.
    ChartsData.tChatsData = ChartsList::from(result);
    return result;
}

// The guild's id isn't among the names; whoever searched has already sent it as `guildId`.
Value SearchCallback(const Reply& reply) {
    return reply.chosen({"name", "image", "notice", "joinLevel", "joinVerify", "memberNum", "guildLv"});
}

void storeGuildId(const Value& content) {
    take(UnionData.guildId, content["guildId"]);
}

// Applying may change the list of guilds asked, the player's own guild or both. The list is
// replaced only when the reply carries it; the guild id takes the same path as after Create.
void storeApplication(const Value& content) {
    if (content.has("askForGuildId")) UnionData.askForGuildId = content["askForGuildId"].toInts();
    storeGuildId(content);
}

// GetMyInfo states the membership in full, so both fields are assigned without a check and nothing
// held before outlives the reply.
void storeMembership(const Value& content) {
    UnionData.guildId = content["guildId"].toInt();
    UnionData.askForGuildId = content["askForGuildId"].toInts();
}

const MessageModule joining{
    "Union",
    {
        {.method = "GetList", .request = onlyMessageId, .reply = GetListCallback, .onlyReads = true},
        {.method = "GetRankList", .request = onlyMessageId, .reply = GetRankListCallback, .onlyReads = true},
        {.method = "Search", .request = onlyFields({"guildId"}), .reply = SearchCallback, .onlyReads = true},
        {.method = "Apply", .request = onlyFields({"guildId"}), .reply = onSuccess(storeApplication)},
        {.method = "Create", .request = onlyFields({"name", "image"}), .reply = onSuccess(storeGuildId)},
        {.method = "GetMyInfo", .request = onlyFields({}), .reply = onSuccess(storeMembership), .onlyReads = true},
        {.method = "Quit", .request = onlyFields({"guildId"}), .reply = feedbackOnly},
        {.method = "DeleteUnion", .request = onlyFields({"guildId"}), .reply = feedbackOnly},
    }};

// ---- The hall

void decodeField(Value& content, std::string_view field) {
    // Only text is decoded, and the result goes back under the same name: `Red%20Fox` becomes `Red
    // Fox`. A field that isn't text stays untouched.
    if (const auto text = content[field].optText()) content.set(field, Codec::urlDecode(*text));
}

// The names are decoded in a copy, and that copy is returned; the reply itself still holds the
// encoded ones.
Value GetInfoCallback(const Reply& reply) {
    Value result = reply.content;
    decodeField(result, "name");
    decodeField(result, "managerName");
    take(UnionData.unionLv, result["guildLv"]);
    return result;
}

Value GetLogCallback(const Reply& reply) {
    Value result = reply.content;
    // Has to come before the log is stored, so that UnionData and the returned value both hold the
    // readable text.
    decodeField(result, "log");
    UnionData.UnionGetInfoTbl.log = result["log"].toText();
    return result;
}

/// The upgrade button waits for an answer, whatever it is.
void resetUpgradeButton() {
    Global::UIPushNotice(Notice::UNION_UPGRADE_RESET_BUTTON_STATE);
}

// Upgrade also names resetUpgradeButton as its `refused` step, so the button is released on that
// way out as well.
Value UpgradeCallback(const Reply& reply) {
    resetUpgradeButton();
    return reply.content;
}

// Serves ShopExchange and also a boss fight whose reply carries coins.
void storeCoins(const Value& content) {
    take(UnionData.guildCoin, content["guildCoin"]);
}

const MessageModule hall{
    "Union",
    {
        {.method = "GetInfo",
         .request = onlyFields({"guildId"}),
         .reply = GetInfoCallback,
         .handler = UnionController::GetInfoCallback,
         .onlyReads = true},
        {.method = "GetLog", .request = onlyFields({"guildId"}), .reply = GetLogCallback, .onlyReads = true},
        {.method = "ChangeName", .request = onlyFields({"guildId", "name"})},
        {.method = "ChangeNotice", .request = onlyFields({"guildId", "notice"}), .reply = feedbackOnly},
        {.method = "Setting", .request = onlyFields({"guildId", "image", "verify", "lv"}), .reply = feedbackOnly},
        {.method = "Upgrade",
         .reply = UpgradeCallback,
         .handler = UnionController::UpgradeCallback,
         .refused = resetUpgradeButton},
        {.method = "SendMail", .request = onlyFields({"guildId", "title", "content"})},
        {.method = "ShopExchange", .reply = onSuccess(storeCoins)},
    }};

// ---- Members

/// Whoever asked, the applications are known now.
void storeRequests(const Value& content) {
    UnionData.UnionGetInfoTbl.setRequests(content["requests"]);
    UnionData.UNION_HAS_NEW_MESSAGE = false;
}

/// The new member's `lv` stays out: the router would take it for the player's own level.
Value AgreeCallback(const Reply& reply) {
    return reply.chosen({"uid", "name", "image"});
}

// After a kick only the number of members is stored here; the content goes on for the rest.
void storeMemberCount(const Value& content) {
    take(UnionData.UnionGetInfoTbl.memberNum, content["memberNum"]);
}

// Appointing and dismissing both answer with `viceManagerId`, hence one callback for the two.
Value ViceCallback(const Reply& reply) {
    return reply.chosen({"viceManagerId"});
}

Value TransferUnionCallback(const Reply& reply) {
    return reply.chosen({"managerId"});
}

void storeFreeRecruits(const Value& content) {
    take(UnionData.recruitFreeTimes, content["recruitFreeTimes"]);
}

// Shared by the six messages that deal with one player of the guild, from Agree to TransferUnion;
// a field added here is let through for each of them.
const auto guildAndPlayer = onlyFields({"guildId", "fid"});

const MessageModule members{
    "Union",
    {
        {.method = "GetRequestList",
         .request = onlyFields({"guildId"}),
         .reply = onSuccess(storeRequests),
         .onlyReads = true},
        {.method = "Agree", .request = guildAndPlayer, .reply = AgreeCallback},
        {.method = "Refuse", .request = guildAndPlayer, .reply = feedbackOnly},
        {.method = "Kick", .request = guildAndPlayer, .reply = onSuccess(storeMemberCount)},
        {.method = "AppointVice", .request = guildAndPlayer, .reply = ViceCallback},
        {.method = "DismissVice", .request = guildAndPlayer, .reply = ViceCallback},
        {.method = "TransferUnion", .request = guildAndPlayer, .reply = TransferUnionCallback},
        {.method = "Invite"},
        {.method = "RecruitFree", .request = onlyFields({}), .reply = onSuccess(storeFreeRecruits)},
        {.method = "RecruitDiam", .request = onlyFields({})},
    }};

// ---- Signing in, tasks and the boss

void storeSignIn(const Value& content) {
    UnionData.guildIsSigned = isFlagSet(content["guildIsSigned"]);
    take(UnionData.guildSignStreakDays, content["guildSignStreakDays"]);
    take(UnionData.guildLastSignIndex, content["guildLastSignIndex"]);
}

void storeSignRewards(const Value& content) {
    UnionData.setSignRewards(content["guildSignRewards"]);
}

// Refreshing, donating and claiming all store the tasks through this function.
void storeInstructs(const Value& content) {
    UnionData.setInstructs(content["guildInstructs"]);
}

// A claim is the one task reply whose count of completed tasks is stored along with the tasks.
void storeClaimedInstruct(const Value& content) {
    storeInstructs(content);
    take(UnionData.guildInstructCompleteTimes, content["guildInstructCompleteTimes"]);
}

// BossBuyTimes needs no more than this, while the two callbacks below add the boss to it.
void storeBossTimes(const Value& content) {
    take(UnionData.guildBossFightTimes, content["guildBossFightTimes"]);
}

void storeBoss(const Value& content) {
    storeBossTimes(content);
    UnionData.guildBossInfo = GuildBossInfo::from(content["guildBossInfo"]);
}

void storeBossFight(const Value& content) {
    storeBossTimes(content);
    // A fight carries the boss as `boss`, BossGetInfo as `guildBossInfo`; both fill the same
    // record.
    UnionData.guildBossInfo = GuildBossInfo::from(content["boss"]);
    // Without coins there is neither a balance to store nor a drop to announce. With them, the
    // balance is stored first, so that the notice's receivers read the new one.
    if (!content.has("guildCoin")) return;
    storeCoins(content);
    Global::UIPushNotice(Notice::UNION_GUILDCOIN_DROP);
}

const MessageModule duties{
    "Union",
    {
        {.method = "Sign", .request = onlyFields({}), .reply = onSuccess(storeSignIn)},
        {.method = "SignRewards", .request = onlyFields({"day"}), .reply = onSuccess(storeSignRewards)},
        {.method = "InstructRefresh", .reply = onSuccess(storeInstructs)},
        {.method = "InstructGetReward", .reply = onSuccess(storeClaimedInstruct)},
        {.method = "InstructDonate", .reply = onSuccess(storeInstructs)},
        {.method = "BossGetInfo", .reply = onSuccess(storeBoss), .onlyReads = true},
        {.method = "BossFight", .reply = onSuccess(storeBossFight)},
        {.method = "BossBuyTimes", .reply = onSuccess(storeBossTimes)},
    }};

// Receives the field's own value and not the content, so unlike storeInstructs it looks nothing
// up.
const CommonField guildInstructs{"guildInstructs", [](const Value& tasks) { UnionData.setInstructs(tasks); }};

// ---- Research and science

void storeResearch(const Value& content) {
    UnionData.setResearch(content["guildResearch"]);
    UnionData.guildResearchInfoList = readRecords<GuildResearchInfo>(content["guildResearchInfoList"]);
}

void storeDonation(const Value& content) {
    UnionData.setResearch(content["guildResearch"]);
    take(UnionData.UnionGetInfoTbl.researchLv, content["researchLv"]);
    take(UnionData.UnionGetInfoTbl.researchExp, content["researchExp"]);
    const auto material = GuildResearchInfo::from(content["guildResearchInfo"]);
    // Looks the material up by `code` and overwrites it where it stands, which keeps the list's
    // order. With the codes 3, 5 and 8 held and 5 returned, only the second entry changes; a code
    // that isn't held adds nothing.
    const auto held = std::ranges::find(UnionData.guildResearchInfoList, material.code, &GuildResearchInfo::code);
    if (held != UnionData.guildResearchInfoList.end()) *held = material;
}

// The research is stored before the notice, so that a screen redrawn by it shows the reward as the
// server now has it.
void storeResearchReward(const Value& content) {
    UnionData.setResearch(content["guildResearch"]);
    Global::UIPushNotice(Notice::UNION_DONATE_GET_REWARD);
}

void storeScience(const Value& content) {
    UnionData.setScience(content["guildScience"]);
    UnionData.upgradeList = content["upgradeList"];
    UnionData.newOpenList = content["newOpenList"];
}

void storeScienceUpgrade(const Value& content) {
    const auto upgraded = GuildScience::from(content["science"]);
    // Compares the id inside each record and not the map's key. An id that isn't held changes
    // nothing, as the loop never inserts.
    for (auto& [key, science] : UnionData.guildScience)
        if (science.id == upgraded.id) science = upgraded;
    take(UnionData.guildSciencePoint, content["guildSciencePoint"]);
    // Comes last, so that the home city is updated from the new science and the points that are
    // left.
    Global::UIPushNotice(UIEvent::UPDATE_HOMECITY_INFO);
}

const MessageModule research{"Union",
                             {
                                 {.method = "ResearchGetInfo", .reply = onSuccess(storeResearch), .onlyReads = true},
                                 {.method = "ResearchDonate", .reply = onSuccess(storeDonation)},
                                 {.method = "ResearchGetReward", .reply = onSuccess(storeResearchReward)},
                                 {.method = "ScienceGetInfo", .reply = onSuccess(storeScience), .onlyReads = true},
                                 {.method = "ScienceUpgrade", .reply = onSuccess(storeScienceUpgrade)},
                                 {.method = "ScienceSpeedUp"},
                             }};

} // namespace
} // namespace sortie
