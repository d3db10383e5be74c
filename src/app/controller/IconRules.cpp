/*
 * Answers, for one icon after another, whether it shows now, from the player's level, claimed
 * rewards, open activities and the tutorial. Nothing is stored here, so a caller must ask again
 * when that data changes. Most rules share isNotGuideStart as their last condition. The second
 * day's reward and the one-time gifts don't test the tutorial here, the month card stays hidden
 * for the whole of it, and the first recharge can show during it.
 */
#include "app/controller/IconRules.h"

#include "app/controller/ActivityController.h"
#include "app/controller/OneTimeGiftController.h"
#include "app/data/GMData.h"
#include "app/data/PlayerData.h"
#include "app/data/SevenActData.h"
#include "app/db/SQL.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "app/manager/core/Unlock.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace sortie::IconController {
namespace {

constexpr Unlock::Level dayRewardLevel{45};

bool isDayRewardWaiting(Int day) {
    return PlayerData.lv >= dayRewardLevel() && !ActivityController::isGetNthDayReward(day);
}

// The later reward appears once the earlier one is claimed, or without that claim when less than a
// day is left until its own day.
bool isLaterDayRewardVisible(Int day, Int dayBefore) {
    return isDayRewardWaiting(day) && isNotGuideStart() &&
           (ActivityController::isGetNthDayReward(dayBefore) || isEveOfDay(day));
}

bool isClassificationVisible(Int classification) {
    return ActivityController::isActivityOpen(classification) && isNotGuideStart();
}

bool isAliasVisible(std::string_view alias) {
    return ActivityController::getActIdByAlias(alias) && isNotGuideStart();
}

} // namespace

bool isNotGuideStart() {
    if (!GuideManager::isGuideStart()) return true;
    // The running lesson's step counts as reached even when the server lost or refused its save, so that a lesson
    // past the first ones still finds the icon it points at.
    const Int running = GuideManager::getGuideDb(GuideManager::currentId())["step"].toInt();
    // The further of the two steps decides: with a saved guideId of 3, a running step of 7 and a
    // mandatory step of 6, the mandatory part counts as over.
    return std::max(PlayerData.guideId, running) >= GuideManager::getMandatoryGuideStep();
}

bool isEveOfDay(Int day) {
    // The time left is in seconds and is compared in milliseconds. 86399 seconds left give true,
    // exactly 86400 give false, and a day already begun, with zero or less left, gives true.
    return ActivityController::getLeftTimeToXthDay(day) * Time::msPerSecond < Time::msPerDay;
}

bool isSecondDayRewardVisible() {
    return isDayRewardWaiting(2);
}

bool isFourthDayRewardVisible() {
    return isLaterDayRewardVisible(4, 2);
}

bool isEighthDayRewardVisible() {
    return isLaterDayRewardVisible(8, 4);
}

bool isDailyActVisible() {
    return isClassificationVisible(ActivityState::ACTIVITY_ROUTINE);
}

bool isTimeLimitActVisible() {
    return isClassificationVisible(ActivityState::ACTIVITY_LIMIT_TIME);
}

bool isServerRankVisible() {
    return isClassificationVisible(ActivityState::ACTIVITY_RANK);
}

bool isFestivalActVisible() {
    return isClassificationVisible(ActivityState::ACTIVITY_FESTIVAL);
}

bool isActDrawPlaneVisible() {
    return isAliasVisible("DrawPlane");
}

bool isOpenServerVisible() {
    return isAliasVisible("OpenServer");
}

bool isHalfMonthVisible() {
    return isAliasVisible("HalfMonth");
}

bool isFundVisible() {
    const ActivityController::ActId fund = ActivityController::getActIdByAlias("Fund");
    return fund && (ActivityController::isRedHint(fund) || ActivityController::isRewardHint(fund)) && isNotGuideStart();
}

bool isMonthCardVisible() {
    const Row unlock = Unlock::getMonthCardDB();
    return !GuideManager::isGuideStart() &&
           (PlayerData.lv >= Unlock::Level{unlock.id()}() || unlock["isHide"].toInt() == 0);
}

bool isSevenActVisible() {
    return SevenActData.gameDays <= SevenActState::LIMIT_DAY && isNotGuideStart();
}

bool isFirstRechargeVisible() {
    const Value& tiers = PlayerData.firstRechargeRewardList;
    // More reward rows than recorded states means that some tier has no state yet. This is tested
    // before the tutorial, so the icon then shows even in its mandatory part.
    if (SQL::getRechargeReward().count() > static_cast<Int>(tiers.size())) return true;
    if (!isNotGuideStart()) return false;
    // With three rows, the states 1, 1, 1 hide the icon and 1, 0, 1 show it.
    for (const Value& state : tiers)
        if (state.toInt() != 1) return true;
    return tiers.size() == 0;
}

bool isNewPlayerVisible() {
    return GMController::isOpenOneYuan() && !PlayerData.isGetNewPlayerRechargeReward && isNotGuideStart();
}

bool isAttentionVisible() {
    const bool isPhoneOrTablet = !TaskCodeHelp::isDevelop();
    return isPhoneOrTablet && GMController::isOpenWeChat() && !PlayerData.isIOSCheck && isNotGuideStart();
}

bool isRecommendVisible() {
    const Row pack = SQL::getActRecommendByLevel(PlayerData.lv);
    return pack && !ActivityData.actRecommend.has(std::to_string(pack.id())) && isNotGuideStart();
}

bool isOneTimeGiftVisible(Int position) {
    return std::ssize(OneTimeGiftController::getIdList()) >= position;
}

} // namespace sortie::IconController
