#pragma once

#include "app/data/WashGoldData.h"

/// What the client works out for itself about the gold-washing machine.
namespace sortie::WashGoldController {

/// Loads the level rows of the machine and the store, and whether the last fill was today.
void refreshData();
/// One second of washing, up to what the store holds. Returns the new stock.
Int refreshCurGold();
/// Whether the store is full after one more second of washing. False without a machine.
bool checkHomeWashGoldHint();

} // namespace sortie::WashGoldController
