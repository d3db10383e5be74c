#pragma once

#include "app/db/Row.h"
#include "app/manager/core/TaskCodeHelp.h"

/// The rules of the first week's event: its tasks, its four boxes and their dots.
namespace sortie::SevenActController {

/// A task of the first week, with its rewards and where it leads.
struct Task {
    Row row;
    std::vector<Goods> rewards;
    std::optional<GoTo> goTo;
};

/// A page of a day of the first week.
struct Page {
    std::string name;
    std::vector<Task> tasks;
};

/// Day to page number to page.
using Days = std::map<Int, std::map<Int, Page>>;

/// How far a task of the first week is.
struct Progress {
    Int current = 0;
    Int target = 1;
};

/// Merges new states, and pushes "SEVENACT_REFRESH".
void updateSevenActs(const Value& states);
void GetCallback(const Value& result);
void GetBoxGiftCallback(const Value& result);

Days getSevenActRecordFromTemp(Int lastDay);
/// Claimable tasks first, claimed ones last.
void sortTasks(std::vector<Task>& tasks);
Int getState(Row task);
Progress getProgress(Row task);
bool isDayOpen(Int day);

/// Completed tasks, counted up to what the last box needs.
Int getCompletedCount();
double getBarPercent();
/// The highest box that has been reached; 0 for none.
Int getCurOpenBox();
bool isBoxClaimed(Int box);
bool hasClaimableBox();

/// Something to claim or a half-price offer to buy; something to claim.
bool isTaskHint(Row task);
bool isTaskReward(Row task);
bool checkPageHint(const Page& page);
bool checkPageReward(const Page& page);

/// The player has left the seven days: the half-price dot goes out.
void seenHalfCost();

} // namespace sortie::SevenActController
