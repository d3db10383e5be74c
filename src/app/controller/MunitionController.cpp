/*
 * Answers the munition screens' questions about rewards, camps, coins and the weekly reset from
 * the tables, the player's standing and the server clock, without changing any state.
 */
#include "app/controller/MunitionController.h"

#include "app/data/PlayerData.h"
#include "app/db/SQL.h"

#include <algorithm>

namespace sortie::MunitionController {
namespace {

constexpr Int LEAST_COINS = 60, COINS_FOR_AN_EQUAL = 100;
constexpr Int MS_PER_WEEK = 7 * Time::msPerDay;

Int msIntoWeek(const DateTime& time) {
    return time.weekday * Time::msPerDay + time.hour * Time::msPerHour + time.minute * Time::msPerMinute +
           time.second * Time::msPerSecond;
}

} // namespace

std::vector<RankBand> formatRankReward() {
    return RankBand::readAll(SQL::getMunitionRankReward());
}

CountRewards formatRewardList() {
    const MunitionInfo& standing = MunitionData.munitionInfo;
    return CountRewards::list(SQL::getMunitionWinningReward(), standing.winTimes, standing.warTimes,
                              MunitionData.munitionRewardList);
}

MunitionCamp getCamp(Int camp) {
    return camp >= 1 && camp <= std::ssize(MunitionState::CAMPLTBL) ? MunitionState::CAMPLTBL[camp - 1]
                                                                    : MunitionCamp{};
}

// Coins follow the ratio of forces: against a player of 5000, an opponent of 4000 gives 80, and
// one of 2000 gives 60 instead of 40. There is no upper limit. The first check keeps the division
// from meeting a force of 0.
Int estimateCoins(Int opponentForce) {
    if (PlayerData.force <= 0) return LEAST_COINS;
    const double ratio = static_cast<double>(opponentForce) / PlayerData.force;
    return std::max(LEAST_COINS, floorToInt(COINS_FOR_AN_EQUAL * ratio));
}

Int getStreakBonus(Int streak) {
    for (const Row band : SQL::getMunitionWinningStreak())
        if (band["low"].toInt() <= streak && streak <= band["top"].toInt()) return band["reward"].toInt();
    return 0;
}

// The remainder wraps round the week: if the reset was two days ago, the -2 days become 5.
Int getSecondsUntilReset() {
    const Int left = msIntoWeek(MunitionState::RESET_TIME) - msIntoWeek(Time::local(PlayerData.KAV_SERVER_TIME));
    return floorMod(left, MS_PER_WEEK) / Time::msPerSecond;
}

} // namespace sortie::MunitionController
