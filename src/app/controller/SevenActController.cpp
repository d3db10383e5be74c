/*
 * Joins the event's template rows with the player's progress in the shared `SevenActData`. Reply
 * callbacks write that data, and the queries work from it on each call, so a screen has to ask
 * again after a change. The hints form a chain: a page asks about its tasks, and a task needs an
 * open day and a claimable state before its type counts.
 */
#include "app/controller/SevenActController.h"

#include "app/controller/SortController.h"
#include "app/data/SevenActData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Global.h"

#include <algorithm>

namespace sortie::SevenActController {
namespace {

bool isClaimable(Row task) {
    return isDayOpen(task["days"].toInt()) && getState(task) == TaskState::claimable;
}

bool isHalfPrice(Row task) {
    return task["type"] == SevenActState::TYPE_HALFCOST;
}

} // namespace

void updateSevenActs(const Value& states) {
    for (const auto& [id, state] : readTaskStates(states)) SevenActData.sevenActs[id] = state;
    Global::UIPushNotice(Notice::SEVENACT_REFRESH);
}

void GetCallback(const Value& result) {
    if (result.has("completedSevenActs")) SevenActData.completedSevenActs = result["completedSevenActs"];
}

void GetBoxGiftCallback(const Value& result) {
    if (result.has("sevenActsBoxGift")) SevenActData.sevenActsBoxGift = result["sevenActsBoxGift"];
}

// The nested maps create a day or page when its first row turns up and keep both ascending by
// number. Tasks stay in table order until `sortTasks` is called on them.
Days getSevenActRecordFromTemp(Int lastDay) {
    Days days;
    for (const Row row : SQL::getSevenActReward()) {
        if (row["days"].toInt() > lastDay) continue;
        Page& page = days[row["days"].toInt()][row["page"].toInt()];
        page.name = row["name"].toText();
        page.tasks.push_back({row, Goods::parseList(row["rewards"]), TaskCodeHelp::initSkipFunc(row["skipId"])});
    }
    return days;
}

void sortTasks(std::vector<Task>& tasks) {
    Sort::by(tasks, SortController::sevenActSortTable, [](const Task& task) {
        return Value{{"stateRank", SortController::taskStateRank(getState(task.row))}, {"id", task.row.id()}};
    });
}

Int getState(Row task) {
    return stateOf(SevenActData.sevenActs, task.id());
}

// A negative state means the task is finished, claimed or not, so it shows as full: with
// `condition1` 5, state 3 gives 3 of 5 and state -1 gives 5 of 5. The target is at least 1, so a
// ratio can divide by it.
Progress getProgress(Row task) {
    const Int target = std::max<Int>(task["condition1"].toInt(), 1);
    const Int state = getState(task);
    return {state < 0 ? target : state, target};
}

bool isDayOpen(Int day) {
    return day <= SevenActData.gameDays;
}

Int getCompletedCount() {
    const Row lastBox = SQL::getSevenActBoxReward(SQL::getSevenActBoxReward().maxId());
    return std::min<Int>(std::ssize(SevenActData.completedSevenActs), lastBox["num"].toInt());
}

double getBarPercent() {
    // The bar leaps across each box as the box is reached.
    return TaskCodeHelp::getBarPercent(
        getCompletedCount(), {{19, 25}, {20, 32}, {39, 48}, {40, 54}, {69, 70}, {70, 76}, {104, 93}, {105, 100}});
}

// Each reached box overwrites the one before it, so the result is the highest box only while the
// rows come in ascending order.
Int getCurOpenBox() {
    Int open = 0;
    for (const Row box : SQL::getSevenActBoxReward()) {
        if (box["num"].toInt() <= getCompletedCount()) open = box.id();
    }
    return open;
}

bool isBoxClaimed(Int box) {
    return SevenActData.sevenActsBoxGift[box].toInt() == 1;
}

// Counts down through the ids themselves, which relies on box ids running from 1 without gaps.
bool hasClaimableBox() {
    for (Int box = getCurOpenBox(); box > 0; --box) {
        if (!isBoxClaimed(box)) return true;
    }
    return false;
}

// A half-price task needs more than its state: the offer must not have been seen yet, and some of
// it must be left.
bool isTaskHint(Row task) {
    if (!isClaimable(task)) return false;
    return !isHalfPrice(task) || (SevenActData.RedPoint_halfCost && SevenActData.leftGiftNums[task.id()].toInt() > 0);
}

bool isTaskReward(Row task) {
    return isClaimable(task) && !isHalfPrice(task) && task["type"] != SevenActState::TYPE_SEVENDAY;
}

bool checkPageHint(const Page& page) {
    return std::ranges::any_of(page.tasks, isTaskHint, &Task::row);
}

bool checkPageReward(const Page& page) {
    return std::ranges::any_of(page.tasks, isTaskReward, &Task::row);
}

void seenHalfCost() {
    SevenActData.RedPoint_halfCost = false;
}

} // namespace sortie::SevenActController
