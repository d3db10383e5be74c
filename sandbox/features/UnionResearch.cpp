#include "app/data/Codes.h"
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Guilds.h"

#include <algorithm>

// The guild's research: the materials that members donate, which raise the research level, and the sciences that
// the level opens and officers upgrade with their science points. The guild keeps the totals and the sciences under
// "research" and "science"; a member's own donations are in `hidden`, for the current round of donations.
namespace sortie::sandbox {
namespace {

using namespace Guilds;

constexpr Int materials[] = {CNSM_CODE::G_MATERIAL_1, CNSM_CODE::G_MATERIAL_2, CNSM_CODE::G_MATERIAL_3};
constexpr int boxes = 4;
constexpr Int topLevel = 10;
/// A round of donations lasts this long; then the totals start again at the guild's research level of the time.
constexpr Int roundLength = 3 * Time::msPerDay;
constexpr Int activityPer100Donated = 1;

// ---- Materials

/// The guild's record of a material, begun again when its round is over.
Value& material(Call& call, Int code) {
    Value& guild = own(call);
    Value& record = guild.edit("research").edit(code);
    if (!record || record["updateTime"].toInt() <= call.now)
        record = Value{{"code", code},
                       {"lv", guild["researchLv"].toInt(1)},
                       {"totalNum", 0},
                       {"maxUid", ""},
                       {"maxName", ""},
                       {"maxNum", 0},
                       {"updateTime", Time::startOfDay(call.now) + roundLength}};
    return record;
}

/// The member's donations of this round.
Value& donation(Call& call, Int code) {
    const Int round = material(call, code)["updateTime"].toInt();
    Value& mine = call.hidden.edit("guildResearch").edit(code);
    if (mine["round"].toInt() != round)
        mine = Value{{"round", round}, {"num", 0}, {"reward1", 0}, {"reward2", 0}, {"reward3", 0}, {"reward4", 0}};
    return mine;
}

Value ownDonations(Call& call) {
    Value all = Value::map();
    for (const Int code : materials) {
        Value mine = donation(call, code);
        mine.erase("round");
        all.set(code, mine);
    }
    return all;
}

/// The record as the client reads it: the time of the next round as a text.
Value shown(const Value& record) {
    return Value(record).set("updateTime", record["updateTime"].toText());
}

void researchInfo(Call& call) {
    Value list = Value::list();
    for (const Int code : materials) list.push(shown(material(call, code)));
    call.reply.merge({{"guildResearch", ownDonations(call)}, {"guildResearchInfoList", list}});
}

/// Donations are research exp, which raises the guild's research level step by step.
void addResearchExp(Call& call, Int amount) {
    Value& guild = own(call);
    Int exp = guild["researchExp"].toInt() + amount;
    Int level = guild["researchLv"].toInt(1);
    for (Int needed = SQL::getGuildResearch(level)["exp"].toInt(); needed > 0 && exp >= needed;
         needed = SQL::getGuildResearch(level)["exp"].toInt()) {
        exp -= needed;
        ++level;
        log(call, guild, GUILD_LOG_TYPE_RESEARCH_UPGRADE, Value::list({std::to_string(level)}));
    }
    if (SQL::getGuildResearch(level)["exp"].toInt() == 0) exp = 0;
    guild.merge({{"researchLv", level}, {"researchExp", exp}});
}

void donate(Call& call) {
    const Int code = call["code"].toInt(), amount = call["num"].toInt();
    call.require(std::ranges::count(materials, code) > 0 && amount > 0);
    Value& record = material(call, code);
    const Int room = SQL::getGuildResearch(record["lv"])["num3"].toInt() - record["totalNum"].toInt();
    call.require(amount <= room, conditionNotMet);
    spend(call, {code, TOOL_TYPE::COST, amount});
    record.add("totalNum", amount);
    const Int mine = donation(call, code).add("num", amount);
    if (mine > record["maxNum"].toInt())
        record.merge({{"maxUid", call.account.uid}, {"maxName", call.player["name"]}, {"maxNum", mine}});
    const Value info = shown(record);
    addResearchExp(call, amount);
    addActivity(call, amount / 100 * activityPer100Donated);
    const Value& guild = own(call);
    call.reply.merge({{"guildResearch", ownDonations(call)},
                      {"researchLv", guild["researchLv"]},
                      {"researchExp", guild["researchExp"]},
                      {"guildResearchInfo", info}});
}

void claimBox(Call& call) {
    const Int code = call["code"].toInt(), box = call["index"].toInt();
    call.require(std::ranges::count(materials, code) > 0 && box >= 1 && box <= boxes);
    const Value& record = material(call, code);
    const Row level = SQL::getGuildResearch(record["lv"]);
    const Int threshold = level[fmt::format("num{}", std::min<Int>(box, 3))].toInt();
    call.require(record["totalNum"].toInt() >= threshold, conditionNotMet);
    if (box == boxes) call.require(record["maxUid"].toText() == call.account.uid, conditionNotMet);
    Value& mine = donation(call, code);
    const std::string flag = fmt::format("reward{}", box);
    call.require(mine[flag].toInt() == 0, alreadyClaimed);
    mine.set(flag, 1);
    grant(call, level[flag]);
    call.reply.set("guildResearch", ownDonations(call));
}

// ---- Sciences

/// Finishes the upgrades whose time is up.
Value& sciences(Call& call) {
    Value& all = own(call).edit("science");
    for (const Row row : SQL::getGuildScience()) {
        Value& science = all.edit(row.id());
        const Int end = science["upgradeTime"].toInt();
        if (end != 0 && end <= call.now) science.merge({{"lv", science["lv"].toInt() + 1}, {"upgradeTime", 0}});
    }
    return all;
}

bool isOpen(Call& call, const Row& row) {
    if (own(call)["researchLv"].toInt(1) < row["researchLv"].toInt()) return false;
    const Int before = row["preCode"].toInt();
    return before == 0 || sciences(call)[before]["lv"].toInt() >= row["preLv"].toInt();
}

Value scienceRecord(Call& call, const Row& row) {
    const Value& science = sciences(call)[row.id()];
    return {{"id", row.id()},
            {"lv", science["lv"].toInt()},
            {"isOpen", isOpen(call, row)},
            {"upgradeTime", science["upgradeTime"].toInt()}};
}

void scienceInfo(Call& call) {
    Value all = Value::map();
    for (const Row row : SQL::getGuildScience()) all.set(row.id(), scienceRecord(call, row));
    call.reply.set("guildScience", all);
}

/// The science that the request names, open, and what it is at.
std::pair<Row, Value*> chosenScience(Call& call) {
    const Row row = SQL::getGuildScience(call["scienceId"]);
    call.require(bool(row));
    call.require(isOpen(call, row), conditionNotMet);
    return {row, &sciences(call).edit(row.id())};
}

void upgradeScience(Call& call) {
    requireOfficer(call);
    const auto [row, science] = chosenScience(call);
    const Int level = (*science)["lv"].toInt();
    call.require(level < topLevel, atHighestLevel);
    call.require((*science)["upgradeTime"].toInt() == 0, conditionNotMet);
    spendCurrency(call, ATTR_CODE::USCIENCE_POINT, row[fmt::format("cost{}", level + 1)].toInt());
    const Int minutes = row[fmt::format("time{}", level + 1)].toInt();
    science->set("upgradeTime", call.now + minutes * Time::msPerMinute);
    call.reply.merge({{"science", scienceRecord(call, row)}, {"guildSciencePoint", call.player["guildSciencePoint"]}});
}

/// A diamond for every minute that is left, a started one counting whole.
void speedUpScience(Call& call) {
    requireOfficer(call);
    const auto [row, science] = chosenScience(call);
    const Int left = (*science)["upgradeTime"].toInt() - call.now;
    call.require((*science)["upgradeTime"].toInt() != 0 && left > 0, conditionNotMet);
    spendCurrency(call, ATTR_CODE::DIAMOND, (left + Time::msPerMinute - 1) / Time::msPerMinute);
    science->merge({{"lv", (*science)["lv"].toInt() + 1}, {"upgradeTime", 0}});
}

const Feature feature{"UnionResearch",
                      {{"Union_ResearchGetInfo", researchInfo},
                       {"Union_ResearchDonate", donate},
                       {"Union_ResearchGetReward", claimBox},
                       {"Union_ScienceGetInfo", scienceInfo},
                       {"Union_ScienceUpgrade", upgradeScience},
                       {"Union_ScienceSpeedUp", speedUpScience}}};

} // namespace
} // namespace sortie::sandbox
