/*
 * Keeps one record per kind of stage, with the free fights, the bought fights, the resets of the
 * day and the highest cleared stage. A single fight is checked against the weekday, the player's
 * level and that record, and a win pays through takeFight before the goods are given. The sweep of
 * all kinds uses up what the open kinds have left and buys no resets. One function both builds the
 * records of a new player and refreshes them on a new day.
 */
#include "app/controller/WarController.h"
#include "app/data/Codes.h"
#include "app/data/ResourceWarData.h"
#include "app/db/SQL.h"
#include "engine/core/Strings.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"

#include <algorithm>

// The resource war: fights and sweeps of stages open on their weekdays, with free fights and bought resets.
namespace sortie::sandbox {
namespace {

constexpr Int veteranDifficulty = 4;
constexpr Int winCode = 888;
constexpr Int previousNotCleared = -2025;
constexpr Int notCleared = -2090;
constexpr Int noResetsLeft = -2027;
constexpr Int sweepRow = 101, oneKeySweepRow = 102;

Value& recordOfKind(Call& call, Int kind) {
    return call.player.edit("resourceWars").edit(std::to_string(kind));
}

void resetDailyCounts(Call& call) {
    for (const Row stage : SQL::getResourceWar().getArrDataByField("degreeLv", 1)) {
        Value& record = recordOfKind(call, stage["type"].toInt());
        // highestId is read from the old record before the assignment replaces it, so progress
        // outlives the daily reset. In a new record it reads as 0.
        record = {{"times", 0},
                  {"reset", 0},
                  {"free", ResourceWarState::FREE_TIMES},
                  {"highestId", record["highestId"].toInt()}};
    }
}

void create(Call& call) {
    call.player.set("resourceWars", Value::map());
    resetDailyCounts(call);
}

void makeVeteran(Call& call) {
    for (const Row stage : SQL::getResourceWar().getArrDataByField("degreeLv", veteranDifficulty))
        recordOfKind(call, stage["type"].toInt()).set("highestId", stage.id());
}

bool isOpenToday(const Call& call, Row stage) {
    // The weekdays come from the first row of the kind and hold for all its stages, so a day list
    // on a later row has no effect here.
    const Row first = SQL::getResourceWar().getArrDataByField("type", stage["type"]).front();
    const std::vector<Int> days = Strings::splitInts(first["day"].toText());
    return std::ranges::count(days, WarController::getDayOfWeek(call.now)) > 0;
}

void requireVip(const Call& call, Int unlockRow) {
    call.require(call.player["vipLv"].toInt() >= SQL::getUnlock(unlockRow)["vipLv"].toInt(), vipTooLow);
}

/// Takes a free fight, else a bought one, else buys the next reset: a reset brings the day's free fights again.
void takeFight(Call& call, Value& record) {
    // Adding 0 reads the count without changing it.
    if (record.add("free", 0) > 0) return void(record.add("free", -1));
    if (record.add("times", 0) > 0) return void(record.add("times", -1));
    const Row vip = SQL::getVip(call.player["vipLv"]);
    const Int bought = record["reset"].toInt();
    call.require(bought < vip["buyResourceResetTimes"].toInt(), noResetsLeft);
    const std::vector<Int> prices = Strings::splitInts(vip["buyResourceResetPrice"].toText());
    // Guards the index below: with prices for two resets, bought may be 0 or 1, even if the VIP
    // row allows more.
    call.require(bought < std::ssize(prices), noResetsLeft);
    spendCurrency(call, ATTR_CODE::DIAMOND, prices[bought]);
    // The fight that triggers the reset uses one of the fights it brings, hence the minus 1. The
    // rest go into times, not free, so record["free"] stays at 0 until the next daily reset.
    record.set("reset", bought + 1).set("times", ResourceWarState::FREE_TIMES - 1);
}

/// One fight's result or, without `rounds`, a sweep of a cleared stage. A lost fight costs nothing.
void fight(Call& call) {
    const Row stage = SQL::getResourceWar(call["code"]);
    call.require(bool(stage));
    call.require(isOpenToday(call, stage), ResourceWarState::ACTIVITY_NOT_REACH_TIME);
    call.require(call.player["lv"].toInt() >= stage["limitLv"].toInt(), levelTooLow);
    const Int kind = stage["type"].toInt();
    Value& record = recordOfKind(call, kind);
    const Int highest = record["highestId"].toInt(), last = stage["lastId"].toInt();
    // A lastId of 0 means that no stage has to be cleared first. The comparison relies on ids
    // rising with difficulty within a kind.
    call.require(last == 0 || highest >= last, previousNotCleared);
    const bool isSweep = !call["rounds"].optInt();
    if (isSweep) {
        requireVip(call, sweepRow);
        call.require(highest >= stage.id(), notCleared);
    }
    const bool isWon = call["isWin"].toInt() == winCode;
    call.reply.set("fightWin", isWon ? 1 : 0);
    if (isWon) {
        // Remembered before takeFight changes it, so the hint marks only the win that uses the
        // last free fight: free going from 1 to 0 gives 1, while a bought fight at free 0 gives 0.
        const bool hadFree = record["free"].toInt() > 0;
        takeFight(call, record);
        // The maximum keeps a repeat of an easier stage from lowering the progress.
        record.set("highestId", std::max(highest, stage.id()));
        give(call, Goods::from(stage["dropShow"]));
        call.reply.set("isHintFree", hadFree && record["free"].toInt() == 0 ? 1 : 0);
    }
    call.reply.merge({{"type", kind}, {"resourceWar", record}});
}

/// Every open kind's hardest cleared stage, as often as its free and bought fights allow.
void sweepAll(Call& call) {
    requireVip(call, oneKeySweepRow);
    Value goods = Value::list();
    for (const Row first : SQL::getResourceWar().getArrDataByField("degreeLv", 1)) {
        Value& record = recordOfKind(call, first["type"].toInt());
        const Row stage = SQL::getResourceWar(record["highestId"]);
        // Skipping comes before the counts are cleared, so a kind that is closed today or has no
        // cleared stage keeps its fights.
        if (!stage || !isOpenToday(call, first)) continue;
        const Int fights = record["free"].toInt() + record["times"].toInt();
        record.set("free", 0).set("times", 0);
        // With free 2 and times 1, the stage's drop is listed three times.
        for (Int count = 0; count < fights; ++count) goods.push(stage["dropShow"]);
    }
    call.require(!goods.empty(), noAttemptsLeft);
    for (const Value& drop : goods) grant(call, Goods::from(drop));
    call.reply.set("resourceWars", call.player["resourceWars"]);
}

const Feature feature{"ResourceWar",
                      {{"ResourceWar_Fight", fight}, {"ResourceWar_Sweep", sweepAll}},
                      {.create = create, .veteran = makeVeteran, .newDay = resetDailyCounts}};

} // namespace
} // namespace sortie::sandbox
