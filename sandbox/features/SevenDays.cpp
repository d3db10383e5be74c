/*
 * Measures each task's progress from the player's record and event totals, and pays out tasks,
 * offers, the prize and boxes. Task states live in sevenActs under the task's id, and measureAll
 * refreshes them at login and after a request, before the changes are reported. Claiming goes
 * through openTask, which checks the day, and then splits by the task's type. Ordinary tasks are
 * also noted in completedSevenActs, whose size opens the boxes. The day count, gameDays, decides
 * what is open throughout.
 */
#include "app/data/SevenActData.h"
#include "app/db/SQL.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Progress.h"

// The tasks of a role's first week, their half-price offers, the grand prize and the four boxes.
namespace sortie::sandbox {
namespace {

using namespace Progress;

constexpr Int eventOver = -2040, notReadyToClaim = -2031, soldOut = -2035;

// These values are matched against the type column of the task rows, in one switch with the
// SevenActState types, so none may repeat a value used there.
enum TaskType : Int {
    logIn = 12,
    playerLevel = 13,
    campaignStage = 21,
    eliteStage = 22,
    equipmentLevel = 31,
    equipmentReform = 32,
    partLevel = 33,
    planeLevel = 51,
    planeReform = 52,
    towerFloor = 61,
    raids = 71,
    marketRefreshes = 81,
    power = 91,
    advancedDraws = 101,
    stars = 111,
    trainings = 121,
};

// Gives the amount that stateFor compares with condition1. Yes-or-no conditions give 1 or 0, and
// an unknown type gives 0, so it makes no progress.
Int progressOf(const Call& call, Row task) {
    const Int target = task["condition1"].toInt();
    const Int detail = task["condition2"].toInt();
    switch (task["type"].toInt()) {
    case SevenActState::TYPE_SEVENDAY:
    case SevenActState::TYPE_HALFCOST:
    case logIn: return call.player["gameDays"].toInt() >= task["days"].toInt();
    // Looks for a recharge made on the task's own day: one on day 3 meets the task of day 3 and no
    // other.
    case SevenActState::TYPE_SAME_DAY: return call.hidden["rechargeDays"].has(task["days"].toInt());
    case SevenActState::TYPE_ARENA_RANK: {
        const Int rank = call.player["topPosition"].toInt();
        // A lower rank is better, so the rank itself can't be compared with the target. With a
        // target of 100, rank 37 gives the full 100, while rank 150 or 0, no rank, gives 0.
        return rank > 0 && rank <= target ? target : 0;
    }
    case playerLevel: return call.player["lv"].toInt();
    case campaignStage: return hasPassedStage(call, detail);
    case eliteStage: return hasPassedElite(call, detail);
    case equipmentLevel: return equipmentWith(call, "lv", detail);
    case equipmentReform: return equipmentWith(call, "transformLv", detail);
    case partLevel: return partsWith(call, "lv", detail);
    case planeLevel: return planesWith(call, "lv", detail);
    case planeReform: return planesWith(call, "reformLv", detail);
    case towerFloor: return towerFloorsCleared(call);
    case raids: return total(call, Event::raid);
    case marketRefreshes: return total(call, Event::mysteryRefresh);
    case power: return call.player["force"].toInt();
    case advancedDraws: return total(call, Event::advancedDraw);
    case stars: return campaignStars(call);
    case trainings: return total(call, Event::planeTraining);
    default: return 0;
    }
}

void measureAll(Call& call) {
    // After the last task day the states stay as they were last measured; what can still be
    // claimed then is decided by LIMIT_DAY in openTask.
    if (call.player["gameDays"].toInt() > SevenActState::TASK_DAYS) return;
    for (const Row task : SQL::getSevenActReward()) {
        // A negative state is left alone, because measuring it again would overwrite it with plain
        // progress.
        if (task["page"] == SevenActState::PAGE_PREVIEW || call.player["sevenActs"][task.id()].toInt() < 0) continue;
        call.player.edit("sevenActs").set(task.id(), stateFor(progressOf(call, task), task["condition1"].toInt()));
    }
}

void create(Call& call) {
    for (const char* field : {"sevenActs", "completedSevenActs", "sevenActsBoxGift"})
        call.player.set(field, Value::map());
    call.player.set("planeGetIndex", 0);
}

void countDays(Call& call) {
    const Int daysSince = Time::dayNumber(call.now) - Time::dayNumber(call.player["firstLoadTime"].toInt());
    // The day of the first load is day 1, and two days later is day 3. The lower bound keeps the
    // count at 1 if the clock stands before the first load.
    call.player.set("gameDays", std::max<Int>(daysSince, 0) + 1);
}

void noteRecharge(Call& call, std::string_view event, Int) {
    // Stored by day number, so several recharges on one day leave a single mark.
    if (event == Event::recharge) call.hidden.edit("rechargeDays").set(call.player["gameDays"].toInt(), true);
}

/// Each half-price offer is there once for every player.
void listOffers(Call& call) {
    for (const Row offer : SQL::getSevenActReward().getArrDataByField("type", SevenActState::TYPE_HALFCOST))
        call.reply.edit("leftGiftNums")
            .set(offer.id(), call.player["sevenActs"][offer.id()] == TaskState::claimed ? 0 : 1);
}

// The gate for every claim by code: the row must exist and not be a preview, the event must still
// be open, and the task's day must have come.
Row openTask(const Call& call) {
    const Row task = SQL::getSevenActReward(call["code"].toInt());
    call.require(task && task["page"] != SevenActState::PAGE_PREVIEW);
    const Int day = call.player["gameDays"].toInt();
    call.require(day <= SevenActState::LIMIT_DAY, eventOver);
    call.require(task["days"].toInt() <= day, notReadyToClaim);
    return task;
}

void buyOffer(Call& call, Row offer) {
    // An offer has no progress to check, since openTask has already made sure of its day; the
    // claimed state alone limits it to one purchase.
    call.require(call.player["sevenActs"][offer.id()] != TaskState::claimed, soldOut);
    spend(call, offer["cost"]);
    call.player.edit("sevenActs").set(offer.id(), TaskState::claimed);
    grant(call, offer["rewards"]);
}

/// The prize is a gift of planes, of which the player takes the one at `index`.
void takePrize(Call& call, Row prize) {
    claim(call, call.player.edit("sevenActs"), prize.id());
    const std::vector<Goods> gifts = Goods::parseList(prize["rewards"]);
    call.require(!gifts.empty());
    // The first reward is a gift bag, and its selectedDrops are the planes to choose from.
    const std::vector<Goods> planes = Goods::parseList(SQL::getGiftBag(gifts.front().code)["selectedDrops"]);
    const Int index = call["index"].toInt();
    call.require(index >= 0 && index < std::ssize(planes));
    grant(call, planes[index]);
    // The request's index counts from 0 but is stored from 1, so that the 0 set by create means no
    // plane taken yet.
    call.player.set("planeGetIndex", index + 1);
    call.reply.set("planeGetIndex", index + 1);
}

/// Every task claimed counts towards the boxes; offers and the prize don't.
void claimTask(Call& call) {
    const Row task = openTask(call);
    switch (task["type"].toInt()) {
    case SevenActState::TYPE_HALFCOST: buyOffer(call, task); break;
    case SevenActState::TYPE_SEVENDAY: takePrize(call, task); break;
    default:
        claim(call, call.player.edit("sevenActs"), task.id());
        grant(call, task["rewards"]);
        call.player.edit("completedSevenActs").set(task.id(), 1);
    }
    call.reply.set("completedSevenActs", call.player["completedSevenActs"]);
    listOffers(call);
}

void claimBox(Call& call) {
    const Row box = SQL::getSevenActBoxReward(call["index"].toInt());
    call.require(bool(box));
    call.require(call.player["gameDays"].toInt() <= SevenActState::LIMIT_DAY, eventOver);
    // The entries are keyed by task id, so this counts different tasks.
    call.require(std::ssize(call.player["completedSevenActs"]) >= box["num"].toInt(), conditionNotMet);
    // The first claim raises the box's count to 1 and passes; a second would make it 2 and is
    // refused.
    call.require(call.player.edit("sevenActsBoxGift").add(box.id(), 1) == 1, alreadyClaimed);
    grant(call, box["rewards"]);
    call.reply.set("sevenActsBoxGift", call.player["sevenActsBoxGift"]);
}

void report(Call& call, const Value& before) {
    // Measuring comes first so that the comparison with the earlier state includes the progress
    // this request made.
    measureAll(call);
    reportChanges(call, before, "sevenActs", "updateSevenActs");
}

const Feature feature{
    "SevenDays",
    {{"SevenAct_GetInfo", listOffers}, {"SevenAct_Get", claimTask}, {"SevenAct_GetBoxGift", claimBox}},
    {.order = hookOrder,
     .create = create,
     .newDay = countDays,
     .login = measureAll,
     .after = report,
     .happened = noteRecharge}};

} // namespace
} // namespace sortie::sandbox
