#pragma once

#include "app/controller/StoreController.h"

#include <vector>

/// The rules of the expedition board. They read no state, so the sandbox shares them.
namespace sortie::ExpeditionRules {

/// The diamonds that the n-th refresh of the board costs.
Int getRefreshCost(Int n);
/// Whether stopping there opens a store.
bool isStoreSpot(Int spot);
/// The spot that many ahead, or behind for a negative number, round the ring.
Int spotAfter(Int spot, Int steps);
/// The spots of a move that ends on `target`: the one that the pawn leaves, then each that it enters.
std::vector<Int> walkTo(Int target, Int steps);
/// The different goods that the spots of a kind can give.
std::vector<Goods> preview(Int spotKind);
std::vector<StoreRow> goodsOnSale(Int spot);

/// The player has opened the expedition.
void seenExpedition();
/// The number that the player has picked for the next move.
void chooseNumber(Int number);

} // namespace sortie::ExpeditionRules
