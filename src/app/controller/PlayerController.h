#pragma once

#include "app/db/Row.h"
#include "engine/core/Value.h"

/// The rules over the player record: currencies, recovery, level, VIP, power and their red dots.
namespace sortie::PlayerController {

/// Applies a map such as {"player.gold": 500} of new totals.
void updateAttrs(const Value& attributes);
void updateDiamond(Int amount);
void updateGold(Int amount);
void updateOil(Int amount);
void updateEnergy(Int amount);
void updateExploit(Int amount);
void updateArenaCoin(Int amount);
void updateTechPoint(std::optional<Int> amount);
void updateScienceNum(std::optional<Int> amount);
void updateBookDrawNum(std::optional<Int> amount);
/// Whether an item type is that of the currencies.
bool isAttributeByType(Int type);
/// Takes a price that the server has confirmed but will not report. Only the currencies of such shops are known.
void updateAttibuteByCode(Int price, Int code);

void updatePlayerLv(Int level);
void updatePlayerExp(Int exp);
/// To be called once `vipScore` holds the new score. Announces a new level, or progress towards the next.
void updatePlayerVipLv(Int vipLv, Int oldScore);
void updateForce(Int force);
/// A growth screen shows the next change of power itself, after its animation, rather than at once.
void holdForceChange();
/// The change of power is no longer held; returns whether it was.
bool releaseForceChange();

/// The caps of oil and energy at a level.
struct Caps {
    Int maxOil = 0;
    Int maxSpy = 0;
};
Caps updatePlayerMaxOilSpy(Int level);
/// Makes the caps of the present level the player's.
void applyCaps();

/// Seconds until the next point and until the cap is reached; both 0 at or above the cap.
struct Recovery {
    Int toNextPoint = 0;
    Int toFull = 0;
    bool operator==(const Recovery&) const = default;
};
/// Restart the countdowns from the server time of the last recovery step, and return them.
Recovery updateOilRecoveryTime(Int lastRecordOilTime);
Recovery updateEnergyRecoveryTime(Int lastRecordEnergyTime);

/// The military rank can be raised.
bool checkPlayerHonorUpHint();
bool checkSoldierRankAndHonorHint();
/// A month card's diamonds of today are waiting.
bool checkHomeMonthCardHint();
bool checkHomeFirstRechargeHint();
/// Some VIP gift, or the one of a store row, can be bought now.
bool checkVipHint();
bool checkVipReward(const Row& gift);

/// Whether a new level is still to be congratulated on; it is, once.
bool takeLevelUp();
/// The player has chosen between a plain account and a super one, before the login.
void chooseAccountKind(bool isSuper);
/// The sex of the commander that the player has chosen for the new role.
void chooseGender(Int sex);
/// The new role has been created with this name.
void storeRoleName(const std::string& name);
/// The tutorial goes no further.
void endTutorial();

} // namespace sortie::PlayerController
