/*
 * Turns the player's records into mission states, pays rewards and walks each chain of missions
 * forward. A state is always computed the same way: progressOf reads a figure for the mission's
 * subType, targetOf gives the figure needed, and stateFor combines the two. The missions map holds
 * the open mission of a chain, while completedMissions remembers the last one finished. Claiming
 * and the veteran setup both advance a chain through moveOn, so the two maps change together.
 */
#include "app/controller/TaskMainController.h"
#include "app/data/DailyTaskData.h"
#include "app/data/TaskMainData.h"
#include "app/db/SQL.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Progress.h"

// Main missions and achievements. Each is measured anew after every request, until it is complete.
namespace sortie::sandbox {
namespace {

using enum TaskMainState::SubType;
using namespace Progress;

// Picks the figure to compare with the target. The first value names what is counted, such as a
// stage or a grade, and the second is a threshold, such as the level that planes must have. A
// subType without a case yields 0.
Int progressOf(const Call& call, Row mission) {
    const Int first = mission["completeValue1"].toInt();
    const Int second = mission["completeValue2"].toInt();
    switch (mission["subType"].toInt()) {
    case ROLE_LEVEL: return call.player["lv"].toInt();
    case INSTANCE_STATE: return hasPassedStage(call, first);
    case DUNGEON_STATE: return hasPassedElite(call, first);
    // The grade comes from the row itself, so the three subtypes can share one branch.
    case PLANE_PURPLE_NUM:
    case PLANE_YELLOW_NUM:
    case PLANE_RED_NUM: return planesOfGrade(call, first);
    case PLANE_EQUIP_STRENGTH: return equipmentWith(call, "lv", second);
    case PLANE_EQUIP_TRANSFORM: return equipmentWith(call, "transformLv", second);
    case PLANE_COMPONENT_STRENGTH: return partsWith(call, "lv", second);
    case PLANE_COMPONENT_TRANSFORM: return partsWith(call, "transformLv", second);
    case PLANE_LEVEL: return planesWith(call, "lv", second);
    case PLANE_FORCE: return call.player["force"].toInt();
    case PLANE_RESEARCH: return planesWith(call, "researchLv", second);
    case WHITE_STAR: return campaignStars(call);
    case GOLD_STAR: return eliteStars(call);
    case OILFIELD: return towerFloorsCleared(call);
    case WORLDBOSS_MAXHEAT: return best(call, Event::worldBossDamage);
    case WORLDBOSS_HITNUM: return total(call, Event::worldBossFight);
    case PLANE_RAISESTAR: return planesWith(call, "star", second);
    case WIN_WAVE: return total(call, Event::campaignWin);
    case WIN_ARENA: return total(call, Event::arenaWin);
    case EQUIP_STRENGTH: return total(call, Event::equipStrengthen);
    case DODGE_PER_FIGHT: return best(call, Event::dodgesInFight);
    case CRIT_PER_FIGHT: return best(call, Event::critsInFight);
    case MYSSTORE_REFRESH: return total(call, Event::mysteryRefresh);
    case PLANE_REFORM: return planesWith(call, "reformLv", second);
    default: return 0;
    }
}

// Achievements on force or boss damage show their target in large units, while progress is counted
// in single points. A shown 5 therefore becomes 5 * LARGE_TARGET_UNIT here; without that the
// mission would complete far too early.
Int targetOf(Row mission) {
    const Int shown = TaskMainController::getMissionTarget(mission);
    const bool isLarge = mission["subType"] == PLANE_FORCE || mission["subType"] == WORLDBOSS_MAXHEAT;
    return isLarge && mission["type"] == DailyTaskState::TYPE_ACHIEVE ? shown * TaskMainState::LARGE_TARGET_UNIT
                                                                      : shown;
}

Int measure(const Call& call, Row mission) {
    return stateFor(progressOf(call, mission), targetOf(mission));
}

// States below 0 are left as they stand; the others are computed again from the current records.
void measureAll(Call& call) {
    for (const auto& [id, state] : readTaskStates(call.player["missions"])) {
        if (state >= 0) call.player.edit("missions").set(id, measure(call, SQL::getMission(id)));
    }
}

// Missions of a chain have consecutive ids, but the next id may already belong to another chain.
// Its lastCode must point back to this mission, otherwise an empty row marks the end.
Row nextOf(Row mission) {
    const Row next = SQL::getMission(mission.id() + 1);
    return next["lastCode"] == mission.id() ? next : Row();
}

/// Replaces a mission by the next of its chain, if there is one.
void moveOn(Call& call, Row mission) {
    // Integer division gives all ids of one block of CHAIN_SIZE the same key, so a later mission
    // overwrites the earlier one.
    call.player.edit("completedMissions").set(mission.id() / TaskMainState::CHAIN_SIZE, mission.id());
    call.player.edit("missions").erase(mission.id());
    if (const Row next = nextOf(mission)) call.player.edit("missions").set(next.id(), measure(call, next));
}

// The claim comes first, while the mission still has its entry; moveOn then erases that entry. The
// successor is measured at once and can be claimable in the same reply.
void claimMission(Call& call) {
    const Row mission = SQL::getMission(call["missionCode"]);
    claim(call, call.player.edit("missions"), mission.id());
    grant(call, Goods::fromSlots(mission.toValue()));
    moveOn(call, mission);
    call.reply.merge({{"missions", call.player["missions"]}, {"completedMissions", call.player["completedMissions"]}});
}

void create(Call& call) {
    call.player.merge({{"missions", Value::map()}, {"completedMissions", Value::map()}});
    for (const Row first : SQL::getMission().getArrDataByField("lastCode", 0))
        call.player.edit("missions").set(first.id(), 0);
}

/// Leaves at most one finished mission of each chain to claim.
void makeVeteran(Call& call) {
    // An empty row counts as not done, which stops the loop below at the end of a chain.
    const auto isDone = [&call](Row mission) { return mission && measure(call, mission) == TaskState::claimable; };
    for (const auto& [id, state] : readTaskStates(call.player["missions"])) {
        for (Row held = SQL::getMission(id); isDone(held) && isDone(nextOf(held)); held = nextOf(held))
            moveOn(call, held);
    }
}

// Measuring must precede the comparison with the earlier state, or changes made by this request
// would be missing from updateMissions.
void report(Call& call, const Value& before) {
    measureAll(call);
    reportChanges(call, before, "missions", "updateMissions");
}

const Feature feature{
    "Missions",
    {{"TaskMain_GetGift", claimMission}},
    {.order = hookOrder, .create = create, .veteran = makeVeteran, .login = measureAll, .after = report}};

} // namespace
} // namespace sortie::sandbox
