#pragma once

#include "app/db/Row.h"

#include <map>

/// The rules of the medal chain.
namespace sortie::SoldierRankController {

/// The `starType` of a medal that takes white stars; the others take golden ones.
inline constexpr Int WHITE_STARS = 1;

/// A sum of the bonuses that the medals give to one attribute.
struct AttrTotal {
    Int value = 0;
    bool isPercent = false; ///< The value is in hundredths of a percent.
};

void ActivateCallback(const Value& result);

/// The player's stars of the kind that the medal takes.
Int getStarBalance(Row medal);
/// What the active medals add up to, by `PLANE_ATTR`.
std::map<Int, AttrTotal> getAttrTotals();
/// The next medal can be activated.
bool checkCityExploitHint();
/// There are stars enough for it, whatever the gold.
bool checkSoldierRankEntryHint();

/// The stage of the rank that an activation reached, if the reply says.
void storeStage(const Value& reply);

} // namespace sortie::SoldierRankController
