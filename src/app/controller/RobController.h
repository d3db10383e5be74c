#pragma once

#include "engine/core/Int.h"

/// The red dots of the challenge menus: each check is true while the player has something to do or to collect there.
namespace sortie::RobController {

// The footer's challenge button, and its two halves
bool checkFooterRobHint();
bool checkRobHint();
bool checkAthleticsHint();

// The arena
bool checkArenaHint();
bool checkArenaShopHint();
bool checkArenaShopRewardHint();
bool checkArenaShopMedalHint();
bool checkArenaWorshipHint();

// Raids: a part can be assembled from the fragments held
bool checkRainerHint();
bool checkRainerItemHint(Int equipId);

// The oilfield tower
bool checkOilFieldHint();
bool checkOilFieldResetHint();
bool checkOilFieldGuajiFinishHint();
bool checkOilFieldGuajiGoHint();

// Besiege
bool checkBesiegeHint();
bool checkBesiegeCellHint();
bool checkBesiegeRewardHint();

// The other modes
bool checkCompeteStageHint();
bool checkMunitionHint();
bool checkMunitionRewardHint();
bool checkWorldBossHint();
bool checkRecourceWarHint();
bool checkSpyActionHint();
bool checkExpeditionDice();

/// The floor that the tower's idle sweep is on now, and the one on which it will end.
Int calcTowerGuajiCurFloor();
Int calcTowerGuajiTopFloor();
/// The seconds that an idle sweep takes over these floors, both included.
Int calcTowerGuajiTime(Int firstFloor, Int lastFloor);

/// The hour of the server clock.
int returnCurrentTime();

} // namespace sortie::RobController
