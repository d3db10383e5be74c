#pragma once

#include "app/battleX/BattleUnit.h"

// Whom a skill strikes, whether it lands, and where a unit moves.
namespace sortie::battle {

/// The main targets of a unit's own skill, on the grid that the skill aims at.
Units findMainTarget(BattleUnit& caster, const SkillInfo& skill, const Grid& grid, const Side& opponents,
                     Random& random);
/// The first unit in a column; a boss also reaches the columns on either side.
BattleUnit* findCannonTarget(const BattleUnit& caster, const Grid& grid, int col);
/// The first unit of each of the `count` columns around the caster's, or as many taunting units in their place.
Units getSkillTargets(const BattleUnit& caster, const Grid& grid, Int count, Random& random);
/// The main target, then those that its splash strikes.
Units getHarmTargetsInRange(const Grid& grid, BattleUnit& main, Int harmRange);
Units getHealTargetsInRange(const Grid& grid, const Units& mains, Int radius);
/// A random unit of the foremost row that has any.
BattleUnit* getFrontUnit(const Units& units, Random& random);

/// The first unit that taunts or is the main plane, or else any.
BattleUnit* findMainUnit(const Units& units, Random& random);
/// The units at the offsets "dx,dy;dx,dy" from a unit's cell.
Units findBuffPlaceTargets(const Grid& grid, const BattleUnit& unit, std::string_view offsets);
Units getAliveUnits(Units units);

/// All in ten-thousandths.
bool isHit(double hit, double preHit, double dodge, Random& random);
bool isCirt(double crit, double preCrit, double critResis, Random& random);

/// The next place of a unit that has nobody in front of it: one step towards the nearest column with enemies and room.
int findMovePos(const Grid& own, const Grid& opposing, int row, int col);

} // namespace sortie::battle
