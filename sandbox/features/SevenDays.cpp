#include "app/data/SevenActData.h"
#include "app/db/SQL.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Progress.h"

// The tasks of a role's first week.
namespace sortie::sandbox {
namespace {

using namespace Progress;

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

Int progressOf(const Call& call, Row task) {
    const Int target = task["condition1"].toInt();
    const Int detail = task["condition2"].toInt();
    switch (task["type"].toInt()) {
    case SevenActState::TYPE_SEVENDAY:
    case SevenActState::TYPE_HALFCOST:
    case logIn: return call.player["gameDays"].toInt() >= task["days"].toInt();
    case SevenActState::TYPE_SAME_DAY: return call.hidden["rechargeDays"].has(task["days"].toInt());
    case SevenActState::TYPE_ARENA_RANK: {
        const Int rank = call.player["topPosition"].toInt();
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
    if (call.player["gameDays"].toInt() > SevenActState::TASK_DAYS) return;
    for (const Row task : SQL::getSevenActReward()) {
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
    call.player.set("gameDays", std::max<Int>(daysSince, 0) + 1);
}

void noteRecharge(Call& call, std::string_view event, Int) {
    if (event == Event::recharge) call.hidden.edit("rechargeDays").set(call.player["gameDays"].toInt(), true);
}

/// Each half-price offer is there once for every player.
void listOffers(Call& call) {
    for (const Row offer : SQL::getSevenActReward().getArrDataByField("type", SevenActState::TYPE_HALFCOST))
        call.reply.edit("leftGiftNums")
            .set(offer.id(), call.player["sevenActs"][offer.id()] == TaskState::claimed ? 0 : 1);
}

void report(Call& call, const Value& before) {
    measureAll(call);
    reportChanges(call, before, "sevenActs", "updateSevenActs");
}

const Feature feature{"SevenDays",
                      {{"SevenAct_GetInfo", listOffers}},
                      {.order = hookOrder,
                       .create = create,
                       .newDay = countDays,
                       .login = measureAll,
                       .after = report,
                       .happened = noteRecharge}};

} // namespace
} // namespace sortie::sandbox
