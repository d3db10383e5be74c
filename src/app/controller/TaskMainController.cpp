/*
 * Keeps the missions held in TaskMainData up to date from server data, and derives from them what
 * the main city and the mission texts show. The held map goes from mission id to one number, which
 * is either a progress count or a state such as claimable. Table rows supply the target, and
 * getMissionProgress joins the two for both the sorting and the description.
 */
#include "app/controller/TaskMainController.h"

#include "app/controller/SortController.h"
#include "app/data/DailyTaskData.h"
#include "app/data/PlayerData.h"
#include "app/data/TaskMainData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "engine/core/Log.h"

namespace sortie::TaskMainController {
namespace {

constexpr Int PROGRESS_TEXT = 111047;

Value cityOrderKeys(Row mission) {
    const auto goTo = TaskCodeHelp::initSkipFunc(mission["skipId"]);
    const Progress progress = getMissionProgress(mission.id()).value_or(Progress());
    // A stage mission has the target -1, and the test for a positive target gives it a ratio of 0
    // and also avoids a division by zero.
    return {{"isComplete", isClaimable(mission.id())},
            {"skipState", goTo && goTo->skipState},
            {"ratio", progress.target > 0 ? static_cast<double>(progress.current) / progress.target : 0},
            {"id", mission.id()}};
}

} // namespace

void updateMissions(const Value& states) {
    bool changed = false;
    for (const auto& [id, state] : readTaskStates(states)) {
        // Ids of one chain share the quotient by CHAIN_SIZE. If that were 100, mission 1203 would
        // replace 1202.
        const auto isOfChain = [chain = id / TaskMainState::CHAIN_SIZE](const auto& held) {
            return held.first / TaskMainState::CHAIN_SIZE == chain;
        };
        // A mission whose chain is not held is skipped, so this never adds a chain. Erasing comes
        // before storing, or the new entry would be erased with the old one.
        if (std::erase_if(TaskMainData.missions, isOfChain) == 0) continue;
        TaskMainData.missions[id] = state;
        changed = true;
    }
    if (changed) Global::UIPushNotice(Notice::UPDATE_MISSION_INFO);
}

void GetGiftCallback(const Value& result) {
    // The whole map is replaced here, so missions absent from the result are dropped, and chains
    // can be added. A result without the key leaves the map alone. No notice is pushed.
    if (result.has("missions")) TaskMainData.missions = readTaskStates(result["missions"]);
    if (result.has("completedMissions")) TaskMainData.completedMissions = result["completedMissions"];
}

Rows getTaskMainShowList() {
    Rows missions;
    for (const auto& [id, state] : TaskMainData.missions) {
        const Row mission = SQL::getMission(id);
        if (!mission) Log::debug("invalid mission id {}", id);
        if (mission["type"] == DailyTaskState::TYPE_MISSION) missions.push_back(mission);
    }
    return missions;
}

Row getFirstMission() {
    Rows missions = getTaskMainShowList();
    // The sort keys are built from the current state on each call, so the choice can change as
    // progress, claims or go-to targets do.
    Sort::by(missions, SortController::mainCitySortList, cityOrderKeys);
    return missions.empty() ? Row() : missions.front();
}

bool isClaimable(Int missionId) {
    return stateOf(TaskMainData.missions, missionId) == TaskState::claimable;
}

// NO_TARGET is more than a number to show: getMissionDes leaves out the figures when it sees it.
Int getMissionTarget(Row mission) {
    switch (mission["subType"].toInt()) {
    case TaskMainState::INSTANCE_STATE:
    case TaskMainState::DUNGEON_STATE: return NO_TARGET;
    case TaskMainState::PLANE_PURPLE_NUM:
    case TaskMainState::PLANE_YELLOW_NUM:
    case TaskMainState::PLANE_RED_NUM: return mission["completeValue2"].toInt();
    default: return mission["completeValue1"].toInt();
    }
}

std::optional<Progress> getMissionProgress(Int missionId) {
    if (!TaskMainData.missions.contains(missionId)) return std::nullopt;
    const Row mission = SQL::getMission(missionId);
    const Int target = getMissionTarget(mission);
    // The player's level is itself the progress here, so the stored number is not read and the
    // current figure may exceed the target.
    if (mission["subType"] == TaskMainState::ROLE_LEVEL) return Progress{PlayerData.lv, target};
    // The subscript would insert a missing id, which the check at the top prevents.
    const Int state = TaskMainData.missions[missionId];
    // A negative number is a state and not a count, and shows as full: -1 with a target of 20
    // gives 20 of 20.
    return Progress{state < 0 ? target : state, target};
}

std::string getMissionDes(Int missionId) {
    const Row mission = SQL::getMission(missionId);
    const std::string description = mission["taskDes"].toText();
    const auto progress = getMissionProgress(missionId);
    if (!progress || progress->target == NO_TARGET) return description;
    // Both branches are wrapped in Value because one yields text and the other a number.
    const auto figure = [&](Int number) {
        return mission["subType"] == TaskMainState::PLANE_FORCE ? Value(TaskCodeHelp::formatNum(number))
                                                                : Value(number);
    };
    return description + L(PROGRESS_TEXT, {figure(progress->current), figure(progress->target)});
}

} // namespace sortie::TaskMainController
