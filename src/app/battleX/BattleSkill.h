#pragma once

#include "app/battleX/BattleUnit.h"

namespace sortie::battle {

/// One firing of a skill, from the round that fixes its targets and the caster's attack to the round in which it lands.
/// The damage rule lives here.
class BattleSkill {
public:
    /// A unit's own skills are of level 0.
    BattleSkill(const SkillInfo& info, BattleUnit& caster, Int level, BattleEngine& engine);

    void setMainTargets(Units targets) { _mainTargets = std::move(targets); }
    ReportAttack attackRecord() const;
    /// Counts the flight down; true once it has landed.
    bool onUpdate(ReportRound& round);

private:
    using Defenders = std::vector<ReportDefender>;
    /// The damage of one strike, and the base damage that its after-effects go by.
    struct Harm {
        double amount;
        double base;
        bool critical;
    };

    Defenders effectTargets();
    void effectHarm(Defenders& defenders);
    void strike(BattleUnit& unit, bool isMain, Defenders& defenders);
    Harm harmAgainst(const BattleUnit& unit);
    bool shareHarm(BattleUnit& holder, const Harm& harm, Defenders& defenders);
    void reflectHarm(BattleUnit& holder, const Harm& harm, Defenders& defenders);
    void effectAvgHarm(Defenders& defenders);
    void effectHeal(Defenders& defenders);
    void effectBuff(Defenders& defenders);

    void layAfterEffects(BattleUnit& unit, double baseHarm, ReportDefender& record);
    bool isImmune(const BattleUnit& unit) const;
    bool isPlayerSkill() const { return _info->skillType == Battle::SKILL_TYPE_8; }
    Random& random() const;

    const SkillInfo* _info;
    BattleUnit* _caster;
    BattleEngine* _engine;
    const Grid* _posList;
    Int _level;
    Int _round;
    Units _mainTargets;

    // The caster as it was when it fired.
    bool _isKuangBao;
    bool _physical;
    double _attack;
    double _hit;
    double _crit;
    double _harmUp;
    double _preHit = 0;
    double _preCrit = 0;
};

} // namespace sortie::battle
