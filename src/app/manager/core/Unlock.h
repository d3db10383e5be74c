#pragma once

#include "app/db/Row.h"
#include "engine/core/Int.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

/// Whether the player may use a feature yet. A check is called like a function, `Unlock::isPVP(true)`, where `true`
/// asks for the toast that says why not; it can also be handed on as an `Unlock::Check`.
namespace sortie::Unlock {

/// Both the row's level and its VIP level are reached.
bool isCheckLvs(Row row, bool showMessage = false);
/// The row's level is reached, or its VIP level when it names no level.
bool isCheckLv(Row row, bool showMessage = false);
/// Either is reached.
bool isCheckLvOrVipLv(Row row, bool showMessage = false);

using Check = std::function<bool(bool showMessage)>;

/// A feature that `isCheckLv` decides on its row of the unlock table.
struct Gate {
    Int row;
    bool operator()(bool showMessage = false) const;
};

/// The level in a row of the unlock table.
struct Level {
    Int row;
    Int operator()() const;
};

inline constexpr Gate isPVP{5};
inline constexpr Gate isRaider{6};
inline constexpr Gate isOilField{7};
inline constexpr Gate isEquipChange{10};
inline constexpr Gate isElite{11};
inline constexpr Gate isPeiJianChange{12};
inline constexpr Gate isComminution{13};
inline constexpr Gate isWorldBoss{15};
inline constexpr Gate isNormalStore{16};
inline constexpr Gate isArmamentBlackStore{17};
inline constexpr Gate isEquipStore{18};
inline constexpr Gate isUnion{19};
inline constexpr Gate isMilitaryBase{20};
inline constexpr Gate isAthletics{21};
inline constexpr Gate isCompeteStage{22};
inline constexpr Gate isPlaneRune{24};
inline constexpr Gate isCompeteStageGuess{28};
inline constexpr Gate isResourceWar{29};
inline constexpr Gate isWorship{39};
inline constexpr Gate isUnionCreate{40};
inline constexpr Gate isActivity{41};
inline constexpr Gate isSevenAct{44};
inline constexpr Gate isMonthCard{47};
inline constexpr Gate isMining{48};
inline constexpr Gate isPlaneCultivate{51};
inline constexpr Gate isVipService{52};
inline constexpr Gate isPlaneReform{61};
inline constexpr Gate isStrength{63};
inline constexpr Gate isWildrage{64};
inline constexpr Gate isPlaneUpgradeStar{66};
inline constexpr Gate isAutoFightNormal{70};
inline constexpr Gate isSpyAction{71};
inline constexpr Gate isBesiege{73};
inline constexpr Gate isMunition{74};
inline constexpr Gate isExpedition{75};
inline constexpr Gate isResourcePoint{80};
inline constexpr Gate isTacticCost{81};
inline constexpr Gate isBattlefield{82};
inline constexpr Gate isUAV{83};
inline constexpr Gate isUAVReform{84};
inline constexpr Gate isUAVUpgradeGrade{85};
inline constexpr Gate isUAVResearch{86};
inline constexpr Gate isHelperAttrAdd{89};
inline constexpr Gate isTacticStore{90};
inline constexpr Gate isMiningWar{99};
inline constexpr Gate isArenaWorldWar{100};

bool isWorldChat(bool showMessage = false);
bool isFiveStrength(bool showMessage = false);
bool isQuickBuyEquip(bool showMessage = false);
bool isUnionStore(bool showMessage = false);
bool isBossShop(bool showMessage = false);
bool isShopsLead(bool showMessage = false);
bool isTacticOpen(Int slot, bool showMessage = false);
bool isAutoBattle();
/// The four tabs of the resource points.
std::array<bool, 4> isResourcePointTab();

// When locked, these offer the recharge screen in an alert.
bool isAutoUpgrade();
bool isResourceSweep();
bool isResourceOneKeySweep();
bool isSpyActionSweep();
bool isMilitaryBasePatrol();
bool isAutoComminution();
bool isFiveSweep();
bool isFightFiveTimes();
bool isOnceRob();
bool isTenSweep();
bool isOilFieldSweep(bool showAlert = false);

inline constexpr Level get2SpeedLv{1};
inline constexpr Level getPVPLv{5};
inline constexpr Level getRaiderLv{6};
inline constexpr Level getOilFieldLv{7};
inline constexpr Level getWorldBossLv{15};
inline constexpr Level getNormalStoreLv{16};
inline constexpr Level getArmamentBlackStoreLv{17};
inline constexpr Level getEquipStoreLv{18};
inline constexpr Level getUnionLv{19};
inline constexpr Level getMilitaryBaseLv{20};
inline constexpr Level getCompeteStageGuess{28};
inline constexpr Level getResourceWarLv{29};
inline constexpr Level getWorldChatLv{68};
inline constexpr Level getSpyActionLv{71};
inline constexpr Level getBesiegeLv{73};
inline constexpr Level getMunitionLv{74};
inline constexpr Level getExpedition{75};
inline constexpr Level getResourcePoint{80};
inline constexpr Level getBattlefieldLv{82};
inline constexpr Level getUAVLv{83};
inline constexpr Level getTacticStoreLv{90};
inline constexpr Level getMiningWar{99};
inline constexpr Level getArenaWorldWarLv{100};

/// Absent for a slot that does not exist.
std::optional<Int> getTacticOpenLv(Int slot);
std::optional<Int> getUAVOpenLv(Int slot);
Int getBossShopLv();
Int getShopsLeadLv();

/// A feature's opening level and its name.
struct NamedLevel {
    Int lv = 0;
    std::string note;
};
NamedLevel getHelperAttrAddLv();

Row getMonthCardDB();
Row PlaneCultivate5Times();
Row PlaneCultivate10Times();

} // namespace sortie::Unlock
