#pragma once

#include "app/data/Codes.h"
#include "app/data/MiningData.h"
#include "app/data/MiningWarData.h"

namespace sortie {
struct Plane;
}

/// What the client works out for itself in the mining war. What draws is in view/common/MiningWarViews.h.
namespace sortie::MiningWarController {

/// A kind of mine of the mining war: its resource and that resource's worth, the field of the raid store that holds
/// it, and its pictures (the title for `Asset::getCommonImg`, the wells for `Asset::getIcon`).
struct MineKind {
    Int kind;
    Int code;
    double worthInGold;
    std::string_view storeField;
    const char *full, *half, *empty, *title;
};
/// In the order the screens show them.
inline constexpr MineKind mineKinds[] = {
    {MiningState::GOLD_MINE_TYPE, ATTR_CODE::GOLD, 1, "gold", "MiningPVP1", "MiningPVP2", "MiningPVP3",
     "Mine_TitleGold"},
    {MiningState::OIL_MINE_TYPE, ATTR_CODE::OIL, 1691, "oil", "MiningPVP7", "MiningPVP8", "MiningPVP9",
     "Mine_TitleOil"},
    {MiningState::SPY_MINE_TYPE, ATTR_CODE::SPY, 2699, "spy", "MiningPVP4", "MiningPVP5", "MiningPVP6",
     "Mine_TitleSpy"},
};

void GetInfoCallback(const Value& result);
/// Takes over each field that the result's `miningWar` carries.
void getMiningWarData(const Value& result);
/// Applies the payload of "MININGWAR_OVER" to the player and to the well that was attacked.
void applyFightResult(const Value& result);

/// Takes the wells that a refresh drew, and when it was drawn.
void storeRefresh(const Value& reply);
/// The default target's time is up: it leaves its place.
void dropDefaultTarget();
/// The raid store has been collected, as of the reply's time.
void storeCollected(const Value& reply);
/// The kind of resource that the shield now protects.
void storeProtection(const Value& reply);
/// The raid store holds this much of a kind.
void setRobbedAmount(Int kind, Int amount);
/// The attacks, newest first, with the call for help that the player has taken up showing who took it.
void sortAttacks();
/// Whether the attack at that place of the list calls for help now; nothing when a list fetched since holds another
/// fight there.
void setCallsForHelp(std::size_t at, Int fightTime, bool isForHelp);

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

/// The mining war leads from the mines while its activity runs and the player may take part.
bool isMiningWarRunning();

} // namespace sortie::MiningWarController
