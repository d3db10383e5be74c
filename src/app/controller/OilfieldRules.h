#pragma once

#include "app/db/Row.h"

/// How the oilfield tower is paged, and what its resets cost. The idle sweep's sums are `RobController`'s.
namespace sortie::OilfieldRules {

inline constexpr Int FLOORS_PER_PAGE = 5;

/// The floors of the page that shows this one, lowest first. The last page always holds the last five.
Rows getCurTollgateList(Int floor);
/// Which of the two map layouts, 1 or 2, shows the floor; they take turns page by page.
Int getMapIndex(Int floor);

/// The floor that an idle sweep from `fromFloor` has reached after so many milliseconds: the first whose sweep time
/// is not yet over, or `topFloor` once it has passed every floor below that.
Int sweepReach(Int fromFloor, Int topFloor, Int elapsedMs);

/// The free reset and those that the VIP level may buy.
Int getResetsPerDay();
Int getResetsLeft();
/// The price of the next reset to be bought; nothing once today's are used up.
std::optional<Int> getResetPrice();

/// The ranking that the reply brings, and the player's place in it.
void storeRank(const Value& reply);

} // namespace sortie::OilfieldRules
