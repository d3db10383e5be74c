#pragma once

#include "app/db/Row.h"

#include <map>

/// The rules of the world boss.
namespace sortie::WorldBossController {

/// The boss coins that a place in the day's ranking earns; 0 outside every band.
Int getWorldBossReward(Int rank);
/// Keys a server map by number.
std::map<Int, Value> convertServerDataToLocalData(const Value& map);

/// The table row of a boss level; the strongest boss for a level without one.
Row getBossRow(Int lv);
/// The diamonds that the next fight costs once the free ones are used up, after so many paid fights today.
Int getPaidFightCost(Int paidFights);
/// Whole seconds until the current boss's time limit ends; negative afterwards.
Int getLimitSecondsLeft();
/// Seconds until the next free fight; 0 or less when it is due.
double getRecoverySecondsLeft();

/// The harm of the last fight has been shown, or is void.
void forgetLastHarm();

/// The boss takes no fights outside its hours, by the server's clock: from its closing hour to its opening hour.
bool isClosedHour();

} // namespace sortie::WorldBossController
