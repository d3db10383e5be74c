/*
 * Maps the `fn` number of an icon row to the hooks that make the icon work, and computes where the
 * icons of a grid stand. The hooks are plain functions of the controllers and of MainCity, or
 * small lambdas from the helpers below for icons that differ by one argument. Both tables are
 * joined on first use, and fnData hands out copies. placeIcons touches no widget: it turns sizes
 * and flags into corners, which IconController applies.
 */
#include "app/view/MainCity/IconData.h"

#include "app/controller/ActivityController.h"
#include "app/controller/BagController.h"
#include "app/controller/FriendsController.h"
#include "app/controller/MailController.h"
#include "app/controller/MiningController.h"
#include "app/controller/PlayerController.h"
#include "app/controller/RobController.h"
#include "app/controller/UnionController.h"
#include "app/manager/core/Unlock.h"
#include "app/view/MainCity/IconController.h"
#include "app/view/MainCity/MainCity.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace sortie::IconData {
namespace {

using namespace IconController;
using namespace MainCity;

// An icon that opens one of the activity hub's lists of tabs.
IconHooks classificationIcon(IconHooks hooks, Int classification) {
    // Both hooks ask about the same classification, captured by value because they are called long
    // after this function has returned. They replace whatever hint and reward hooks were passed
    // in.
    hooks.hintFn = [=] { return ActivityController::checkHomeActivityRedHintByClassification(classification); };
    hooks.rewardFn = [=] { return ActivityController::checkHomeActivityRewardHintByClassification(classification); };
    return hooks;
}

// The alias is kept as a view, not copied, so it must refer to text that lives as long as the
// hooks; the callers pass string literals.
IconHooks aliasIcon(void (*open)(), bool (*isVisible)(), std::string_view alias) {
    return {.btnFn = open, .visibleFn = isVisible, .rewardFn = [alias] {
                return ActivityController::checkHomeActRewardHintByAlias(alias);
            }};
}

// The ready text follows the countdown through showReadyAtZero, while `isReady` separately decides
// whether there is a reward to claim.
IconHooks dayRewardIcon(void (*open)(), bool (*isVisible)(), bool (*timer)(IconCell&), bool (*isReady)()) {
    return {
        .btnFn = open, .visibleFn = isVisible, .timingFn = timer, .showRewardFn = showReadyAtZero, .rewardFn = isReady};
}

// One position, 1 to 3, runs through the click, visibility, timer and picture, so that the four
// hooks of an icon speak of the same offer.
IconHooks oneTimeGiftIcon(Int position) {
    return {.btnFn = [position] { btnOneTimeGift(position); },
            .visibleFn = [position] { return isOneTimeGiftVisible(position); },
            .timingFn = [position](IconCell& cell) { return oneTimeGiftTimer(cell, position); },
            .showRewardFn = showReadyAtZero,
            .setIconTextureFn = [position](IconCell& cell) { setOneTimeGiftIconTexture(cell, position); }};
}

// The keys are values of the row's `fn` column, not icon ids; which panel an icon goes to is
// decided by its id in IconController.
std::map<Int, IconHooks> residentFunctions() {
    return {
        {101, {.btnFn = btnCharts}},
        {102, {.btnFn = btnFriends, .hintFn = FriendsController::checkHomeIconHint}},
        {103, {.btnFn = btnBeiZhan}},
        {104, {.btnFn = btnBag, .hintFn = BagController::checkCityBagHint}},
        {105, {.btnFn = btnPokedex}},
        {106, {.btnFn = btnMail, .hintFn = MailController::checkViewMailHint}},
        {107, {.btnFn = btnDecompose}},
        {108, {.btnFn = btnMilRank, .hintFn = PlayerController::checkSoldierRankAndHonorHint}},
        {109, {.btnFn = btnShopsLead, .unlockFn = Unlock::isShopsLead, .hintFn = RobController::checkArenaShopHint}},
        {110,
         {.btnFn = btnWashGold,
          .unlockFn = Unlock::isMining,
          .hintFn = MiningController::checkHomeMiningHint,
          .rewardFn = MiningController::checkHomeMiningReward}},
        {111, {.btnFn = btnUnion, .unlockFn = Unlock::isUnion, .hintFn = UnionController::checkHomeUnionHint}},
        {112, {.btnFn = btnRuneGet, .unlockFn = Unlock::isPlaneRune}},
    };
}

// Keys start at 201, above the resident ones, which end at 112. Hooks left out of an entry stay
// empty.
std::map<Int, IconHooks> activityFunctions() {
    using namespace ActivityController;
    return {
        {201, {.btnFn = btnBuyDiamond, .visibleFn = isNotGuideStart}},
        {202,
         {.btnFn = btnMonthCard,
          .unlockFn = Unlock::isMonthCard,
          .visibleFn = isMonthCardVisible,
          .hintFn = PlayerController::checkHomeMonthCardHint}},
        {203, classificationIcon(
                  {.btnFn = btnlimitTimeAct, .unlockFn = Unlock::isActivity, .visibleFn = isTimeLimitActVisible},
                  ActivityState::ACTIVITY_LIMIT_TIME)},
        {204, classificationIcon({.btnFn = btnActive, .unlockFn = Unlock::isActivity, .visibleFn = isDailyActVisible},
                                 ActivityState::ACTIVITY_ROUTINE)},
        {205, {.btnFn = btnWildrage, .unlockFn = Unlock::isWildrage, .visibleFn = isNotGuideStart}},
        {206, {.btnFn = btnRecommend, .visibleFn = isRecommendVisible, .hintFn = checkActRecommendHint}},
        {301,
         {.btnFn = btnFirstRecharge,
          .visibleFn = isFirstRechargeVisible,
          .rewardFn = PlayerController::checkHomeFirstRechargeHint}},
        {302, {.btnFn = btnAttention, .visibleFn = isAttentionVisible}},
        {303,
         classificationIcon({.btnFn = btnActRank, .visibleFn = isServerRankVisible}, ActivityState::ACTIVITY_RANK)},
        {304, dayRewardIcon(btnSecondDayReward, isSecondDayRewardVisible, secondDayRewardTimer, checkSecondDayReward)},
        {305, dayRewardIcon(btnFourthDayReward, isFourthDayRewardVisible, fourthDayRewardTimer, checkFourthDayReward)},
        {306, {.btnFn = btnNewPlayer, .visibleFn = isNewPlayerVisible}},
        {307, classificationIcon({.btnFn = btnFestival, .visibleFn = isFestivalActVisible},
                                 ActivityState::ACTIVITY_FESTIVAL)},
        {308,
         {.btnFn = btnSevenAct,
          .unlockFn = Unlock::isActivity,
          .visibleFn = isSevenActVisible,
          .showRewardFn = getSevenActRewardShow,
          .hintFn = checkHomeSevenActIconHint,
          .rewardFn = checkHomeSevenActIconReward}},
        {309, dayRewardIcon(btnEighthDayReward, isEighthDayRewardVisible, eighthDayRewardTimer, checkEighthDayReward)},
        {401, aliasIcon(btnLevelReward, isNotGuideStart, "LevelReward")},
        {402, aliasIcon(btnOpenServer, isOpenServerVisible, "OpenServer")},
        {403, aliasIcon(btnFund, isFundVisible, "Fund")},
        {404, aliasIcon(btnHalfMonth, isHalfMonthVisible, "HalfMonth")},
        {405, {.btnFn = btnActDrawPlane, .visibleFn = isActDrawPlaneVisible}},
        {501, oneTimeGiftIcon(1)},
        {502, oneTimeGiftIcon(2)},
        {503, oneTimeGiftIcon(3)},
    };
}

} // namespace

IconHooks fnData(Int fn) {
    static const std::map<Int, IconHooks> functions = [] {
        std::map<Int, IconHooks> all = residentFunctions();
        // merge keeps the entry already there when a key occurs in both maps, so a number reused
        // in the second table would be dropped without notice.
        all.merge(activityFunctions());
        return all;
    }();
    if (const auto found = functions.find(fn); found != functions.end()) return found->second;
    // The caller gets empty hooks, so a row with an unknown number still yields an icon, one
    // without behaviour.
    diagnostic("no main-city function has the number {}", fn);
    return {};
}

// Works row by row: first the number of columns and the gap, then the corners of a row, then the
// height that this row adds. The result follows the order of `showsText` and is shorter than it
// when there are more icons than the limit.
std::vector<Vec2> placeIcons(Grid grid, Size panel, Size cell, const std::vector<bool>& showsText) {
    const int limit = grid == Grid::resident ? MAX_NUM_RESIDENT : MAX_NUM_ACTIVITY;
    const int count = std::min(static_cast<int>(showsText.size()), limit);
    const float usable = panel.width - 2 * EDGE_X;
    // n columns need n cells and n - 1 gaps, hence the one margin added to the usable width. A
    // panel of 640 leaves 590; with cells of 90, (590 + 8) / (90 + 8) gives 6 columns. A panel too
    // narrow for one cell still gets one column, which also keeps the divisions below valid.
    const int columns = std::max(1, static_cast<int>((usable + MARGIN.width) / (cell.width + MARGIN.width)));
    // Spreads the spare width so that the outer columns touch both edges: (590 - 6 * 90) / 5 = 10.
    // A single column has no gap to divide by.
    const float gap = columns > 1 ? (usable - columns * cell.width) / (columns - 1) : 0;
    // The last row of a full grid, not of the icons present. With 6 columns and a limit of 16 it
    // is row 2, counted from 0.
    const int lastRow = (limit - 1) / columns;

    std::vector<Vec2> corners;
    float rowsBefore = 0;
    for (int first = 0; first < count; first += columns) {
        // Corners are measured from the panel's bottom, so the activity grid also subtracts the
        // cell's own height to hang from the top.
        const float y =
            grid == Grid::resident ? EDGE_DOWN + rowsBefore : panel.height - EDGE_UP - rowsBefore - cell.height;
        bool hasText = false;
        for (int index = first; index < std::min(first + columns, count); ++index) {
            // With 6 columns, index 0 stands in column 5 and index 5 in column 0. In the last
            // possible row the direction turns: for the resident grid, index 12 stands in column
            // 0.
            const int column = first / columns < lastRow ? columns - 1 - (index - first) : index - first;
            corners.push_back({EDGE_X + column * (cell.width + gap), y});
            hasText = hasText || showsText[index];
        }
        // One text is enough to widen the step for the whole row. With cells of 90 the next row is
        // 90 - 21 = 69 further on, or 94 if a text shows.
        rowsBefore += cell.height + (hasText ? EXTRA_HEIGHT : 0) + MARGIN.height;
    }
    return corners;
}

} // namespace sortie::IconData
