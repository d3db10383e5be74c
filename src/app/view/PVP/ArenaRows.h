#pragma once

#include "app/data/ArenaData.h"

namespace sortie {

class Widget;

/// Fills the layout part `arena-fighter`: rank, head and name.
void showArenaFighter(Widget& cell, const ArenaFighter& fighter);

} // namespace sortie
