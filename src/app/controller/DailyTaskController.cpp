#include "app/controller/DailyTaskController.h"

#include "app/controller/ActivityController.h"
#include "app/controller/SortController.h"
#include "app/controller/TaskMainController.h"
#include "app/data/DailyTaskData.h"
#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/data/TaskMainData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/lib/util/ExWord.h"
#include "app/manager/core/Global.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace sortie::DailyTaskController {
namespace {

constexpr double FINISHED_PRIORITY = 1000000;
constexpr double REACHABLE_PRIORITY = 100000;
constexpr double PROGRESS_PER_PRIORITY = 10000;
constexpr Int LARGE_NUMBER_SUFFIX = 5016;

bool holdsClaimable(Int missionType) {
    return std::ranges::any_of(TaskMainData.missions, [missionType](const auto& held) {
        if (held.second != TaskState::claimable) return false;
        const Row mission = SQL::getMission(held.first);
        if (!mission) Log::debug("invalid mission id {}", held.first);
        return mission["type"] == missionType;
    });
}

Entry makeEntry(Row row, Int state) {
    return {row, state, TaskCodeHelp::initSkipFunc(row["skipId"])};
}

std::vector<Entry> sorted(std::vector<Entry> entries) {
    Sort::by(entries, SortController::dailyTaskSortTable, [](const Entry& entry) {
        return Value{{"priority", calcPriority(entry)}, {"id", entry.row.id()}};
    });
    return entries;
}

void mapDailyTasks(const LoginReply& login) {
    DailyTaskData.dailyTask = readTaskStates(login.player["dailyMissions"]);
    DailyTaskData.dailyTaskGift = readTaskStates(login.player["dailyMissionGift"]);
    DailyTaskData.dailyTaskScore = login.player["dailyMissionScore"].toInt();
    DailyTaskData.curLv = login.player["curLv"].toInt(1);
    DailyTaskData.dailyGiftData = getDailyMissionGiftByCurLv(DailyTaskData.curLv);
}
const LoginStep step{LoginOrder::dailyMissions, mapDailyTasks};
// The day's refresh replaces the tasks, the points and the boxes wholesale; an open list is drawn anew once the whole
// reply is mapped, so that it never goes on showing yesterday's.
const LoginStep redraw{LoginOrder::openOrder, [](const LoginReply& login) {
                           if (login.isRefresh) Global::UIPushNotice(Notice::UPDATE_DAILY_MISSIONS);
                       }};

} // namespace

void updateDailyMissions(const Value& states) {
    bool changed = false;
    for (const auto& [kind, state] : readTaskStates(states)) {
        if (!DailyTaskData.dailyTask.contains(kind)) continue;
        DailyTaskData.dailyTask[kind] = state;
        changed = true;
    }
    if (changed) Global::UIPushNotice(Notice::UPDATE_DAILY_MISSIONS);
}

void GetGiftCallback(const Value& result) {
    if (result.has("dailyMissionGift")) DailyTaskData.dailyTaskGift = readTaskStates(result["dailyMissionGift"]);
}

bool checkDailyTaskCompleteHint() {
    const auto isClaimable = [](const auto& task) { return task.second == TaskState::claimable; };
    const auto isWaiting = [](const auto& box) { return box.second == 0 && box.first <= DailyTaskData.dailyTaskScore; };
    return std::ranges::any_of(DailyTaskData.dailyTask, isClaimable) ||
           std::ranges::any_of(DailyTaskData.dailyTaskGift, isWaiting);
}

bool checkAchieveCompleteHint() {
    return holdsClaimable(DailyTaskState::TYPE_ACHIEVE);
}

bool checkMissionCompleteHint() {
    return holdsClaimable(DailyTaskState::TYPE_MISSION);
}

bool checkCityTaskHint() {
    return checkDailyTaskCompleteHint() || checkAchieveCompleteHint();
}

Rows getDailyMissionsByCurLv(Int level) {
    Rows rows = SQL::getDailyMission().getAllData();
    std::erase_if(rows,
                  [level](Row row) { return level < row["minLevel"].toInt() || level > row["maxLevel"].toInt(); });
    return rows;
}

Rows getDailyMissionGiftByCurLv(Int level) {
    Int band = 0;
    for (const Row box : SQL::getDailyMissionGift()) {
        if (const Int from = box["curLv"].toInt(); from <= level) band = std::max(band, from);
    }
    Rows boxes = SQL::getDailyMissionGift().getArrDataByField("curLv", band);
    Sort::by(boxes, SortOrder{Sort::asc("score")});
    return boxes;
}

double calcPriority(const Entry& entry) {
    const double reachable = entry.goTo && entry.goTo->skipState ? REACHABLE_PRIORITY : 0;
    if (entry.curRate == TaskState::claimable) return reachable + FINISHED_PRIORITY;
    if (entry.curRate == TaskState::claimed) return reachable - FINISHED_PRIORITY;
    return reachable + entry.curRate / PROGRESS_PER_PRIORITY;
}

std::vector<Entry> getDailyList() {
    std::vector<Entry> entries;
    for (const Row row : getDailyMissionsByCurLv(DailyTaskData.curLv))
        entries.push_back(makeEntry(row, stateOf(DailyTaskData.dailyTask, row["type"].toInt())));
    return sorted(std::move(entries));
}

std::vector<Entry> getAchieveList() {
    std::vector<Entry> entries;
    for (const auto& [id, state] : TaskMainData.missions) {
        const Row first = SQL::getMission(id - id % TaskMainState::CHAIN_SIZE + 1);
        if (first["type"] != DailyTaskState::TYPE_ACHIEVE) continue;
        const Row held = SQL::getMission(id);
        entries.push_back(held ? makeEntry(held, state) : makeEntry(first, 0));
    }
    return sorted(std::move(entries));
}

ProgressLine getAchieveProgress(const Entry& achievement) {
    double target = TaskMainController::getMissionTarget(achievement.row);
    if (target == TaskMainController::NO_TARGET) return {};
    const Int subType = achievement.row["subType"].toInt();
    double current = subType == TaskMainState::ROLE_LEVEL ? PlayerData.lv : achievement.curRate;
    std::string suffix;
    if (subType == TaskMainState::PLANE_FORCE || subType == TaskMainState::WORLDBOSS_MAXHEAT) {
        const double unit = ExWord::largeNumberUnit();
        current = std::floor(current * 100 / unit) / 100;
        target = target * TaskMainState::LARGE_TARGET_UNIT / unit;
        suffix = L(LARGE_NUMBER_SUFFIX);
    }
    if (achievement.curRate < 0) current = target;
    return {Value(current).toText() + suffix + "/" + Value(target).toText() + suffix,
            target > 0 ? std::min(100 * current / target, 100.0) : 0};
}

Int getScore() {
    return std::min(DailyTaskData.dailyTaskScore, DailyTaskState::MAX_SCORE);
}

double getScoreBarPercent() {
    // The bar leaps across each box as the box is reached.
    return TaskCodeHelp::getBarPercent(
        getScore(), {{29, 25}, {30, 32}, {59, 48}, {60, 54}, {89, 70}, {90, 76}, {119, 93}, {120, 100}});
}

bool isBoxClaimed(Int score) {
    return stateOf(DailyTaskData.dailyTaskGift, score) == 1;
}

std::vector<Goods> getBoxRewards(Row box) {
    std::vector<Goods> rewards = Goods::fromSlots(box.toValue());
    if (ActivityController::isDoubled(TYPE_DOUBLE_GAIN::DAILYMISSION_SCOREREWARD)) {
        for (Goods& reward : rewards) reward.num *= 2;
    }
    return rewards;
}

void markClaimed(Int kind) {
    DailyTaskData.dailyTask[kind] = TaskState::claimed;
}

} // namespace sortie::DailyTaskController
