#pragma once

#include <string_view>

/// What handlers report through `Call::happened`, for missions and activities to count. The amount is how many times
/// it happened, unless a comment says otherwise. Whatever can be read off the player record needs no event.
namespace sortie::sandbox::Event {

// Reported by the shared helpers
inline constexpr std::string_view login = "login";
inline constexpr std::string_view levelUp = "levelUp";
inline constexpr std::string_view recharge = "recharge"; ///< The money paid.
inline constexpr std::string_view spendDiamonds = "spend.diamond";
inline constexpr std::string_view spendOil = "spend.oil";
inline constexpr std::string_view buyEnergy = "buy.21";
inline constexpr std::string_view buyOil = "buy.22";

// The campaign. A sweep counts as so many wins.
inline constexpr std::string_view campaignWin = "campaignWin";
inline constexpr std::string_view eliteWin = "eliteWin";
inline constexpr std::string_view dodgesInFight = "dodgesInFight"; ///< The player's, in one fight.
inline constexpr std::string_view critsInFight = "critsInFight";   ///< Likewise.

// Other modes
inline constexpr std::string_view arenaFight = "arenaFight";
inline constexpr std::string_view arenaWin = "arenaWin";
inline constexpr std::string_view raid = "raid";
inline constexpr std::string_view resourceWarFight = "resourceWarFight";
inline constexpr std::string_view towerFight = "towerFight";
inline constexpr std::string_view worldBossFight = "worldBossFight";
inline constexpr std::string_view worldBossDamage = "worldBossDamage"; ///< Dealt in one fight.
inline constexpr std::string_view besiegeFight = "besiegeFight";
inline constexpr std::string_view basePatrol = "basePatrol";
inline constexpr std::string_view expeditionRoll = "expeditionRoll";
inline constexpr std::string_view spyStage = "spyStage";
inline constexpr std::string_view supplyWarFight = "supplyWarFight";
inline constexpr std::string_view resourcePointTaken = "resourcePointTaken";

// The hangar
inline constexpr std::string_view normalDraw = "normalDraw";
inline constexpr std::string_view advancedDraw = "advancedDraw";
inline constexpr std::string_view planeTraining = "planeTraining";
inline constexpr std::string_view equipStrengthen = "equipStrengthen";
inline constexpr std::string_view equipReform = "equipReform";
inline constexpr std::string_view partStrengthen = "partStrengthen";

// Shops and friends
inline constexpr std::string_view mysteryRefresh = "mysteryRefresh";
inline constexpr std::string_view mysteryBuy = "mysteryBuy";
inline constexpr std::string_view friendGift = "friendGift";

} // namespace sortie::sandbox::Event
