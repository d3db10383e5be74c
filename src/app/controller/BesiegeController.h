#pragma once

#include "app/data/BesiegeData.h"
#include "app/data/RankBand.h"

/// The rules of besiege. The alarm for a found enemy, `trigger`, is in view/common/BesiegeAlarm.h.
namespace sortie::BesiegeController {

/// Null when the table has no such enemy. A team stays valid until the player logs out.
const BesiegeTeam* getEnemyData(Int group, Int level);
BesiegeEntry formatBesiegeProtocol(const Value& record);

/// Replaces the list: the player's own find first, then the soonest to escape. An enemy without a team is left out.
void getBesiegeList(const Value& records);
/// Selects the enemy to attack. One without a team leaves nothing selected.
void getCurEnemyData(const Value& record);
/// Takes the `besiegeEnemy` of a campaign fight's reply, if it has one: selects it, and asks for the alarm.
void noteFoundEnemy(const Value& record);

/// Milliseconds until the enemy escapes; negative once it has.
Int getRestTime(const BesiegeEntry& entry);
/// The same as it is shown: in whole seconds, and 0 once the enemy has escaped.
Int getRestSeconds(const BesiegeEntry& entry);

/// The bonuses of the hour: fights at half cost, honour doubled.
struct SpecialTime {
    bool isHalfCost = false;
    bool isDoubleHonor = false;

    bool any() const { return isHalfCost || isDoubleHonor; }
};
SpecialTime getSpecialTimeState();

/// The honour rewards, split into those waiting and those claimed.
struct HonorRewards {
    std::vector<HonorReward> notGot, got;
};
/// Splits all honour rewards by the server's map of those claimed; `getHonorRewardList` stores the outcome.
HonorRewards formatRewardList(const Value& rewardState);
void getHonorRewardList(const Value& rewardState);
Goods getItemTable(const Value& goodsText);

/// The rank bands, the best first. The two positions among them count from 1.
struct RankRewardInfo {
    std::vector<RankBand> bands;
    Int myIndex = 0;     ///< 0 for a rank outside every band.
    Int expectIndex = 0; ///< The band to aim for next.
};
RankRewardInfo getRankRewardInfo(Int rank);

/// Whether the alarm of a found enemy is still to be raised; it is raised once.
bool takeTrigger();
/// The player leaves the hub: its dots go out, but that of the window if it is shut.
void leaveHub(bool isWindowOpen);
/// The player has selected the entry at that position, from 1.
void touchEntry(std::size_t position);

} // namespace sortie::BesiegeController
