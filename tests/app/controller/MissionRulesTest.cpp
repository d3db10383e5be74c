#include "app/controller/ActivityController.h"
#include "app/controller/DailyTaskController.h"
#include "app/controller/SevenActController.h"
#include "app/controller/SoldierRankController.h"
#include "app/controller/TaskMainController.h"
#include "app/data/DailyTaskData.h"
#include "app/data/PlayerData.h"
#include "app/data/SevenActData.h"
#include "app/data/SoldierRankData.h"
#include "app/data/TaskMainData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Seams.h"
#include "engine/scene/Stage.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/Replies.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// Namespace state that keeps its value from one test to the next, so a test that installs the
// predicate below sets it first.
Int openSource = 0;

// Compares at the time of the call, so changing openSource between two expectations changes the
// answer without installing the seam again. The returned action does nothing.
GoTo onlyOneSourceIsOpen(Int source, const std::optional<std::string>&) {
    return {source == openSource, [] {}};
}

TEST(Missions, AnUpdateReplacesTheMissionOfItsChainOnly) {
    Stage stage;
    HeardNotices notices{"UPDATE_MISSION_INFO"};
    TaskMainData.missions = {{101005, 3}};
    // 102001 belongs to a chain that is not held here, so it is neither announced nor added; the
    // exact map comparison below would show a stray entry.
    deliver("Sign_SignIn", {{"updateMissions", {{"102001", 5}}}});
    EXPECT_TRUE(notices.take().empty());
    // 101006 continues the chain of 101005: the old key goes and the state starts at 0 instead of
    // keeping the 3.
    deliver("Sign_SignIn", {{"updateMissions", {{"101006", 0}}}});
    EXPECT_EQ(TaskMainData.missions, (TaskStates{{101006, 0}}));
    EXPECT_EQ(notices.take().size(), 1u);
}

TEST(Missions, DescriptionsEndInTheProgress) {
    // State -1 reads as finished, which gives 5/5 for 101010. The level mission shows the player's
    // real level of 9 instead, and does not cut it down to the target of 7.
    const std::tuple<Int, Int, const char*> cases[] = {{101002, -1, "Reach level 7 (9/7)"},
                                                       {101006, 2, "Own 4 purple planes (2/4)"},
                                                       {101010, -1, "Raise 5 planes to level 15 (5/5)"},
                                                       {101012, 0, "Clear campaign stage 2-4-6"}};
    PlayerData.lv = 9;
    for (const auto& [id, state, text] : cases) {
        TaskMainData.missions = {{id, state}};
        EXPECT_EQ(TaskMainController::getMissionDes(id), text);
    }
    // The loop left 101012 as the sole held mission, so 101002 has no progress to report.
    EXPECT_FALSE(TaskMainController::getMissionProgress(101002));
}

TEST(Missions, TheCityOffersWhatCanBeClaimedThenWhatIsOpenNow) {
    const SeamEntry goTo{Seams::initSkipState, onlyOneSourceIsOpen};
    // The two missions at -1 are not offered by the three calls below, although that state reads
    // as finished elsewhere.
    TaskMainData.missions = {{101003, 1}, {101010, 4}, {102001, -1}, {999999, -1}};
    openSource = 0;
    EXPECT_EQ(TaskMainController::getFirstMission().id(), 101010);
    openSource = 512;
    EXPECT_EQ(TaskMainController::getFirstMission().id(), 101003);
    // Source 512 is still open and favoured 101003 a moment ago; a claimable mission goes ahead of
    // it.
    TaskMainData.missions[101010] = TaskState::claimable;
    EXPECT_EQ(TaskMainController::getFirstMission().id(), 101010);
}

TEST(Achievements, AreOrderedAndShowTheirProgress) {
    const SeamEntry goTo{Seams::initSkipState, onlyOneSourceIsOpen};
    openSource = 201;
    TaskMainData.missions = {{101002, 0}, {102001, 0}, {104999, 7}, {205005, 125678}, {210001, -1}, {214001, 2}};
    // The main mission 101002 is left out, and 104999 comes back as row 104001 with its 7 dropped.
    // Large amounts are cut, not rounded: 125678 becomes 125.67K, and the percentage follows the
    // cut figure, 125.67 / 400 = 31.4175.
    const std::tuple<Int, const char*, double> expected[] = {{210001, "50K/50K", 100},
                                                             {214001, "2/10", 20},
                                                             {205005, "125.67K/400K", 31.4175},
                                                             {102001, "", 0},
                                                             {104001, "0/5", 0}};
    const auto list = DailyTaskController::getAchieveList();
    // Has to stop the test on a mismatch, because the loop below advances an iterator of list in
    // step with expected and would run past the end of a shorter list.
    ASSERT_EQ(list.size(), std::size(expected));
    for (auto entry = list.begin(); const auto& [id, text, percent] : expected) {
        const auto line = DailyTaskController::getAchieveProgress(*entry);
        EXPECT_EQ(entry++->row.id(), id);
        EXPECT_EQ(line.text, text);
        EXPECT_DOUBLE_EQ(line.percent, percent);
    }
}

TEST(DailyTasks, BoxesGoByLevelBandAndPoints) {
    // The band is the highest starting level not above the player's: 12 still falls in band 1,
    // while 13 opens its own.
    for (const auto& [level, band] : {std::pair{12, 1}, {13, 13}, {200, 45}})
        EXPECT_EQ(DailyTaskController::getDailyMissionGiftByCurLv(level).at(3)["curLv"], band);

    // The 30 point box is marked 1, as taken, so 59 points light no dot; the 60 point box is still
    // waiting.
    DailyTaskData.dailyTaskGift = {{30, 1}, {60, 0}};
    // The bar is not proportional to the points: going from 59 to 60 moves it from 48 to 54.
    const std::tuple<Int, bool, double> cases[] = {{0, false, 0}, {59, false, 48}, {60, true, 54}, {135, true, 100}};
    for (const auto& [points, dot, percent] : cases) {
        deliver("DailyTask_FinishOneTask", {{"dailyTaskScore", points}});
        EXPECT_EQ(DailyTaskController::checkCityTaskHint(), dot) << points;
        EXPECT_DOUBLE_EQ(DailyTaskController::getScoreBarPercent(), percent);
    }
}

TEST(SevenDays, DotsNeedAnOpenDayAndHalfPriceOffersOnlyHint) {
    const struct {
        Int task;
        Value stock;
        bool screenWasClosed, hint, reward;
    } cases[] = {{20111, {}, true, true, true},  {30111, {}, false, false, false}, {10411, 1, false, true, false},
                 {10411, 1, true, false, false}, {10411, 0, false, false, false},  {10411, {}, true, true, false}};
    // On day 2 the claimable task 20111 counts, while 30111 stays dark.
    SevenActData.gameDays = 2;
    for (const auto& [task, stock, screenWasClosed, hint, reward] : cases) {
        SevenActData.sevenActs = {{task, TaskState::claimable}};
        SevenActData.leftGiftNums = Value().set(task, stock);
        // The flag is the reverse of the table column. With stock 1 the offer hints while the flag
        // is on; with stock 0 it stays dark even then; with no stock entry it hints although the
        // flag is off.
        SevenActData.RedPoint_halfCost = !screenWasClosed;
        EXPECT_EQ(ActivityController::checkHomeSevenActIconHint(), hint) << task;
        EXPECT_EQ(ActivityController::checkHomeSevenActIconReward(), reward) << task;
    }
}

TEST(SevenDays, BoxesOpenWithTheCompletedCount) {
    const std::tuple<int, Int, double, bool> cases[] = {{19, 0, 25, false}, {20, 1, 32, false}, {130, 4, 100, true}};
    // Box 1 is already taken, so reaching it with 20 completed tasks gives nothing to claim, while
    // at 130 later boxes are waiting.
    deliver("SevenAct_GetBoxGift", {{"sevenActsBoxGift", {{"1", 1}}}});
    for (const auto& [completed, box, percent, claimable] : cases) {
        // The round brackets matter: they build a list of that many ones, where braces would build
        // a list of two numbers. The length of the list is what counts.
        deliver("SevenAct_Get", {{"completedSevenActs", Value::listOf(std::vector(completed, 1))}});
        EXPECT_EQ(SevenActController::getCurOpenBox(), box);
        EXPECT_DOUBLE_EQ(SevenActController::getBarPercent(), percent);
        EXPECT_EQ(ActivityController::checkHomeSevenActIconReward(), claimable);
    }
}

/// Once every medal is earned there is nothing left to activate, so the dot goes out with the chain.
TEST(Medals, TheCampaignDotIgnoresGoldAndEndsWithTheChain) {
    // With 1999 gold instead of 2000 the tab dot goes out and the entry dot stays. After 7
    // activations the next step wants golden stars: 99 white and 5 golden are too few, while 0
    // white and 6 golden will do.
    const struct {
        Int active, white, golden, gold;
        bool entry, tab;
    } cases[] = {{0, 15, 0, 2000, true, true},
                 {0, 15, 0, 1999, true, false},
                 {7, 99, 5, 99999, false, false},
                 {7, 0, 6, 99999, true, true},
                 {75, 120, 0, 999999, false, false}};
    for (const auto& [active, white, golden, gold, entry, tab] : cases) {
        deliver("SoldierRank_Activate",
                {{"militaryUpgradeTimes", active}, {"whiteStars", white}, {"goldenStars", golden}, {"gold", gold}});
        EXPECT_EQ(SoldierRankController::checkSoldierRankEntryHint(), entry) << active;
        EXPECT_EQ(SoldierRankController::checkCityExploitHint(), tab) << active;
    }
}

} // namespace
} // namespace sortie
