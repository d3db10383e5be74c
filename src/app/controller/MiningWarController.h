#pragma once

#include "app/data/MiningWarData.h"

namespace sortie {
struct Plane;
}

/// What the client works out for itself in the mining war. What draws is in view/common/MiningWarViews.h.
namespace sortie::MiningWarController {

void GetInfoCallback(const Value& result);
/// Takes over each field that the result's `miningWar` carries.
void getMiningWarData(const Value& result);
/// Applies the payload of "MININGWAR_OVER" to the player and to the well that was attacked.
void applyFightResult(const Value& result);

/// Action points now, and when the next one comes.
struct ActionPoints {
    Int points = 0;
    Int msToNext = 0; ///< Runs on at the cap too.
};
ActionPoints calcAP(Int ap, Int lastTime);
/// The part of the attack or defence vitality that is still spent.
Int calcAVP(Int avp, Int lastTime);
Int calcDVP(Int dvp, Int lastTime);

/// How much of a resource lies in a player's mines, and how much they hold.
struct Stock {
    Int amount = 0;
    Int capacity = 0;
};
/// The stock of one kind in a player's mines; of anybody but the player, the part that can be robbed.
Stock getMiningdata(const Mines& mines, std::string_view uid, Int kind);
/// For bars and wells: 0 when there is no capacity.
double percentOf(double amount, double capacity);

/// The resource that a player's well shows, and how full.
struct Well {
    Int code = 0;
    Int percent = 0;
};
Well getMaxResource(std::string_view uid, const Mines& mines, const RobbedStore& store);

/// The pictures of a well at a fill level.
struct WellPictures {
    std::string well;  ///< For `Asset::getIcon`.
    std::string title; ///< For `Asset::getCommonImg`.
};
WellPictures getMiningWarCellImg(Int resourceCode, Int percent);

bool isOpenTime();
void sortMyplanePlace(std::vector<Plane>& planes);

} // namespace sortie::MiningWarController
