#pragma once

#include "engine/core/Int.h"

#include <map>
#include <optional>
#include <vector>

namespace sortie::battle {

/// A row of the effect table.
struct EffectInfo {
    Int code = 0;
    /// The chance of being laid, of 100.
    double valueRate = 0;
    Int valueType = 0;
    Int valueAttr = 0;
    /// A rate in percent, and a fixed amount.
    double valueRe = 0;
    double valueFix = 0;
    Int valueRound = 0;
    /// The period of its periodic effect; 0 is every round.
    Int valueDelay = 0;
    /// 1 beneficial, -1 harmful.
    Int valueEffect = 0;
    double lvUp = 0;
};

/// A row of the skill or player-skill table, with its effect rows looked up.
struct SkillInfo {
    Int id = 0;
    Int skillType = 0;
    Int iconType = 0;
    Int grade = 0;
    /// The cooldown and the flight, in rounds.
    Int atkDelay = 1;
    Int efcDelay = 1;
    Int initDelay = 0;
    Int limit = 0;
    /// 1 is the caster's own side.
    Int targetCamp = 0;
    Int targetNum = 0;
    Int choiceType = 0;
    Int harmRange = 0;
    Int healRange = 0;
    std::vector<EffectInfo> preEffect;
    EffectInfo midEffect;
    std::vector<EffectInfo> bacEffect;
};

/// What the simulation reads from the tables. Nothing else of it touches them.
namespace Catalogue {

std::optional<SkillInfo> skill(Int id);
std::optional<SkillInfo> playerSkill(Int id);

/// The two terms that a level adds to attack and defence in the damage rule.
struct LevelTerms {
    double battleA = 0;
    double battleB = 0;
};
LevelTerms levelTerms(Int level);

/// What a UAV at a place gives to the places around it.
using UavBuffMap = std::map<int, EffectInfo>;
UavBuffMap uavBuffMap(Int uavCode, Int researchLevel, int place);

} // namespace Catalogue
} // namespace sortie::battle
