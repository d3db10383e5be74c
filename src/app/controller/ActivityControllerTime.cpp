/*
 * Answers when activities run, when their rewards can be claimed and how long a wait lasts.
 * Everything is measured against PlayerData.KAV_SERVER_TIME in milliseconds, never the device
 * clock. Server times are handled in double or clamped before integer arithmetic, so that extreme
 * values cannot overflow.
 */
#include "app/controller/ActivityController.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/Unlock.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace sortie::ActivityController {
namespace {

constexpr Int DAY_GIFT_ZONE_OFFSET = 8 * Time::msPerHour;
/// Far beyond any real wait, and small enough that sums of times cannot overflow.
constexpr Int LONGEST_WAIT = Int{1} << 53;

/// Negative once the moment has passed. In `double`, because the server's times may be anything.
double msUntil(double moment) {
    return moment - static_cast<double>(PlayerData.KAV_SERVER_TIME);
}

} // namespace

bool isInEffectiveTime(const TimePair& timePair) {
    return timePair.contains(PlayerData.KAV_SERVER_TIME);
}

TimePair getRewardGetTimePair(ActId id) {
    const ActNode* node = getActInfo(id);
    if (!node) return {};
    if (const ActNode* parent = getActInfo(node->parentId)) {
        for (const auto& [sibling, serverClass] : parent->children) {
            // The first RewardGet sibling that still exists in the tree decides. One that is
            // listed but has no node is passed over.
            if (serverClass == "RewardGet" && getActInfo(sibling)) return getActTimePair(sibling);
        }
    }
    return node->timePair;
}

bool canGetReward(ActId id) {
    return getActInfo(id) && isInEffectiveTime(getRewardGetTimePair(id));
}

Int getRestTimeByEndTime(Int endTime) {
    // The cast drops the fraction, so 1.9 seconds left gives 1.
    return static_cast<Int>(std::max(msUntil(endTime) / Time::msPerSecond, 0.0));
}

Int getEventDay(ActId id) {
    // Begun 25 hours ago gives floor(1.04) + 1 = 2. Before the beginning the result is 0 or less,
    // because floor rounds down and not towards zero.
    return static_cast<Int>(std::floor(-msUntil(getActTimePair(id).beginTime) / Time::msPerDay)) + 1;
}

bool isDoubleGainActEffective(TYPE_DOUBLE_GAIN type) {
    return std::ranges::any_of(getEffectiveLeafActs(ActivityState::ROOT, "DoubleGainAct"), [type](Int id) {
        return getActExtendField(id)["type"].toInt() == static_cast<Int>(type);
    });
}

bool isDoubled(TYPE_DOUBLE_GAIN type) {
    return ActivityData.doubleGainMap.contains(type);
}

bool isActivityOpen(Int classification) {
    return Unlock::isActivity() && !getTabs(classification).empty();
}

Int getOnlineActRestTime(ActId node) {
    const Value& state = getActData(node);
    const Value& rows = getActDetail(node);
    const Int taken = state["getOnlineRewardTimes"].toInt();
    // Rows are keyed from 1, so taken + 1 is the next reward. A gap in the keys ends the series
    // just like the end of the list.
    if (taken >= std::ssize(rows) || !rows.has(taken + 1)) return -1;
    const double due =
        state["lastOnlineRewardGetTime"].toDouble() + rows[taken + 1]["delayTime"].toDouble() * Time::msPerMinute;
    // The clamp comes before the cast, since a double outside the range of Int must not be
    // converted.
    return static_cast<Int>(std::clamp<double>(msUntil(due), 0, LONGEST_WAIT));
}

Int getStartOfXthDay(Int firstLoadTime, Int day) {
    // Starting from 0 or later keeps the remainder below from being negative, which would move the
    // result past the first login.
    const Int firstLoad = std::clamp<Int>(firstLoadTime, 0, LONGEST_WAIT);
    // The remainder is the time since midnight in UTC+8. A first login at 20:00 UTC gives (20 + 8)
    // % 24 = 4 hours, so day 1 began at 16:00 UTC and day 2 begins 24 hours after that.
    return firstLoad - (firstLoad + DAY_GIFT_ZONE_OFFSET) % Time::msPerDay + (day - 1) * Time::msPerDay;
}

double getLeftTimeToXthDay(Int day) {
    return std::max(msUntil(getStartOfXthDay(PlayerData.firstLoadTime, day)) / Time::msPerSecond, 0.0);
}

Int getWholeSecondsToXthDay(Int day) {
    // Rounding up turns 0.2 seconds left into 1, so a countdown does not reach 0 early.
    return static_cast<Int>(std::ceil(getLeftTimeToXthDay(day)));
}

bool isGetNthDayReward(Int day) {
    return PlayerData.isGetNthDayReward[day].toInt() != 0;
}

} // namespace sortie::ActivityController
