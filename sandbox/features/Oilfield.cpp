/*
 * Runs the tower on two floor numbers: `currentFloor` is the next floor to fight, and `topFloor`
 * lies one above the highest floor cleared. A win raises the first and, at a new height, the
 * second, while a reset sends only the first back to the start. A sweep goes over the cleared
 * floors between them and lives in a start and an end time: it runs until the end passes and then
 * waits to be claimed. Until the claim, fights, resets and new sweeps are refused.
 */
#include "app/controller/OilfieldRules.h"
#include "app/data/Codes.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Pushes.h"

#include <algorithm>
#include <ranges>

// The oilfield tower: the climb, its daily resets, the idle sweep over cleared floors and the ranking by best height.
namespace sortie::sandbox {
namespace {

// The veteran stands below its best height, so that it can fight, reset and start an idle sweep.
constexpr Int veteranFloor = 23;
// Floors up to 40 count as cleared, so a sweep from 23 has 18 floors to pass.
constexpr Int veteranTopFloor = 41;
constexpr Int firstFloor = 1;
constexpr Int freeResetsPerDay = 1;
constexpr Int rankedRivals = 50;
/// The unlock row of the quick finish: a level, or else a VIP level.
constexpr Int quickFinishUnlock = 72;

Int floorCount() {
    return SQL::getOilField().count();
}

/// The tech points that a floor pays.
Goods rewardOf(Int floor) {
    const Row row = SQL::getOilField(floor);
    return {ATTR_CODE::SKILL_POINT, TOOL_TYPE::ATTR, row["num"].toInt()};
}

bool hasSweep(const Call& call) {
    return call.player["towerGuajiStartTime"].toInt() != 0;
}

void reportSweep(Call& call) {
    for (const char* field : {"towerGuajiStartTime", "towerGuajiEndedTime", "currentFloor"})
        call.reply.set(field, call.player[field]);
}

Int sweepSeconds(const Call& call) {
    Int seconds = 0;
    // `topFloor` itself is left out because it has not been cleared. When both floors are equal
    // the sum is 0, which startSweep refuses.
    for (Int floor = call.player["currentFloor"].toInt(); floor < call.player["topFloor"].toInt(); ++floor)
        seconds += SQL::getOilField(floor)["gjTime"].toInt();
    return seconds;
}

// ---- The climb

void fight(Call& call) {
    const Int floor = call.player["currentFloor"].toInt();
    // After the last floor is won `currentFloor` is one past the table, so the count check ends
    // the climb. A win sent twice is refused the second time, as its floor is no longer the
    // current one.
    call.require(call["code"].toInt() == floor && floor <= floorCount() && !hasSweep(call));
    const Int result = call["isWin"].toInt();
    call.require(result == WarState::FIGHT_RESULT_WIN || result == WarState::FIGHT_RESULT_LOSE);
    const bool won = result == WarState::FIGHT_RESULT_WIN;
    if (won) {
        const Goods reward = rewardOf(floor);
        give(call, reward);
        call.player.set("currentFloor", floor + 1);
        // Every tenth floor cleared for the first time is news for the server.
        constexpr Int announcedEvery = 10;
        // This must run before `topFloor` is raised below. Winning floor 40 with a top of 40 gives
        // 41 > 40 and is announced; on a later climb the top is 41 and nothing is sent.
        if (floor + 1 > call.player["topFloor"].toInt() && floor % announcedEvery == 0)
            Pushes::marquee(call, Pushes::Marquee::towerFloor, call.account.uid,
                            Value::list({call.player["name"], floor}));
        call.player.set("topFloor", std::max(call.player["topFloor"].toInt(), floor + 1));
        call.reply.set("addNum", reward.num);
    }
    call.happened(Event::towerFight);
    call.reply.merge({{"fightWin", won ? 1 : 0},
                      {"currentFloor", call.player["currentFloor"]},
                      {"topFloor", call.player["topFloor"]}});
}

void reset(Call& call) {
    call.require(call.player["currentFloor"].toInt() != firstFloor && !hasSweep(call), conditionNotMet);
    // The count is compared after the subtraction: 1 becomes 0 and passes, 0 becomes -1 and is
    // refused.
    call.require(call.player.add("freeTowerResetTimes", -1) >= 0, noAttemptsLeft);
    call.player.set("currentFloor", firstFloor);
    call.reply.merge({{"freeTowerResetTimes", call.player["freeTowerResetTimes"]}, {"currentFloor", firstFloor}});
}

void buyReset(Call& call) {
    const Row vip = SQL::getVip(call.player["vipLv"]);
    const Int bought = call.player["buyTowerResetTimes"].toInt();
    const std::vector<Int> prices = Strings::splitInts(vip["oilFieldReset"].toText(), "|");
    // Prices are picked by the number already bought: with a list of 20|40, the second purchase
    // costs 40 and a third is refused even if the VIP level allows more, since the index would run
    // past the list.
    call.require(bought < vip["buyTowerResetTimes"].toInt() && bought < std::ssize(prices), noPurchasesLeft);
    spendCurrency(call, ATTR_CODE::DIAMOND, prices[bought]);
    call.player.add("buyTowerResetTimes", 1);
    call.player.add("freeTowerResetTimes", 1);
    call.reply.merge({{"freeTowerResetTimes", call.player["freeTowerResetTimes"]},
                      {"buyTowerResetTimes", call.player["buyTowerResetTimes"]}});
}

// ---- The idle sweep, which passes its floors one after the other on the server clock

void startSweep(Call& call) {
    call.require(!hasSweep(call), conditionNotMet);
    const Int seconds = sweepSeconds(call);
    call.require(seconds > 0, conditionNotMet);
    call.player.merge(
        {{"towerGuajiStartTime", call.now}, {"towerGuajiEndedTime", call.now + seconds * Time::msPerSecond}});
    reportSweep(call);
}

void requireRunning(const Call& call) {
    // At the exact end time the sweep no longer counts as running and claimSweep accepts it, so
    // the two states do not overlap.
    call.require(hasSweep(call) && call.player["towerGuajiEndedTime"].toInt() > call.now, conditionNotMet);
}

/// Stopping keeps what has been passed: the sweep ends now.
void stopSweep(Call& call) {
    requireRunning(call);
    call.player.set("towerGuajiEndedTime", call.now);
    reportSweep(call);
}

/// Finishing at once moves the start back, so that the span still covers every floor and the end has passed.
void finishSweep(Call& call) {
    requireRunning(call);
    const Row gate = SQL::getUnlock(quickFinishUnlock);
    call.require(call.player["lv"].toInt() >= gate["lv"].toInt() ||
                     call.player["vipLv"].toInt() >= gate["vipLv"].toInt(),
                 vipTooLow);
    // A claim pays by the length of the span. For a sweep of 600 seconds finished after 100, the
    // start moves to 600 seconds ago, where the old start would leave a span of 100.
    call.player.merge({{"towerGuajiStartTime", call.now - sweepSeconds(call) * Time::msPerSecond},
                       {"towerGuajiEndedTime", call.now}});
    reportSweep(call);
}

void claimSweep(Call& call) {
    call.require(hasSweep(call) && call.player["towerGuajiEndedTime"].toInt() <= call.now, conditionNotMet);
    const Int from = call.player["currentFloor"].toInt(), top = call.player["topFloor"].toInt();
    const Int span = call.player["towerGuajiEndedTime"].toInt() - call.player["towerGuajiStartTime"].toInt();
    const Int reached = OilfieldRules::sweepReach(from, top, span);
    // The floor reached is not paid: from 23 to 30 pays 23 to 29, and the next fight is at 30.
    for (Int floor = from; floor < reached; ++floor) grant(call, rewardOf(floor));
    call.player.merge({{"currentFloor", reached}, {"towerGuajiStartTime", 0}, {"towerGuajiEndedTime", 0}});
    reportSweep(call);
}

// ---- The ranking

Value rankEntry(const Value& player) {
    Value entry = Value::map();
    for (const char* field : {"uid", "name", "image", "frame", "lv", "vipLv", "milRank", "topFloor"})
        entry.set(fmt::format("player.{}", field), player[field]);
    return entry;
}

void rank(Call& call) {
    std::vector<const Value*> players{&call.player};
    for (Int index = 0; index < rankedRivals; ++index) players.push_back(&call.server.rival(index));
    // The player is first in the list and the sort is stable, so a tie with a rival goes to the
    // player.
    std::ranges::stable_sort(players, std::greater{},
                             [](const Value* player) { return (*player)["topFloor"].toInt(); });
    // There are 51 entries for 50 ranks. Whoever comes last is cut, and if that is the player, the
    // search by address finds nothing and `myRank` is 0.
    players.resize(rankedRivals);
    const auto own = std::ranges::find(players, &call.player);
    Value list = Value::list();
    for (const Value* player : players) list.push(rankEntry(*player));
    call.reply.merge({{"myRank", own == players.end() ? 0 : own - players.begin() + 1}, {"rankList", list}});
}

// ---- The role

void resetDailyCounts(Call& call) {
    // Bought resets are added to the free count, so those left over at the day's end are lost
    // here.
    call.player.merge({{"freeTowerResetTimes", freeResetsPerDay}, {"buyTowerResetTimes", 0}});
}

void create(Call& call) {
    call.player.merge({{"currentFloor", firstFloor},
                       {"topFloor", firstFloor},
                       {"towerGuajiStartTime", 0},
                       {"towerGuajiEndedTime", 0},
                       {"guideOilFieldWin", 0}});
    resetDailyCounts(call);
}

void makeVeteran(Call& call) {
    call.player.merge({{"currentFloor", veteranFloor}, {"topFloor", veteranTopFloor}, {"guideOilFieldWin", 1}});
}

void makeRival(Call& call) {
    // Whole division: level 61 gives 1 + 30 = 31.
    call.player.set("topFloor", 1 + call.player["lv"].toInt() / 2);
}

const Feature feature{"Oilfield",
                      {{"OilField_FightBegin", fight},
                       {"OilField_FightReset", reset},
                       {"OilField_BuyResetTimes", buyReset},
                       {"OilField_GuajiStart", startSweep},
                       {"OilField_GuajiStop", stopSweep},
                       {"OilField_GuajiFinish", finishSweep},
                       {"OilField_GuajiGetReward", claimSweep},
                       {"OilField_Rank", rank}},
                      {.create = create, .veteran = makeVeteran, .rival = makeRival, .newDay = resetDailyCounts}};

} // namespace
} // namespace sortie::sandbox
