#pragma once

#include "app/data/Goods.h"
#include "app/data/PlaneData.h"
#include "app/db/Row.h"

/// What the next step of a unit's growth costs and brings. These rules read tables only, never the player's state.
namespace sortie::GrowthRules {

/// Hit points, attack, physical defence and energy defence, in that order.
using Attributes = std::array<Int, 4>;
/// Their columns in the reroll, research and star tables.
inline constexpr std::array ATTRIBUTE_COLUMNS{"hp", "attack", "physicalDefense", "magicDefense"};
Attributes attributesOf(Row row);

/// An amount of an item whose type is told by the first two digits of its code.
Goods goodsOfCode(Int code, Int amount);

// ---- Levels

/// The three experience items of a plane or a UAV, smallest first.
std::array<Int, 3> expItemsOf(const Plane& unit);
/// What one of them gives, which is also the gold that using it costs.
Int expOfItem(Int code);
/// The experience from the level below to this one; 1 where the table names none.
Int expToReach(const Plane& unit, Int level);
Attributes growthPerLevel(const Plane& unit);

/// How many items the nth step of a hold feeds, counting from 1.
Int itemsOfFeedStep(Int step);

/// What limits a hold on an experience item.
struct FeedLimits {
    Int owned = 0, gold = 0, expPerItem = 1;
    Int alreadyFed = 0;
    /// The whole experience of the next level, when that is the last one allowed.
    std::optional<Int> expOfLastLevel = {};
};
/// How many items a feeding uses, and what stopped it there.
struct FeedStep {
    enum class End { none, stock, gold, level };
    Int items = 0;
    End end = End::none;
    bool operator==(const FeedStep&) const = default;
};
FeedStep limitFeedStep(Int wanted, const FeedLimits& limits);

// ---- Reform

/// Absent for a grade that can't be reformed.
std::optional<Int> reformCap(const Plane& plane);
/// No row at the cap.
Row nextReform(const Plane& plane);
/// The plane's base attributes at its present level, were it at that reform level.
Attributes reformAttributes(const Plane& plane, Int reformLv);
std::vector<Goods> getMaterialList(Row reform);
/// What a reform level activates, in words.
std::vector<std::string> getActivation(Row reform);

// ---- Reroll

inline constexpr std::array<Int, 3> REROLL_COUNTS{1, 5, 10};
/// The VIP level from which so many rerolls may be made at once.
Int rerollVipLevel(Int count);
std::vector<Goods> rerollCosts(Int mode, Int count);
Attributes rerollBonuses(const Plane& plane);
Attributes rerollChanges(const Plane& plane);
Attributes rerollCaps(const Plane& plane);

// ---- Research

/// A research's chance of success, and the grade whose colour shows it.
struct ResearchChance {
    Int percent = 0;
    Int band = 1; ///< 1 to 4; it is shown in the colour of that grade.
    bool operator==(const ResearchChance&) const = default;
};
/// The chance of reaching the level of a research row with that much experience.
ResearchChance getLvUpRate(Row nextLevel, Int exp);
Goods researchCost(Row nextLevel);

// ---- Stars

/// The row that holds the plane's present bonus and the price of leaving it behind.
Row starStep(const Plane& plane);
Row nextStarStep(const Plane& plane);
std::vector<Goods> starCosts(Row step);
/// The parts of a star tool; none for a basic one.
std::vector<Goods> starToolParts(Int code);

} // namespace sortie::GrowthRules
