#pragma once

#include "app/data/MunitionData.h"
#include "app/data/RankBand.h"

/// The rules of the supply war. Its red dots are `RobController`'s.
namespace sortie::MunitionController {

std::vector<RankBand> formatRankReward();
CountRewards formatRewardList();

/// An empty record for a camp that there is not.
MunitionCamp getCamp(Int camp);
/// The coins that beating an opponent of that power should bring.
Int estimateCoins(Int opponentForce);
/// The part of a win's coins that is owed to the winning streak.
Int getStreakBonus(Int streak);
Int getSecondsUntilReset();

} // namespace sortie::MunitionController
