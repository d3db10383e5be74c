/*
 * Runs a daily contest in which a player of one camp fights generated rivals of the others for
 * coins and score. Opponents, counters, fight records and the current week sit in the hidden
 * munition state, while camp, attempts, coins and claimed rewards are fields of the player. A camp
 * must be set before opponents can be drawn, since they are filtered by it. Fighting, refreshing
 * and the info screen keep to opening hours; the store, rewards, ranks and reports do not check
 * them. Attempts and win counts restart daily, score and streak weekly.
 */
#include "app/controller/MunitionController.h"
#include "app/data/Codes.h"
#include "app/data/ErrorCodes.h"
#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Fights.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Playbacks.h"
#include "sandbox/features/Purchase.h"

#include <algorithm>
#include <cmath>

// The supply war: a camp for good, three opponents at a time from the other camps, coins for wins, weekly camp ranks.
namespace sortie::sandbox {
namespace {

constexpr Int dailyFights = 10;
constexpr Int dailyRefreshes = 3;
constexpr Int slots = 3;
// Coins for a win scale with the rival's force relative to the player's: equal force pays 100, and
// no win pays less than 60 before the streak bonus.
constexpr Int leastCoins = 60, coinsForAnEqual = 100;
constexpr Int scorePerWin = 10, scorePerLoss = 2;
constexpr std::size_t recordsKept = 20;
constexpr Int rankLength = 30;
// Store rows that sell a service, an extra fight or a refresh, and so go through buyService.
constexpr Int fightRow = 2520001, refreshRow = 2520002;
constexpr Int campTaken = -2091;

Value& state(Call& call) {
    return call.hidden.edit("munition");
}

// The closing hour itself is already outside, since only the local hour is compared.
void requireOpen(const Call& call) {
    const int hour = Time::local(call.now).hour;
    call.require(hour >= START_TIME::MUNITION && hour < ENDED_TIME::MUNITION, ErrorCode::ACTIVITY_NOT_REACH_TIME);
}

void requireCamp(const Call& call) {
    call.require(call.player["munitionCamp"].toInt() != 0, conditionNotMet);
}

// Writes the four counters back as integers before returning them, so a new player's reply carries
// zeros instead of gaps. The result is returned by value; later fights do not show in it.
Value standing(Call& call) {
    Value& own = state(call).edit("info");
    for (const char* field : {"score", "streakCurr", "winTimes", "warTimes"}) own.set(field, own[field].toInt());
    return own;
}

/// Generated players of the other camps, about as strong as the player.
void offerOpponents(Call& call) {
    const Int near = Rivals::nearLevel(call.player["lv"].toInt());
    Value fighters = Value::map();
    // The start lies 4 below to 0 above the near index, shifted by the current second, so that
    // repeated refreshes vary. With near at 50 and a remainder of 3 the search begins at 49.
    Int index = std::max<Int>(0, near - 4 + static_cast<Int>(call.now / 1000 % 5));
    // The slot advances only when a rival is accepted, while the index moves on every pass and
    // wraps at the end of the pool. Rivals of the player's own camp are passed over.
    for (Int slot = 1; slot <= slots; ++index) {
        index %= Server::rivalCount;
        if (Rivals::identity(index)["camp"] == call.player["munitionCamp"]) continue;
        fighters.set(slot++, {{"rival", index}, {"isFighted", 0}});
    }
    // The whole set is replaced, so the isFighted marks of the previous opponents go with it.
    state(call).set("fighters", fighters);
}

// Copies only the fields to be shown; the stored rival index stays on the server.
Value fightersForReply(Call& call) {
    Value shown = Value::map();
    for (const auto& [slot, fighter] : state(call)["fighters"].entries()) {
        const Value& rival = call.server.rival(fighter["rival"].toInt());
        Value brief;
        for (const char* field : {"uid", "name", "lv", "image", "frame", "force"}) brief.set(field, rival[field]);
        shown.set(slot.toText(), brief.set("isFighted", fighter["isFighted"]));
    }
    return shown;
}

void replyInfo(Call& call) {
    call.reply.merge({{"munitionFighters", fightersForReply(call)},
                      {"munitionInfo", standing(call)},
                      {"munitionFightTimes", call.player["munitionFightTimes"]},
                      {"munitionRefreshTimes", call.player["munitionRefreshTimes"]},
                      {"munitionCoin", call.player["munitionCoin"]}});
}

/// The player's place among the generated players of the camp by this week's score, from 1; 0 without a fight.
Value rankOf(Call& call, Int camp, Int* ownRank) {
    Value list = Value::list();
    // Starts as true when the player must not be inserted: a foreign camp, or no score yet this
    // week. ownRank is written only on insertion, so callers set it to 0 beforehand.
    bool placed = call.player["munitionCamp"].toInt() != camp || standing(call)["score"].toInt() == 0;
    const Int ownScore = standing(call)["score"].toInt();
    Int index = 0;
    for (Int shown = 0; shown < rankLength && index < Server::rivalCount; ++index) {
        const Value identity = Rivals::identity(index);
        if (identity["camp"].toInt() != camp) continue;
        // Each place lowers the score by 60 and the index by at most 6, so the list always
        // descends. The first place holds 1994 to 2000 points, the thirtieth 254 to 260.
        const Int score = 2000 - 60 * shown - index % 7;
        if (!placed && ownScore >= score) {
            list.push({{"uid", call.player["uid"]},
                       {"name", call.player["name"]},
                       {"image", call.player["image"]},
                       {"lv", call.player["lv"]},
                       {"score", ownScore},
                       {"force", call.player["force"]},
                       {"streakCurr", standing(call)["streakCurr"]}});
            placed = true;
            // shown counts the rows listed before this one, so after two rivals the player gets
            // place 3.
            if (ownRank) *ownRank = ++shown;
            continue;
        }
        const Value& rival = call.server.rival(index);
        list.push({{"uid", identity["uid"]},
                   {"name", identity["name"]},
                   {"image", identity["image"]},
                   {"lv", identity["lv"]},
                   {"score", score},
                   {"force", rival["force"]},
                   {"streakCurr", index % 6}});
        ++shown;
    }
    return list;
}

/// A purchase of a row that buys a service rather than goods: its price and count, without the goods.
void buyService(Call& call, Row row, Int times) {
    // The sale also hands over the row's goods, so the same amount, buyNum * times, is spent again
    // and addItems is dropped from the reply.
    sellStoreRow(call, row, times);
    spend(call, Goods{row["goodCode"].toInt(), row["goodType"].toInt(), row["buyNum"].toInt() * times});
    call.reply.erase("addItems");
}

// ---- Handlers

void chooseCamp(Call& call) {
    const Int camp = call["camp"].toInt();
    call.require(camp >= 1 && camp <= std::ssize(MunitionState::CAMPLTBL));
    call.require(call.player["munitionCamp"].toInt() == 0, campTaken);
    call.player.set("munitionCamp", camp);
    // Must follow the setting of the camp, which decides who counts as an opponent.
    offerOpponents(call);
    call.reply.set("munitionCamp", camp);
}

void getInfo(Call& call) {
    requireOpen(call);
    requireCamp(call);
    // The daily reset removes the opponents, so the first visit of a day draws new ones.
    if (state(call)["fighters"].empty()) offerOpponents(call);
    replyInfo(call);
    Int own = 0;
    rankOf(call, call.player["munitionCamp"].toInt(), &own);
    call.reply.set("myRank", own);
}

void refresh(Call& call) {
    requireOpen(call);
    requireCamp(call);
    // Free refreshes are used up first; after that each one is bought, and the price is taken
    // before new opponents are drawn.
    if (call.player["munitionRefreshTimes"].toInt() > 0)
        call.player.add("munitionRefreshTimes", -1);
    else
        buyService(call, SQL::getStore(refreshRow), 1);
    offerOpponents(call);
    replyInfo(call);
}

void fight(Call& call) {
    requireOpen(call);
    requireCamp(call);
    const Int slot = call["index"].toInt();
    Value& fighter = state(call).edit("fighters").edit(slot);
    call.require(fighter.has("rival"));
    call.require(fighter["isFighted"].toInt() == 0, alreadyClaimed);
    // add returns the new count, so going from 1 to 0 is the last attempt allowed and 0 to -1 is
    // refused.
    call.require(call.player.add("munitionFightTimes", -1) >= 0, noAttemptsLeft);

    const Value& rival = call.server.rival(fighter["rival"].toInt());
    const battle::Report report = Fights::resolve(call, Fights::between(call.player, rival));
    const bool isWon = report.result == 1;
    Value& info = state(call).edit("info");
    info.add("warTimes", 1);
    Int reward = 0;
    if (isWon) {
        // The bonus uses the streak including this win.
        const Int streak = info.add("streakCurr", 1);
        info.add("winTimes", 1);
        // The player's force is raised to at least 1 to avoid a division by zero.
        const double ratio =
            static_cast<double>(rival["force"].toInt()) / std::max<Int>(1, call.player["force"].toInt());
        // A rival of 15000 force against 10000 gives 150 coins; one of 5000 gives 50, which is
        // raised to 60. The streak bonus is added after that minimum.
        reward = std::max(leastCoins, static_cast<Int>(std::floor(coinsForAnEqual * ratio))) +
                 MunitionController::getStreakBonus(streak);
        give(call, {ATTR_CODE::MUNITION_COIN, TOOL_TYPE::ATTR, reward});
    } else {
        info.set("streakCurr", 0);
    }
    info.add("score", isWon ? scorePerWin : scorePerLoss);
    // Won or lost, the slot is closed, and the check above refuses it until new opponents are
    // drawn.
    fighter.set("isFighted", isWon ? MunitionFighter::WON : MunitionFighter::LOST);
    call.happened(Event::supplyWarFight);

    const Value process = report.toValue();
    // Each record keeps its own copy of the rival's details and the streak after the fight; its
    // code refers to the stored playback. The list is then cut back to recordsKept.
    Value& records = state(call).edit("records");
    records.push(
        {{"isWin", isWon ? 1 : 0},
         {"time", call.now},
         {"userInfo", {{"uid", rival["uid"]}, {"name", rival["name"]}, {"image", rival["image"]}, {"lv", rival["lv"]}}},
         {"streak", info["streakCurr"]},
         {"code", keepPlayback(call, process)}});
    while (records.size() > recordsKept) records.erase(1);
    replyInfo(call);
    call.reply.merge({{"process", process}, {"reward", reward}});
}

void storeBuy(Call& call) {
    const Row row = SQL::getStore(call["code"]);
    call.require(row["storeType"] == STORE_TYPE::JXSD);
    // Only the row for extra fights is handled here; the other rows of this store are ordinary
    // goods.
    if (row.id() != fightRow) return void(sellFromStore(call, STORE_TYPE::JXSD));
    requireCamp(call);
    // num counts goods, not purchases: 6 with a buyNum of 3 means 2 purchases. Anything below one
    // purchase, including 0, counts as one.
    const Int times = std::max<Int>(1, call["num"].toInt() / std::max<Int>(1, row["buyNum"].toInt()));
    buyService(call, row, times);
    call.player.add("munitionFightTimes", times);
}

// Rewards depend on the day's wins or the day's fights, according to the row's type. startDay
// clears these counters and the list of claimed rewards together, so each reward can be earned
// again the next day.
void getReward(Call& call) {
    const Row row = SQL::getMunitionWinningReward(call["id"]);
    call.require(bool(row));
    const Value info = standing(call);
    const Int progress =
        row["type"].toInt() == CountReward::FOR_WINS ? info["winTimes"].toInt() : info["warTimes"].toInt();
    call.require(progress >= row["num"].toInt(), conditionNotMet);
    call.require(!call.player["munitionRewardList"].has(row.id()), alreadyClaimed);
    call.player.edit("munitionRewardList").set(row.id(), 1);
    grant(call, row["reward"]);
    call.reply.set("munitionRewardList", call.player["munitionRewardList"]);
}

void getRank(Call& call) {
    const Int camp = call["camp"].toInt();
    call.require(camp >= 1 && camp <= std::ssize(MunitionState::CAMPLTBL));
    Int own = 0;
    call.reply.set("rankList", rankOf(call, camp, &own));
    // For another camp's list no place is sent, as the player cannot stand in it.
    if (camp == call.player["munitionCamp"].toInt()) call.reply.set("myRank", own);
}

void getReport(Call& call) {
    call.reply.set("munitionReport", state(call)["records"].orElse(Value::list()));
}

/// The ranking's week ends on Sunday at 22:00, local time; scores and streaks start again after it.
Int weekStartOf(Int now) {
    // Weekday 0 is Sunday. On a Wednesday the start is three days back at 22:00; on a Sunday at
    // 21:00 the computed moment is still ahead, so it moves back 7 days. At 22:00 exactly the new
    // week has begun.
    const DateTime reset = MunitionState::RESET_TIME;
    const Int day = Time::startOfDay(now);
    Int start = day - Time::local(now).weekday * Time::msPerDay + reset.hour * Time::msPerHour;
    if (start > now) start -= 7 * Time::msPerDay;
    return start;
}

// Runs before requests and compares the stored week with the current one, so a player away for
// several weeks is reset once on return. Win and fight counts are left to startDay.
void catchUpWeek(Call& call) {
    if (call.player["munitionCamp"].toInt() == 0) return;
    Value& own = state(call);
    const Int week = weekStartOf(call.now);
    if (own["week"].toInt() == week) return;
    own.set("week", week);
    own.edit("info").merge({{"score", 0}, {"streakCurr", 0}});
}

void create(Call& call) {
    call.player.merge({{"munitionCamp", 0}, {"munitionCoin", 0}});
}

// Takes the camp from the player's camp field; once it is not 0, chooseCamp refuses another
// choice.
void joinOwnNation(Call& call) {
    call.player.set("munitionCamp", call.player["camp"]);
}

// Score and streak are not touched here, because they run for the whole week. Unused attempts are
// overwritten, not carried over.
void startDay(Call& call) {
    call.player.merge({{"munitionFightTimes", dailyFights},
                       {"munitionRefreshTimes", dailyRefreshes},
                       {"munitionRewardList", Value::map()}});
    Value& own = state(call);
    own.erase("fighters");
    own.edit("info").merge({{"winTimes", 0}, {"warTimes", 0}});
}

const Feature feature{
    "Munition",
    {
        {"Munition_ChooseCamp", chooseCamp},
        {"Munition_GetInfo", getInfo},
        {"Munition_Refresh", refresh},
        {"Munition_Fight", fight},
        {"Munition_StoreBuy", storeBuy},
        {"Munition_GetReward", getReward},
        {"Munition_GetRank", getRank},
        {"Munition_GetReport", getReport},
    },
    {.create = create, .veteran = joinOwnNation, .rival = joinOwnNation, .newDay = startDay, .before = catchUpWeek}};

} // namespace
} // namespace sortie::sandbox
