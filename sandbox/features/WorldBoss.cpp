/*
 * Runs the day's boss: one record in the world that fights wear down, and the player's own
 * counters of fights and damage. fightBegin checks the level, the hour and the boss, takes a free
 * or paid fight, resolves the battle, adds the damage to the shared record and pays the rewards.
 * The rankings are not stored; they are computed at each request from the clock, the day's number
 * and the player's damage. todaysBoss renews the boss on first use in a new day, so code that
 * needs the boss must get it there, while startDay resets the player's counters.
 */
#include "app/controller/WorldBossController.h"
#include "app/data/Codes.h"
#include "app/data/ErrorCodes.h"
#include "app/data/WorldBossData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"
#include "engine/core/Codec.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Fights.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Guilds.h"
#include "sandbox/features/Purchase.h"
#include "sandbox/features/Pushes.h"

#include <algorithm>

// The boss that all roles fight together, from 09:00 to 22:00. Its damage is shared; the day's rankings put the
// player among generated fighters and guilds whose damage grows through the opening hours.
namespace sortie::sandbox {
namespace {

constexpr Int veteranFights = 120;
// rankedRivals is also a factor in rivalDamage and the divisor that gives guilds their strength,
// so changing it changes the damage as well as the length of the list.
constexpr Int rankedRivals = 30, rankedGuilds = 10;
constexpr int bossPlace = 8; ///< The middle of the enemy's grid.
constexpr Int bossGrade = 6;
constexpr Int openHours = ENDED_TIME::WORLD_BOSS - START_TIME::WORLD_BOSS;
constexpr Int recoveryMs = WorldBossState::FIGHT_RECOVERY_TIME * Time::msPerSecond;

Int hourOf(Int moment) {
    return Time::local(moment).hour;
}

// The closing hour is already outside: 21:59 is open, 22:00 is not.
bool isOpen(Int moment) {
    const Int hour = hourOf(moment);
    return hour >= START_TIME::WORLD_BOSS && hour < ENDED_TIME::WORLD_BOSS;
}

/// Each day brings an unhurt boss; the day after a kill, one two levels stronger.
Value& todaysBoss(Call& call) {
    Value& boss = call.world.edit("worldBoss");
    const Int opening = Time::startOfDay(call.now) + START_TIME::WORLD_BOSS * Time::msPerHour;
    // limitTime holds the opening of the day that the record belongs to. A world without a record
    // reads 0 here, which is another day, so the first boss is made the same way.
    if (Time::dayNumber(boss["limitTime"].toInt()) != Time::dayNumber(opening)) {
        const Row first = *SQL::getWorldBoss().begin();
        // With no record the level is that of the first row. A boss of level 30 that survived
        // returns at 30, a dead one asks for 32. However many days passed since, the rise is
        // applied once, as the state is then alive again.
        const Int lv = boss["lv"].toInt(first.id()) + (boss["state"].toInt() == WorldBossRecord::STATE_DEAD ? 2 : 0);
        boss = {{"lv", WorldBossController::getBossRow(lv).id()},
                {"harm", 0},
                {"state", WorldBossRecord::STATE_ALIVE},
                {"limitTime", opening},
                {"lastKiller", boss["lastKiller"].toText()}};
    }
    return boss;
}

/// A free fight comes back every two hours after the moment the count last started, up to the day's three.
void recoverFights(Call& call) {
    Value& player = call.player;
    if (player["bossFightTimes"].toInt() >= WorldBossState::FREE_FIGHTS_PER_DAY) return;
    // Whole periods count, and the clock moves on by just those, so the rest is not lost: with no
    // fights left and five hours gone, two come back and one hour already counts towards the
    // third. At the full count the clock restarts from now.
    const Int due = (call.now - player["lastRecordBossTime"].toInt()) / recoveryMs;
    if (due <= 0) return;
    const Int fights = std::min(WorldBossState::FREE_FIGHTS_PER_DAY, player["bossFightTimes"].toInt() + due);
    player.set("bossFightTimes", fights);
    player.add("lastRecordBossTime", due * recoveryMs);
    if (fights == WorldBossState::FREE_FIGHTS_PER_DAY) player.set("lastRecordBossTime", call.now);
}

// ---- Rankings

/// How far into the day's opening hours the moment is, from 0 to 1.
double dayShare(Int now) {
    // Before opening the share is 0 and after closing it stays 1; at 15:30, 6.5 of 13 hours give
    // 0.5.
    const Int opened = Time::startOfDay(now) + START_TIME::WORLD_BOSS * Time::msPerHour;
    return std::clamp(static_cast<double>(now - opened) / (openHours * Time::msPerHour), 0.0, 1.0);
}

/// A generated fighter's damage so far today: the strongest deal the most.
Int rivalDamage(Int index, Int now) {
    // The seed is the day and the index, so a fighter's total for the day is the same at each call
    // and only the share grows. The index must stay from 0 to rankedRivals - 1, or the factor is
    // no longer positive. A draw of 3,000,000 at index 0 makes 90,000,000 by closing time, and
    // half of that at 15:30.
    const Int full =
        Random(static_cast<std::uint64_t>(Time::dayNumber(now) * 1000 + index)).between(2'000'000, 4'000'000) *
        (rankedRivals - index);
    return static_cast<Int>(full * dayShare(now));
}

/// The day's fighters, the most damage first, and the player's place among them (0 before a first hit).
struct Ranking {
    std::vector<Value> players;
    Int myRank = 0;
};

Ranking rankPlayers(Call& call) {
    Ranking ranking;
    for (Int index = 0; index < rankedRivals; ++index)
        ranking.players.push_back(Rivals::identity(index).set("todayTotalBossHarm", rivalDamage(index, call.now)));
    Value self;
    for (const char* field : {"uid", "name", "lv", "vipLv", "image", "milRank", "frame", "todayTotalBossHarm"})
        self.set(field, call.player[field]);
    const bool hasHit = self["todayTotalBossHarm"].toInt() > 0;
    if (hasHit) ranking.players.push_back(self);
    // The fighters do not arrive in order: a draw of 2,500,000 at index 10 gives 50,000,000, one
    // of 3,000,000 at index 11 gives 57,000,000. The sort is stable and the player was added last,
    // so in a tie the player stands behind the rivals.
    std::ranges::stable_sort(ranking.players, std::greater{},
                             [](const Value& player) { return player["todayTotalBossHarm"].toInt(); });
    if (hasHit) ranking.myRank = std::ranges::find(ranking.players, self) - ranking.players.begin() + 1;
    return ranking;
}

void getUserRankList(Call& call) {
    const Ranking ranking = rankPlayers(call);
    Value list = Value::list();
    for (const Value& player : ranking.players) {
        Value entry;
        for (const auto& [field, value] : player.entries()) entry.set("player." + field.toText(), value);
        list.push(entry);
    }
    call.reply.merge({{"rankList", list}, {"myRank", ranking.myRank}});
}

void getGuildRankList(Call& call) {
    const Int ownGuild = call.player["guildId"].toInt();
    std::vector<Value> guilds;
    for (const auto& [id, guild] : Guilds::all(call).entries()) {
        const Int guildId = id.toInt();
        // A guild borrows the damage of the fighter at its id modulo 30, three times over: guild
        // 34 uses index 4. The player's own damage comes on top for the own guild.
        Int damage = rivalDamage(guildId % rankedRivals, call.now) * 3;
        if (guildId == ownGuild) damage += call.player["todayTotalBossHarm"].toInt();
        guilds.push_back(Value{
            {"guildId", guildId}, {"name", guild["name"]}, {"image", guild["image"]}, {"totalWorldBossHarm", damage}});
    }
    std::ranges::stable_sort(guilds, std::greater{}, [](const Value& g) { return g["totalWorldBossHarm"].toInt(); });
    // Cut before the place is looked up, so a guild beyond the tenth place has rank 0, like a
    // player without a guild.
    if (guilds.size() > rankedGuilds) guilds.resize(rankedGuilds);
    Int myRank = 0;
    for (std::size_t place = 0; place < guilds.size(); ++place)
        if (ownGuild != 0 && guilds[place]["guildId"].toInt() == ownGuild) myRank = static_cast<Int>(place) + 1;
    call.reply.merge({{"rankList", Value::listOf(guilds)}, {"myRank", myRank}});
}

// ---- Fights

void getInfo(Call& call) {
    recoverFights(call);
    call.reply.merge({{"boss", todaysBoss(call)}, {"myRankRecord", rankPlayers(call).myRank}});
    for (const char* field :
         {"bossFightTimes", "buyBossTimes", "todayHighBossHarm", "lastRecordBossTime", "bossFightAllTimes"})
        call.reply.set(field, call.player[field]);
}

/// The boss flies as one plane of its row's attributes, with the hit points that it has left.
Value bossLineup(const Row& row, const Value& boss) {
    // hp stays the full amount and initHp is what is left: 1,000 with a harm of 300 starts at 700.
    const Int hp = row["hp"].toInt();
    Value plane{{"code", row["code"]},
                {"id", row.id()},
                {"place", bossPlace},
                {"lv", boss["lv"]},
                {"grade", bossGrade},
                {"hp", hp},
                {"initHp", hp - boss["harm"].toInt()}};
    for (const char* field : {"physicalAttack", "magicAttack", "physicalDefense", "magicDefense", "crit", "critResis",
                              "critHarm", "hit", "dodge"})
        plane.set(field, row[field]);
    return {{"name", Codec::urlEncode(row["name"].toText())}, {"planes", Value::list({plane})}};
}

/// Uses a free fight, or takes the price of a paid one.
void payForFight(Call& call) {
    // Recovery comes first, so that a free fight that has fallen due is used before diamonds are
    // asked.
    recoverFights(call);
    if (call.player["bossFightTimes"].toInt() > 0) {
        // Recovery starts when the count leaves its maximum. Below that the clock is already
        // running, and resetting it would throw away the time waited.
        if (call.player["bossFightTimes"].toInt() == WorldBossState::FREE_FIGHTS_PER_DAY)
            call.player.set("lastRecordBossTime", call.now);
        call.player.add("bossFightTimes", -1);
        return;
    }
    spendCurrency(call, ATTR_CODE::DIAMOND,
                  WorldBossController::getPaidFightCost(call.player["bossDiamFightTimes"].toInt()));
    call.player.add("bossDiamFightTimes", 1);
}

/// The damage that a report dealt to a boss that had `left` hit points.
Int damageOf(const battle::Report& report, Int left) {
    // A boss with 700 left that ends at 250 took 450. The clamp keeps the shared harm from passing
    // the boss's hit points.
    Int harm = 0;
    for (const auto& [unicode, unit] : report.enemyHarmList) harm += std::max<Int>(0, left - unit.leftHp);
    return std::clamp<Int>(harm, 0, left);
}

void fightBegin(Call& call) {
    call.require(call.player["lv"].toInt() >= SQL::getUnlock(Unlock::isWorldBoss.row)["lv"].toInt(), levelTooLow);
    call.require(isOpen(call.now), ErrorCode::ACTIVITY_NOT_REACH_TIME);
    Value& boss = todaysBoss(call);
    call.require(boss["state"].toInt() == WorldBossRecord::STATE_ALIVE, conditionNotMet);
    // Paid after the checks above, so a closed or dead boss costs no fight.
    payForFight(call);

    const Row row = WorldBossController::getBossRow(boss["lv"].toInt());
    battle::FightSetup setup = Fights::between(call.player, bossLineup(row, boss));
    setup.enemyInfo.code = row.id();
    setup.maxRound = Battle::ROUND_WORLD_BOSS;
    const battle::Report report = Fights::resolve(call, std::move(setup));
    const Int harm = damageOf(report, row["hp"].toInt() - boss["harm"].toInt());
    boss.add("harm", harm);

    // Taken before the kill rewards, so gotBossCoin covers coins from them as well as those that
    // each fight pays.
    const Int coinsBefore = call.player["bossCoin"].toInt();
    if (boss["harm"].toInt() >= row["hp"].toInt()) {
        boss.merge({{"state", WorldBossRecord::STATE_DEAD}, {"lastKiller", call.player["name"]}});
        grant(call, row["killRewards"]);
        Pushes::marquee(call, Pushes::Marquee::worldBossDown, call.account.uid, Value::list({call.player["name"]}));
    }
    give(call, {ATTR_CODE::BOSSCOIN, TOOL_TYPE::ATTR, row["bossCoin"].toInt()});
    call.player.add("bossFightAllTimes", 1);
    call.player.add("todayTotalBossHarm", harm);
    call.player.set("lastBossHarm", harm);
    call.player.set("todayHighBossHarm", std::max(call.player["todayHighBossHarm"].toInt(), harm));
    call.happened(Event::worldBossFight);
    call.happened(Event::worldBossDamage, harm);

    // Ranked after the totals are raised, so the place includes this fight.
    const Ranking ranking = rankPlayers(call);
    call.reply.merge({{"process", report.toValue()},
                      {"boss", boss},
                      {"gotBossCoin", call.player["bossCoin"].toInt() - coinsBefore},
                      {"myRank", ranking.myRank}});
    for (const char* field : {"bossFightTimes", "lastBossHarm", "todayHighBossHarm", "todayTotalBossHarm", "bossCoin",
                              "bossDiamFightTimes", "lastRecordBossTime", "bossFightAllTimes"})
        call.reply.set(field, call.player[field]);
    // The result names the fighter just above the player, the one to overtake; none for the leader.
    const Int above = ranking.myRank - 1;
    // Rank 5 gives 4 and the entry at index 3. The leader gives 0, and a player with no damage
    // today has rank 0, so -1 is turned into 0 too.
    call.reply.set("lastRewardRank", above > 0 ? above : 0);
    if (above > 0) call.reply.set("lastRewardPlayer", ranking.players[above - 1]);
}

void exchange(Call& call) {
    // The goods' row sets how many fights they need, measured against the count of all fights,
    // which startDay leaves alone.
    const Int neededFights = sellFromStore(call, STORE_TYPE::BSSD)["limitOthers"].toInt();
    call.require(call.player["bossFightAllTimes"].toInt() >= neededFights, conditionNotMet);
    call.reply.set("bossCoin", call.player["bossCoin"]);
}

// ---- Roles

void create(Call& call) {
    call.player.merge({{"bossCoin", 0}, {"bossFightAllTimes", 0}});
}

void makeVeteran(Call& call) {
    call.player.set("bossFightAllTimes", veteranFights);
}

void startDay(Call& call) {
    // The count starts full, so the clock set here matters only once a fight is used, when
    // payForFight sets it anew. Clearing bossDiamFightTimes brings paid fights back to their first
    // price.
    call.player.merge({{"bossFightTimes", WorldBossState::FREE_FIGHTS_PER_DAY},
                       {"lastRecordBossTime", call.now},
                       {"buyBossTimes", 0},
                       {"bossDiamFightTimes", 0},
                       {"lastBossHarm", 0},
                       {"todayHighBossHarm", 0},
                       {"todayTotalBossHarm", 0}});
}

void addBoss(Call& call) {
    call.reply.set("boss", todaysBoss(call));
}

const Feature feature{"WorldBoss",
                      {{"WorldBoss_GetInfo", getInfo},
                       {"WorldBoss_FightBegin", fightBegin},
                       {"WorldBoss_GetUserRankList", getUserRankList},
                       {"WorldBoss_GetGuildRankList", getGuildRankList},
                       {"WorldBoss_ShopExchange", exchange}},
                      {.create = create, .veteran = makeVeteran, .newDay = startDay, .login = addBoss}};

} // namespace
} // namespace sortie::sandbox
