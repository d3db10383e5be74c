/*
 * Gives the player enemies that escape after a time, and pays coins, honour and kill rewards for
 * attacking them. findInCampaign puts the role's own find under found in the hidden record, and
 * keepSharedEnemies fills shared beside it. Both lists hold records made by newEnemy, which store
 * group, level, health and the time of the find; units and escape time are looked up from these
 * when needed. fight gets a record from enemyOf, turns it into an opponent with asOpponent and
 * writes the remaining health back. The honour it earns decides the rank and the claims until
 * startDay clears it.
 */
#include "app/data/BesiegeData.h"
#include "app/data/Codes.h"
#include "app/data/NoticeData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Fights.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Purchase.h"
#include "sandbox/features/Pushes.h"

#include <algorithm>

// Besieging the enemies that campaign fights flush out. Each role sees its own finds and those that generated
// players have shared; the damage that it deals stays its own.
namespace sortie::sandbox {
namespace {

constexpr Int dailyAttacks = 10;
/// Every so many won campaign fights, sweeps counted, flush out an enemy.
constexpr Int winsPerFind = 5;
/// How many enemies that generated players share stand in a list at any time.
constexpr Int sharedAtOnce = 2;
constexpr Int honorPerAttack = 20, harmPerHonor = 5000, coinsPerAttack = 10;
constexpr Int rankedRivals = 30, topRivalScore = 36000, rivalScoreStep = 1100;
constexpr Int highestLevel = 60;

constexpr Int enemyUnknown = -3461, enemyDead = -3462, enemyEscaped = -3463, nothingToClaim = -3464,
              notEnoughHonor = -3465, alreadyShared = -3466;

Value& state(Call& call) {
    return call.hidden.edit("besiege");
}

/// The group of a find goes up with the finder's level.
Int groupFor(Int level) {
    return level < 40 ? 1 : level < 48 ? 2 : level < 55 ? 3 : 4;
}

Rows unitsOf(Int group, Int level) {
    Rows units;
    for (Int serial = 1;; ++serial) {
        // The row number is made of group, serial and level: group 2 at level 45 has 2001045,
        // 2002045 and so on. The first number without a row ends the list, so serials must follow
        // each other without a gap.
        const Row row = SQL::getBesiegeEnemy(group * 1'000'000 + serial * 1000 + level);
        if (!row) return units;
        units.push_back(row);
    }
}

/// A fresh enemy at full health, as the server keeps it: the health of each unit by its place.
Value newEnemy(const Value& finder, Int found) {
    // The level is limited before the group is chosen, so a player of level 65 meets the units of
    // level 60.
    const Int level = std::clamp<Int>(finder["lv"].toInt(), 1, highestLevel);
    const Int group = groupFor(level);
    Value health = Value::map();
    for (const Row& unit : unitsOf(group, level)) health.set(unit["place"].toText(), unit["hp"]);
    return {{"uid", finder["uid"]}, {"name", finder["name"]}, {"isShare", false}, {"group", group},
            {"lv", level},          {"hp", health},           {"found", found}};
}

Int escapeTime(const Value& enemy) {
    const Rows units = unitsOf(enemy["group"].toInt(), enemy["lv"].toInt());
    // The first unit's row sets the time for the whole enemy. Without rows it counts as escaped
    // from the moment it was found.
    const Int minutes = units.empty() ? 0 : units.front()["time"].toInt();
    return enemy["found"].toInt() + minutes * Time::msPerMinute;
}

Int healthLeft(const Value& enemy) {
    Int left = 0;
    for (const Value& hp : enemy["hp"]) left += hp.toInt();
    return left;
}

bool isAtLarge(const Call& call, const Value& enemy) {
    return healthLeft(enemy) > 0 && escapeTime(enemy) > call.now;
}

Value toWire(const Value& enemy) {
    // Works on a copy, since the stored record must keep hp and found; the client gets them in
    // another form, as JSON text and as a formatted time.
    Value record = enemy;
    record.erase("hp");
    record.erase("found");
    // The time of the find goes as the server's local time with one character more, which the client drops.
    return record.merge({{"enemy", Json::encode(enemy["hp"])},
                         {"findTime", Time::format(enemy["found"].toInt(), "%Y-%m-%d %H:%M:%S") + "."}});
}

/// Generated players share an enemy now and then, so that the list is seldom empty for long.
void keepSharedEnemies(Call& call) {
    Value& shared = state(call).edit("shared");
    Value kept = Value::list();
    // Only time removes a shared enemy. One that the player has destroyed stays in the list
    // without health until it would have escaped, and is not replaced before then.
    for (const Value& enemy : shared)
        if (escapeTime(enemy) > call.now) kept.push(enemy);
    const Int base = Rivals::nearLevel(call.player["lv"].toInt());
    while (Int(kept.size()) < sharedAtOnce) {
        const Value finder = Rivals::identity(base + call.random.between(0, 20));
        // Finds are dated 2 to 40 minutes back, so that new entries do not all run out together.
        const Int minutesAgo = call.random.between(2, 40);
        kept.push(newEnemy(finder, call.now - minutesAgo * Time::msPerMinute).set("isShare", true));
    }
    shared = std::move(kept);
}

/// The enemies of the list; `found` holds the role's own finds.
Value enemiesOf(Call& call) {
    keepSharedEnemies(call);
    Value list = Value::list();
    for (const Value& enemy : state(call)["found"])
        if (escapeTime(enemy) > call.now) list.push(toWire(enemy));
    for (const Value& enemy : state(call)["shared"]) list.push(toWire(enemy));
    return list;
}

Value& enemyOf(Call& call, const Value& finderUid) {
    const bool isOwn = finderUid.toText() == call.player["uid"].toText();
    // A role's own uid is looked up among its own finds, any other among the shared ones. The
    // result refers to the stored record, so what fight and share change in it is kept.
    Value& enemies = state(call).edit(isOwn ? "found" : "shared");
    for (Int position = 1; position <= Int(enemies.size()); ++position) {
        Value& enemy = enemies.edit(position);
        if (enemy["uid"].toText() == finderUid.toText()) return enemy;
    }
    call.refuse(enemyUnknown);
}

/// Generated players hold the top of the ranking with falling scores; the player stands among them by honour.
Int rivalScore(Int index) {
    // The scores run from 36000 at index 0 down to 4100 at index 29.
    return topRivalScore - rivalScoreStep * index;
}

/// The player's place in today's ranking, which the list and the ranking both tell; 0 without honour.
Int myRank(const Call& call) {
    const Int honor = call.player["todayTotalBesiegeEnemyScore"].toInt();
    if (honor <= 0) return 0;
    // The first rival whose score the honour reaches is pushed down: 35000 misses 36000 but
    // reaches 34900 at index 1, which gives rank 2.
    for (Int index = 0; index < rankedRivals; ++index)
        if (honor >= rivalScore(index)) return index + 1;
    // Below the generated players come as many others as the ranking holds.
    return rankedRivals + 1 + std::max<Int>(0, (rivalScoreStep * 10 - honor) / 40);
}

void getList(Call& call) {
    call.reply.merge({{"besiegeEnemise", enemiesOf(call)}, {"myRank", myRank(call)}});
}

void preFight(Call& call) {
    keepSharedEnemies(call);
    call.reply.set("besiegeEnemy", toWire(enemyOf(call, call["id"])));
}

/// The enemy flies as planes of its units' rows, each with the health that it has left.
Value asOpponent(const Value& enemy) {
    Value planes = Value::list();
    for (const Row& unit : unitsOf(enemy["group"].toInt(), enemy["lv"].toInt())) {
        const Int left = enemy["hp"][unit["place"].toText()].toInt();
        // Destroyed units stay out of the formation. Their health remains stored at 0.
        if (left <= 0) continue;
        // The place serves as the plane's id because health is stored by place, and fight writes
        // the report back under that same key.
        Value plane{{"code", unit["code"]},   {"id", unit["place"]}, {"place", unit["place"]}, {"lv", unit["level"]},
                    {"grade", unit["grade"]}, {"hp", unit["hp"]},    {"initHp", left}};
        for (const char* field : {"physicalAttack", "magicAttack", "physicalDefense", "magicDefense", "speed", "crit",
                                  "critResis", "critHarm", "hit", "dodge"})
            plane.set(field, unit[field]);
        planes.push(plane);
    }
    return {{"name", enemy["name"]}, {"planes", planes}};
}

bool isWithin(Int now, BesiegeState::Hours hours) {
    const int hour = Time::local(now).hour;
    // The last hour is excluded: from 12 until 14 covers 12:00 to 13:59. A span across midnight
    // would match no hour.
    return hour >= hours.from && hour < hours.until;
}

Int costOf(Int now, Int type) {
    return type == BesiegeState::ATTACK_HARD && !isWithin(now, BesiegeState::HALF_COST_TIME) ? 2 : 1;
}

void fight(Call& call) {
    const Int type = call["type"].toInt();
    // The type is also a factor in the honour and the coins below, so no other number may get
    // through.
    call.require(type == BesiegeState::ATTACK_NORMAL || type == BesiegeState::ATTACK_HARD);
    // This must come before enemyOf: it replaces the shared list, and a reference taken earlier
    // would point into the old one.
    keepSharedEnemies(call);
    Value& enemy = enemyOf(call, call["id"]);
    call.require(healthLeft(enemy) > 0, enemyDead);
    call.require(escapeTime(enemy) > call.now, enemyEscaped);
    // The cost is taken first and the result tested: with one attempt left, an attack that costs 2
    // ends at -1 and is refused.
    call.require(call.player.add("besiegeEnemyTimes", -costOf(call.now, type)) >= 0, noAttemptsLeft);

    const Int before = healthLeft(enemy);
    battle::FightSetup setup = Fights::between(call.player, asOpponent(enemy));
    setup.battleMode = Battle::BATTLE_MODE_BESIEGE_ENEMY;
    setup.maxRound = Battle::ROUND_BESIEG;
    // This is the number of the enemy's first unit row, serial 1, built as in unitsOf.
    setup.enemyInfo.code = enemy["group"].toInt() * 1'000'000 + 1000 + enemy["lv"].toInt();
    const battle::Report report = Fights::resolve(call, std::move(setup));
    for (const auto& [unicode, unit] : report.enemyHarmList) {
        Value& hp = enemy.edit("hp").edit(std::to_string(unicode));
        // Health can only fall and stops at 0, so the harm measured below cannot be negative or
        // exceed what the enemy had left.
        hp = std::clamp<Int>(unit.leftHp, 0, hp.toInt());
    }
    const Int harm = before - healthLeft(enemy);

    const Int doubling = isWithin(call.now, BesiegeState::DOUBLE_HONOR_TIME) ? 2 : 1;
    // Only full steps of harm count: 12000 harm adds 2 to the 20 per type, and the double hours
    // then double the whole sum.
    const Int honor = (honorPerAttack * type + harm / harmPerHonor) * doubling;
    call.player.add("todayTotalBesiegeEnemyScore", honor);
    call.hidden.add("todayBesiegeEnemyHarm", harm);
    // Remembered so that the reply can tell what the purse really gained.
    const Int coinsBefore = call.player["bossCoin"].toInt();
    give(call, {ATTR_CODE::BOSSCOIN, TOOL_TYPE::ATTR, coinsPerAttack * type});
    if (healthLeft(enemy) == 0) {
        const Rows units = unitsOf(enemy["group"].toInt(), enemy["lv"].toInt());
        // There is at least one row here: an enemy without rows has no health either and was
        // refused above.
        grant(call, units.front()["killerRewards"]);
        // Whoever deals the last blow gets the killer's rewards; the finder's come on top when the
        // enemy was the player's own find.
        if (enemy["uid"].toText() == call.player["uid"].toText()) grant(call, units.front()["finderRewards"]);
    }
    call.happened(Event::besiegeFight);
    call.reply.merge({{"process", report.toValue()},
                      {"besiegeEnemy", toWire(enemy)},
                      {"besiegeEnemyTimes", call.player["besiegeEnemyTimes"]},
                      {"todayTotalBesiegeEnemyScore", call.player["todayTotalBesiegeEnemyScore"]},
                      {"bossCoin", call.player["bossCoin"]},
                      {"harm", harm},
                      {"honor", honor},
                      {"bossCoinGot", call.player["bossCoin"].toInt() - coinsBefore},
                      {"todayBesiegeEnemyHarm", call.hidden["todayBesiegeEnemyHarm"]},
                      {"todayBesiegeEnemyScore", call.player["todayTotalBesiegeEnemyScore"]}});
}

void share(Call& call) {
    Value& enemy = enemyOf(call, call.player["uid"]);
    // A destroyed enemy gets the same refusal as an escaped one. Sharing only marks the record,
    // which stays among the role's own finds.
    call.require(isAtLarge(call, enemy), enemyEscaped);
    call.require(!enemy["isShare"].toBool(), alreadyShared);
    enemy.set("isShare", true);
    Pushes::tellFellows(call, NoticeState::EVENT_CODE_BESIEGE_SHARE, Value::list({enemy["group"], enemy["lv"]}));
}

// ---- Honour

void rankList(Call& call) {
    const Int rank = myRank(call);
    Value list = Value::list();
    for (Int index = 0; index < rankedRivals; ++index) {
        // The player's row goes in before the rival who was overtaken, so the list then has 31
        // rows. With rank 0 or a rank above 30 no row matches and it keeps 30.
        if (index + 1 == rank)
            list.push({{"uid", call.player["uid"]},
                       {"name", call.player["name"]},
                       {"score", call.player["todayTotalBesiegeEnemyScore"]},
                       {"image", call.player["image"]},
                       {"lv", call.player["lv"]},
                       {"frame", call.player["frame"]}});
        Value rival = Rivals::identity(index);
        list.push({{"uid", rival["uid"]},
                   {"name", rival["name"]},
                   {"score", rivalScore(index)},
                   {"image", rival["image"]},
                   {"lv", rival["lv"]},
                   {"frame", 0}});
    }
    call.reply.merge({{"rankList", list}, {"myRank", rank}});
}

void claimOne(Call& call, const Row& row) {
    call.require(bool(row));
    Value& claimed = call.player.edit("besiegeHonorRewards");
    // Claims are kept by row id until startDay empties the map, so each step of honour pays once a
    // day.
    call.require(!claimed.has(row.id()), alreadyClaimed);
    call.require(call.player["todayTotalBesiegeEnemyScore"].toInt() >= row["honor"].toInt(), notEnoughHonor);
    grant(call, row["reward"]);
    claimed.set(row.id(), 1);
}

void getReward(Call& call) {
    if (call["type"].toInt() == 1) {
        claimOne(call, SQL::getBesiegeHonorReward(call["code"]));
    } else {
        const Int honor = call.player["todayTotalBesiegeEnemyScore"].toInt();
        Int claims = 0;
        for (const Row& row : SQL::getBesiegeHonorReward())
            if (!call.player["besiegeHonorRewards"].has(row.id()) && row["honor"].toInt() <= honor) {
                claimOne(call, row);
                ++claims;
            }
        call.require(claims > 0, nothingToClaim);
    }
    call.reply.set("besiegeHonorRewards", call.player["besiegeHonorRewards"]);
}

// ---- Finds

/// A won campaign fight may flush out an enemy, when the player can besiege and has none of their own at large.
void findInCampaign(Call& call, const Value& /*before*/) {
    // The hook sees other requests too, so it first picks out the two campaign fights and, among
    // those, the won ones.
    if ((call.name != "War_InstanceStart" && call.name != "War_DungeonStart") || call.reply["fightWin"].toInt() != 1)
        return;
    if (call.player["lv"].toInt() < SQL::getUnlock(Unlock::isBesiege.row)["lv"].toInt()) return;
    Value& besiege = state(call);
    for (const Value& enemy : besiege["found"])
        if (isAtLarge(call, enemy)) return;
    // A sweep counts with its number of fights, a single fight as 1. The surplus is lost: 3 wins
    // and a sweep of 4 make 7, which gives one enemy and starts again from 0.
    if (besiege.add("winsSinceFind", std::max<Int>(1, call["times"].toInt())) < winsPerFind) return;
    besiege.set("winsSinceFind", 0);
    Value found = newEnemy(call.player, call.now);
    // The new list replaces the old one, so a role has one find of its own at most, and a
    // destroyed or escaped one disappears here.
    besiege.set("found", Value::list({found}));
    call.reply.set("besiegeEnemy", toWire(found));
    Pushes::notice(call, call.account, NoticeState::RANGE_TYPE_SELF, NoticeState::EVENT_CODE_BESIEGE_NEW,
                   call.account.uid, Value::list({found["group"], found["lv"]}));
}

void startDay(Call& call) {
    // The day tops attempts up to 10 but takes none away: 4 become 10, while 13 stay 13.
    call.player.merge({{"besiegeEnemyTimes", std::max(call.player["besiegeEnemyTimes"].toInt(), dailyAttacks)},
                       {"todayTotalBesiegeEnemyScore", 0},
                       {"besiegeHonorRewards", Value::map()}});
    call.hidden.set("todayBesiegeEnemyHarm", 0);
}

/// The veteran has an enemy of their own in the list, found a quarter of an hour ago.
void makeVeteran(Call& call) {
    state(call).set("found", Value::list({newEnemy(call.player, call.now - 15 * Time::msPerMinute)}));
}

const Feature feature{"Besiege",
                      {{"Besiege_GetList", getList},
                       {"Besiege_PreFight", preFight},
                       {"Besiege_FightBegin", fight},
                       {"Besiege_Share", share},
                       {"Besiege_GetRankList", rankList},
                       {"Besiege_GetReward", getReward},
                       {"Besiege_BuyTimes", [](Call& call) { sellFromStore(call, STORE_TYPE::WGZL); }}},
                      {.veteran = makeVeteran, .newDay = startDay, .after = findInCampaign}};

} // namespace
} // namespace sortie::sandbox
