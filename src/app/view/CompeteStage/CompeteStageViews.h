#pragma once

#include "app/data/PlayerBrief.h"

namespace sortie {

class Widget;

namespace CompeteStageViews {

/// A player's head as the tournament shows it: tinted as a place of 1 or 2, else as the player's own or another's.
/// Touching it opens the player card.
void showHead(Widget& panel, const PlayerBrief& player, Int place = 0);

} // namespace CompeteStageViews
} // namespace sortie
