#pragma once

#include "engine/core/Value.h"

namespace sortie {

class Widget;

namespace SpyActionPopups {

/// The stage label, the suspect's portrait and the goods that the outcome pays, as the fight and quiz popups show them.
void showStageAndRewards(Widget& root, const Value& param, const Value& suspect);

} // namespace SpyActionPopups
} // namespace sortie
