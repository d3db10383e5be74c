#pragma once

#include "app/db/Row.h"
#include "app/manager/core/TaskCodeHelp.h"

/// The rules of the daily tasks, their score boxes and the achievements.
namespace sortie::DailyTaskController {

/// A line of the daily list or of the achievement list.
struct Entry {
    Row row;
    Int curRate = 0; ///< Its task state.
    std::optional<GoTo> goTo;
};

/// How far an achievement has come. One without a count has an empty text.
struct ProgressLine {
    std::string text;
    double percent = 0;
};

/// Takes the states of the kinds that are held, and pushes "UPDATE_DAILY_MISSIONS" if there was one.
void updateDailyMissions(const Value& states);
void GetGiftCallback(const Value& result);

bool checkDailyTaskCompleteHint();
bool checkAchieveCompleteHint();
bool checkMissionCompleteHint();
/// A daily task, a box or an achievement can be claimed.
bool checkCityTaskHint();

/// The daily-mission rows, and the boxes in ascending score, for a level.
Rows getDailyMissionsByCurLv(Int level);
Rows getDailyMissionGiftByCurLv(Int level);

/// Higher comes first: claimable, then reachable, then by progress; claimed last.
double calcPriority(const Entry& entry);
/// Both in display order.
std::vector<Entry> getDailyList();
std::vector<Entry> getAchieveList();
ProgressLine getAchieveProgress(const Entry& achievement);

/// Today's points, counted up to what the last box needs.
Int getScore();
double getScoreBarPercent();
bool isBoxClaimed(Int score);
/// What a row of `dailyGiftData` gives now: twice as much during a double-gain event.
std::vector<Goods> getBoxRewards(Row box);

/// The reward of the task of that kind has been claimed.
void markClaimed(Int kind);

} // namespace sortie::DailyTaskController
