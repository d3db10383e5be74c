#pragma once

#include "app/battle/BattleContext.h"
#include "app/manager/core/TaskCodeHelpViews.h"

namespace sortie {

/// An attack as it is fired.
struct Shot {
    Int round;
    battle::ReportAttack attack;
    Row skill;
};

inline bool isFan(Int skillSubtype) {
    return skillSubtype == Battle::SKILL_SUBTYPE_5 || skillSubtype == Battle::SKILL_SUBTYPE_6;
}

/// Plays a frame animation of the skill folder on a node.
Sprite& playSkillFrames(Node& parent, const std::string& name, int frames, double framesPerSecond,
                        TaskCodeHelp::EffectOptions options = {});

/// Launches the projectiles of a unit's attack.
namespace SkillAttack {
void play(BattleContext& context, const Shot& shot);
}

/// Draws the impact on a unit that was hit.
namespace SkillEffect {
void play(Row skill, const battle::ReportDefender& defender, BaseActor& actor);
}

/// Stages a player skill over the whole field. Its impacts come later, with its effect record.
namespace TacticAttack {
void play(BattleContext& context, const Shot& shot);
}

} // namespace sortie
