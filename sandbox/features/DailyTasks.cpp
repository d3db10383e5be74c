/*
 * Deals each player a set of tasks for the day, counts game events towards them and hands out
 * rewards for finished tasks and for the points they bring. The new-day hook fills the player's
 * maps, the event hook advances them, and the two requests claim from them. After a call, a last
 * hook reports the changed tasks to the client. Each step finds its table rows by the level stored
 * when the tasks were dealt.
 */
#include "app/controller/DailyTaskController.h"
#include "app/data/DailyTaskData.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Progress.h"

// The daily tasks and the boxes that their points open.
namespace sortie::sandbox {
namespace {

// Ties an event to the kind of task it advances. An event that is not listed here leaves the daily
// tasks alone.
constexpr std::pair<std::string_view, DailyMissionKind> countedEvents[] = {
    {Event::campaignWin, DAILY_MISSION_INSTANCE},
    {Event::eliteWin, DAILY_MISSION_DUNGEON},
    {Event::resourceWarFight, DAILY_MISSION_ACTIVITY},
    {Event::normalDraw, DAILY_MISSION_INSTANCE_DRAW},
    {Event::advancedDraw, DAILY_MISSION_DIAMOND_DRAW},
    {Event::equipStrengthen, DAILY_MISSION_EQUIP_STRENGTH},
    {Event::equipReform, DAILY_MISSION_EQUIP_TRANSFORM},
    {Event::partStrengthen, DAILY_MISSION_COMPONENT_STRENGTH},
    {Event::arenaFight, DAILY_MISSION_ARENA},
    {Event::planeTraining, DAILY_MISSION_PLANE_XILIAN},
    {Event::worldBossFight, DAILY_MISSION_WORLD_BOSS},
    {Event::towerFight, DAILY_MISSION_WORLD_TOWER},
    {Event::raid, DAILY_MISSION_ROB},
    {Event::buyOil, DAILY_MISSION_BUY_OIL},
    {Event::buyEnergy, DAILY_MISSION_BUY_DIEBAO},
    {Event::friendGift, DAILY_MISSION_FRIEND_HELP},
    {Event::besiegeFight, DAILY_MISSION_BESIEGEENEMY},
    {Event::basePatrol, DAILY_MISSION_MILITARY_BASE},
    {Event::expeditionRoll, DAILY_MISSION_EXPEDITION},
    {Event::spyStage, DAILY_MISSION_SPYACTION},
    {Event::supplyWarFight, DAILY_MISSION_MUNITION},
    {Event::resourcePointTaken, DAILY_MISSION_RESOURCE_POINT},
};

// Without a match the row is empty and tests false, which claimBox uses to refuse an unknown
// score.
Row firstWith(const Rows& rows, std::string_view column, Int value) {
    for (const Row row : rows) {
        if (row[column] == value) return row;
    }
    return {};
}

// Reads curLv, the level at dealing time, and not lv: a player dealt tasks at level 20 who reaches
// 21 keeps the tasks of level 20 until the next day.
Rows todaysTasks(const Call& call) {
    return DailyTaskController::getDailyMissionsByCurLv(call.player["curLv"].toInt());
}

Rows todaysBoxes(const Call& call) {
    return DailyTaskController::getDailyMissionGiftByCurLv(call.player["curLv"].toInt());
}

void dealTasks(Call& call) {
    // The level must be stored before the loops below, since they choose their rows by it. Tasks
    // are keyed by type and boxes by the score they need.
    call.player.merge({{"curLv", call.player["lv"]},
                       {"dailyMissionScore", 0},
                       {"dailyMissions", Value::map()},
                       {"dailyMissionGift", Value::map()}});
    for (const Row task : todaysTasks(call)) call.player.edit("dailyMissions").set(task["type"].toInt(), 0);
    for (const Row box : todaysBoxes(call)) call.player.edit("dailyMissionGift").set(box["score"].toInt(), 0);
}

void count(Call& call, std::string_view event, Int amount) {
    for (const auto& [counted, kind] : countedEvents) {
        // Kinds that were not dealt today are skipped, so an event cannot add a task to the map.
        if (counted != event || !call.player["dailyMissions"].has(kind)) continue;
        const Row task = firstWith(todaysTasks(call), "type", kind);
        Progress::advance(call.player.edit("dailyMissions"), kind, amount, task["complete"].toInt());
    }
}

void claimTask(Call& call) {
    const Int kind = call["taskCode"].toInt();
    Progress::claim(call, call.player.edit("dailyMissions"), kind);
    // The screen marks the task claimed itself and lets the points bar rise; a report of the state would redraw
    // the bar at once, under the rewards.
    call.notes.set("claimedTask", kind);
    const Row task = firstWith(todaysTasks(call), "type", kind);
    grant(call, Goods::fromSlots(task.toValue()));
    // The reply gets the new total: 40 points and a task worth 10 give 50.
    call.reply.set("dailyTaskScore", call.player.add("dailyMissionScore", task["score"].toInt()));
}

void claimBox(Call& call) {
    const Int score = call["score"].toInt();
    const Row box = firstWith(todaysBoxes(call), "score", score);
    // Points are compared and not spent, so 60 points open both a box at 20 and one at 50.
    call.require(box && call.player["dailyMissionScore"].toInt() >= score, conditionNotMet);
    // The box's entry counts its claims: the first makes it 1 and passes, a second makes it 2 and
    // is refused.
    call.require(call.player.edit("dailyMissionGift").add(score, 1) == 1, alreadyClaimed);
    // The gain factor applies to the boxes only; claimTask grants its reward without one.
    grant(call, Goods::fromSlots(box.toValue()), gainFactor(call, TYPE_DOUBLE_GAIN::DAILYMISSION_SCOREREWARD));
    call.reply.set("dailyMissionGift", call.player["dailyMissionGift"]);
}

void report(Call& call, const Value& before) {
    Progress::reportChanges(call, before, "dailyMissions", "updateDailyMissions");
    // Only claimTask leaves this note, so after other calls the update goes out whole.
    const Value& claimed = call.notes["claimedTask"];
    if (!claimed || !call.reply.has("updateDailyMissions")) return;
    Value& update = call.reply.edit("updateDailyMissions");
    // Takes out just the claimed kind, so that other tasks which moved in the same call are still
    // reported. If nothing else is left, the whole entry goes.
    update.erase(claimed.toText());
    if (update.empty()) call.reply.erase("updateDailyMissions");
}

const Feature feature{"DailyTasks",
                      {{"DailyTask_FinishOneTask", claimTask}, {"DailyTask_GetGift", claimBox}},
                      {.order = Progress::hookOrder, .newDay = dealTasks, .after = report, .happened = count}};

} // namespace
} // namespace sortie::sandbox
