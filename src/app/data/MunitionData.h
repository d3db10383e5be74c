#pragma once

#include "app/data/CountReward.h"
#include "app/data/PlayerBrief.h"
#include "engine/core/Time.h"

#include <array>

namespace sortie {

/// An opponent on offer.
struct MunitionFighter : PlayerBrief {
    static constexpr Int NOT_FOUGHT = 0, WON = 1, LOST = -1;

    Int isFighted = NOT_FOUGHT;

    static MunitionFighter from(const Value& record);
};

/// The player's standing.
struct MunitionInfo {
    Int score = 0;
    Int streakCurr = 0;
    Int winTimes = 0;
    Int warTimes = 0;

    static MunitionInfo from(const Value& record);
};

/// A camp of the supply war: its texts and its flag.
struct MunitionCamp {
    Int nameText = 0;
    Int descriptionText = 0;
    std::string_view flag;
};

/// The supply war between the four nations' camps.
struct MunitionState {
    static constexpr Int munitionRewardTypeWin = CountReward::FOR_WINS, munitionRewardTypeWar = CountReward::FOR_FIGHTS;
    /// In the order of `NATION_CAMP`.
    static constexpr std::array<MunitionCamp, 4> CAMPLTBL{
        {{101501, 27007, "CN"}, {101503, 27008, "USA"}, {101507, 27010, "RUS"}, {101505, 27009, "EU"}}};
    /// The weekly reset: Sunday at 22:00, local time.
    static constexpr DateTime RESET_TIME{.hour = 22, .weekday = 0};

    Int munitionCamp = 0; ///< 0 until one is chosen.
    Int munitionCoin = 0;
    Int munitionFightTimes = 0;   ///< Left.
    Int munitionRefreshTimes = 0; ///< Free ones left.
    MunitionInfo munitionInfo;
    std::map<Int, MunitionFighter> munitionFighters; ///< By slot, from 1.
    std::set<Int> munitionRewardList;                ///< The claimed rows.
};
extern MunitionState MunitionData;

} // namespace sortie
