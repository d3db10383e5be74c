#pragma once

#include "engine/core/Value.h"

namespace sortie {

class Widget;

namespace SpyActionPopups {

/// The stage label, the suspect's portrait and the goods that the outcome pays, as the fight and quiz popups show them.
void showStageAndRewards(Widget& root, const Value& param, const Value& suspect);
/// Fills a horizontal list with a cell of `side` for each reward. Rewards that fit make a list as wide as they are,
/// which its row keeps in the middle; more scroll through the list's whole width.
void showRewardsInMiddle(Widget& list, const Value& rewards, float side);

} // namespace SpyActionPopups
} // namespace sortie
