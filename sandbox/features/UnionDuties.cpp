#include "app/data/Codes.h"
#include "app/data/TaskState.h"
#include "app/data/UnionData.h"
#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "engine/core/Strings.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Fights.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Guilds.h"
#include "sandbox/features/Purchase.h"

#include <algorithm>

// What a member does for the guild day by day: signing in at the dial, the guild tasks, the guild boss and the
// guild shop. The member's share lives in the player record; the boss, which the whole guild fights, in the guild's.
namespace sortie::sandbox {
namespace {

using namespace Guilds;

constexpr Int dialRow = 0;
constexpr Int dialSlots = 9;
constexpr Int bossFightPrice = 50; ///< In diamonds, once the day's free fights are used.
constexpr Int coinsPerBossFight = 50;
constexpr Int activityPerBossFight = 30, activityPerTask = 60;
constexpr int bossPlace = 8; ///< The middle of the enemy's grid.
constexpr Int bossGrade = 6;

// Guild tasks of these kinds ask the member to hand over a currency; the others count sorties.
constexpr Int donateDiamonds = 1, donateGold = 2, anySortie = 3, anyWin = 4;

// ---- Signing in

/// The dial's entries: "code,type,count,weight" for each slot.
std::vector<std::vector<Int>> dialEntries() {
    const std::string spec = SQL::getGuildSignRewards(dialRow)["randomDrops"].toText();
    const std::string group = Strings::split(Strings::split(spec, "|").back(), ",").front();
    const Row row = SQL::getDropGroups(group);
    std::vector<std::vector<Int>> entries;
    for (int slot = 1; slot <= dialSlots; ++slot)
        entries.push_back(Strings::splitInts(row[fmt::format("dropItems{}", slot)].toText()));
    return entries;
}

void sign(Call& call) {
    call.require(call.player["guildId"].toInt() != 0, notInGuild);
    call.require(!call.player["guildIsSigned"].toBool(), alreadyClaimed);
    const auto entries = dialEntries();
    Int total = 0;
    for (const auto& entry : entries) total += entry.at(3);
    Int roll = call.random.between(1, total);
    int slot = 0;
    while ((roll -= entries.at(slot).at(3)) > 0) ++slot;
    const auto& prize = entries.at(slot);
    grant(call, Goods{prize[0], prize[1], prize[2]});
    call.player.merge({{"guildIsSigned", true}, {"guildLastSignIndex", slot + 1}});
    call.player.add("guildSignStreakDays", 1);
    Guilds::addActivity(call, activityPerTask);
    call.reply.merge({{"guildIsSigned", true},
                      {"guildSignStreakDays", call.player["guildSignStreakDays"]},
                      {"guildLastSignIndex", slot + 1}});
}

void claimStreak(Call& call) {
    const Int day = call["day"].toInt();
    const Row row = SQL::getGuildSignRewards(day);
    call.require(day != dialRow && bool(row));
    call.require(day <= call.player["guildSignStreakDays"].toInt(), conditionNotMet);
    call.require(!call.player["guildSignRewards"].has(day), alreadyClaimed);
    grant(call, row["fixedDrops"]);
    call.player.edit("guildSignRewards").set(day, TaskState::claimed);
    call.reply.set("guildSignRewards", call.player["guildSignRewards"]);
}

// ---- Tasks

Int taskLimit(Call& call) {
    return SQL::getGuildUpgrade(own(call)["guildLv"].toInt())["instructionTimes"].toInt();
}

bool tasksLeft(Call& call) {
    return call.player["guildInstructCompleteTimes"].toInt() < taskLimit(call);
}

Value& task(Call& call) {
    const Value& tasks = call.player["guildInstructs"];
    call.require(tasks.has(call["instructId"].toText()));
    return call.player.edit("guildInstructs").edit(call["instructId"].toText());
}

Int requirement(const Value& task) {
    return SQL::getGuildInstructByStar(task["star"])[fmt::format("type{}", task["type"].toInt())].toInt();
}

/// Deals new tasks in place of those not finished yet.
void refreshTasks(Call& call) {
    call.require(tasksLeft(call), noAttemptsLeft);
    for (const auto& [id, old] : call.player["guildInstructs"].entries())
        if (old["state"].toInt() >= 0) call.player.edit("guildInstructs").set(id.toText(), rollInstruct(call));
    call.reply.set("guildInstructs", call.player["guildInstructs"]);
}

void donateForTask(Call& call) {
    call.require(tasksLeft(call), noAttemptsLeft);
    Value& chosen = task(call);
    const Int kind = chosen["type"].toInt();
    call.require((kind == donateDiamonds || kind == donateGold) && chosen["state"].toInt() >= 0);
    spendCurrency(call, kind == donateDiamonds ? ATTR_CODE::DIAMOND : ATTR_CODE::GOLD, requirement(chosen));
    chosen.set("state", TaskState::claimable);
    call.reply.set("guildInstructs", call.player["guildInstructs"]);
}

/// The day's count limits only refreshing and giving: sorties still finish tasks after it, and those still pay.
void claimTask(Call& call) {
    Value& chosen = task(call);
    call.require(chosen["state"].toInt() == TaskState::claimable, conditionNotMet);
    chosen.set("state", TaskState::claimed);
    grant(call, SQL::getGuildInstructByStar(chosen["star"])["reward"]);
    call.player.add("guildInstructCompleteTimes", 1);
    Guilds::addActivity(call, activityPerTask);
    call.reply.merge({{"guildInstructs", call.player["guildInstructs"]},
                      {"guildInstructCompleteTimes", call.player["guildInstructCompleteTimes"]}});
}

/// Whether the player's formation has a plane of the nation that a task of this kind asks for.
bool fliesNation(const Value& player, Int kind) {
    const Int nations[] = {NATION_CAMP::CHN, NATION_CAMP::RUS, NATION_CAMP::USA, NATION_CAMP::EUR};
    const Int nation = nations[kind - anyWin - 1];
    return std::ranges::any_of(player["planes"], [nation](const Value& plane) {
        return plane["place"].toInt() > 0 && SQL::getPlane(plane["code"])["nation"].toInt() == nation;
    });
}

/// Campaign and arena sorties move the tasks that count them on.
void countSorties(Call& call, std::string_view event, Int amount) {
    const bool isSortie = event == Event::campaignWin || event == Event::eliteWin || event == Event::arenaFight;
    const bool isWin = event == Event::campaignWin || event == Event::eliteWin || event == Event::arenaWin;
    if ((!isSortie && !isWin) || !call.player["guildId"].toInt()) return;
    for (const auto& [id, old] : call.player["guildInstructs"].entries()) {
        const Int kind = old["type"].toInt(), state = old["state"].toInt();
        if (state < 0 || kind == donateDiamonds || kind == donateGold) continue;
        const bool counts = kind == anySortie ? isSortie && event != Event::arenaWin
                            : kind == anyWin  ? isWin
                                             : isSortie && event != Event::arenaFight && fliesNation(call.player, kind);
        if (!counts) continue;
        Value& entry = call.player.edit("guildInstructs").edit(id.toText());
        const Int progress = state + amount;
        entry.set("state", progress >= requirement(old) ? TaskState::claimable : progress);
    }
}

// ---- The boss

/// A guild's first boss comes in at the guild's own level.
Value& boss(Call& call) {
    Value& guild = own(call);
    if (!guild["boss"]) guild.set("boss", {{"bossId", 1}, {"bossLv", guild["guildLv"].toInt(1)}, {"totalHarm", 0}});
    return guild.edit("boss");
}

Int bossHp(const Value& state) {
    const Row row = SQL::getGuildBoss(state["bossId"]);
    return row["hp"].toInt() + (state["bossLv"].toInt() - 1) * row["hpGrow"].toInt();
}

void bossInfo(Call& call) {
    call.reply.merge({{"guildBossInfo", boss(call)}, {"guildBossFightTimes", call.player["guildBossFightTimes"]}});
}

/// The boss flies as a plane of its row's attributes, with the hit points that it has left.
Value bossRecord(const Value& state) {
    const Row row = SQL::getGuildBoss(state["bossId"]);
    Value plane{{"code", row["code"]},
                {"id", state["bossId"]},
                {"place", bossPlace},
                {"lv", state["bossLv"]},
                {"grade", bossGrade},
                {"hp", bossHp(state)},
                {"initHp", bossHp(state) - state["totalHarm"].toInt()}};
    for (const char* field : {"physicalAttack", "magicAttack", "physicalDefense", "magicDefense", "crit", "critResis",
                              "critHarm", "hit", "dodge"})
        plane.set(field, row[field]);
    return {{"name", Codec::urlEncode(row["name"].toText())}, {"planes", Value::list({plane})}};
}

/// The next boss comes in at a higher level, round the table's rows.
void nextBoss(Value& state) {
    const Int next = state["bossId"].toInt() % SQL::getGuildBoss().count() + 1;
    state.merge({{"bossId", next}, {"bossLv", state["bossLv"].toInt() + 1}, {"totalHarm", 0}});
}

void fightBoss(Call& call) {
    if (call.player["guildBossFightTimes"].toInt() > 0)
        call.player.add("guildBossFightTimes", -1);
    else {
        call.require(call["isCost"].toInt() == 1, noAttemptsLeft);
        spendCurrency(call, ATTR_CODE::DIAMOND, bossFightPrice);
    }
    Value& state = boss(call);
    const Row row = SQL::getGuildBoss(state["bossId"]);
    battle::FightSetup setup = Fights::between(call.player, bossRecord(state));
    setup.enemyInfo.code = state["bossId"].toInt();
    setup.maxRound = Battle::ROUND_GUILD_BOSS;
    const battle::Report report = Fights::resolve(call, std::move(setup));
    const Int left = bossHp(state) - state["totalHarm"].toInt();
    Int harm = 0;
    for (const auto& [unicode, unit] : report.enemyHarmList) harm += std::max<Int>(0, left - unit.leftHp);
    harm = std::clamp<Int>(harm, 0, left);
    state.add("totalHarm", harm);
    grant(call, row["goods"]);
    give(call, {ATTR_CODE::GUILD_COIN, TOOL_TYPE::ATTR, coinsPerBossFight});
    if (harm == left) {
        grant(call, row["killRewards"]);
        nextBoss(state);
    }
    Guilds::addActivity(call, activityPerBossFight);
    call.reply.merge({{"process", report.toValue()},
                      {"boss", state},
                      {"harm", harm},
                      {"guildBossFightTimes", call.player["guildBossFightTimes"]},
                      {"guildCoin", call.player["guildCoin"]}});
}

// ---- The shop

void exchange(Call& call) {
    const Int guildLv = own(call)["guildLv"].toInt();
    const Int needed = sellFromStore(call, STORE_TYPE::JTSD)["limitOthers"].toInt();
    call.require(guildLv >= needed, conditionNotMet);
    call.reply.set("guildCoin", call.player["guildCoin"]);
}

// ---- Hooks

/// A veteran has points to research with and materials to donate.
void makeVeteran(Call& call) {
    call.player.set("guildSciencePoint", 4000);
    for (const Int code : {CNSM_CODE::G_MATERIAL_1, CNSM_CODE::G_MATERIAL_2, CNSM_CODE::G_MATERIAL_3})
        give(call, {code, TOOL_TYPE::COST, 6000});
}

const Feature feature{"UnionDuties",
                      {{"Union_Sign", sign},
                       {"Union_SignRewards", claimStreak},
                       {"Union_InstructRefresh", refreshTasks},
                       {"Union_InstructDonate", donateForTask},
                       {"Union_InstructGetReward", claimTask},
                       {"Union_BossGetInfo", bossInfo},
                       {"Union_BossFight", fightBoss},
                       {"Union_ShopExchange", exchange}},
                      {.veteran = makeVeteran, .happened = countSorties}};

} // namespace
} // namespace sortie::sandbox
