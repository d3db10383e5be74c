#pragma once

#include "engine/core/Int.h"

#include <string_view>

namespace sortie {

/// The conditions under which the tutorial skips a lesson: the player knows it already, or cannot take it now.
namespace GuideConditions {

/// The `conditionType` of a guide row, and what its `conditionData` lists.
enum Kind : Int {
    always = 1,
    stageReached = 2,    ///< wave code
    ownsPlanes = 3,      ///< count
    formationFilled = 4, ///< count; also holds when nothing is left to place
    planeLevelled = 5,
    equipmentLevelled = 6,
    arenaWon = 7,
    ownsFragments = 8, ///< fragment codes
    airSupplyWon = 9,
    oilfieldWon = 10,
    chestClaimed = 11,                ///< code; 1 for a pass chest, else it is a star chest
    stageReachedAndChestClaimed = 12, ///< wave code, then as above
    equipmentReformed = 13,           ///< item code, count; also holds when those are lacking
    stageNotReached = 14,             ///< wave code
    lacksFragments = 15,              ///< fragment codes
    noPartToFit = 16,
    nothingToPlace = 17,
    onlineRewardsTaken = 18, ///< count
    noWorshipLeft = 19,
    signedIn = 20,
    equipmentAbove = 21, ///< level; also holds at the plane's cap
    lacksTool = 22,      ///< item code, count
    goldMineOpen = 24,
    planeReformed = 26,
    holdsMission = 27, ///< mission id
    medalActivated = 28,
    firstBaseTakenOrUnreached = 29, ///< wave code
    worldBossClosed = 30,
    munitionJoinedOrClosed = 31,
    spyActionPlayedOrClosed = 32,
    lacksGold = 33, ///< amount
    firstSeniorDrawUsed = 34,
    mysteryShopPurchases = 35, ///< exact count
    mysteryShopRefreshes = 36, ///< exact count
    boughtFromStore = 37,      ///< store code
    recommendationHidden = 38,
    planeResearches = 39, ///< exact count
    inGuild = 40,
    tacticLevelled = 41,
    firstUAVDrawUsed = 42,
    ownsUAVs = 43, ///< count
    uavPlaced = 44,
    uavAttached = 45,
    runeResearches = 46, ///< exact count
    runeFitted = 47,
    tacticsPlaced = 48, ///< count
};

/// The data is numbers joined by commas. Any other kind never holds.
bool holds(Int kind, std::string_view data);

} // namespace GuideConditions
} // namespace sortie
