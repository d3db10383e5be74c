/*
 * Runs one player-skill slot: it waits, fires on a tap or in automatic play, and reports its state
 * each round. A tap is remembered until the slot is ready, and firing launches a BattleSkill in
 * the commander's name with targets chosen here.
 */
#include "app/battleX/BattleTactic.h"

#include "app/battleX/BattleAlgorithm.h"
#include "app/battleX/BattleEngine.h"

#include <algorithm>

namespace sortie::battle {

using namespace Battle;

// A given delay wins, even 0; otherwise a skill without a wait is ready at once and the rest take
// the slot's wait in seconds, turned into rounds.
BattleTactic::BattleTactic(int place, TacticSetup setup)
    : _setup(std::move(setup)), _place(place),
      _delay(_setup.initDelay.value_or(_setup.skillInfo.initDelay == 0 ? 0 : initDelay[place - 1] * ROUNDS_PER_SECOND)),
      _limit(_setup.skillInfo.limit) {}

void BattleTactic::cast(std::optional<Int> target) {
    _isCast = true;
    _target = target;
}

void BattleTactic::onUpdate(ReportRound& round, BattleEngine& engine) {
    // The round that brings the delay to 0 does not fire yet; the next one can.
    if (_delay > 0)
        --_delay;
    else if (_isCast ? _limit > 0 || _buy > 0 : engine.isAuto() && _limit > 0)
        fire(round, engine);
    // At least 1, so that a skill without a cooldown causes no division by zero.
    const double cooldown = std::max<Int>(_setup.skillInfo.atkDelay, 1);
    round.listCast.push_back({_place, _delay, floorToInt(_delay / cooldown * 100), _limit + _buy});
}

void BattleTactic::fire(ReportRound& round, BattleEngine& engine) {
    BattleSkill skill(_setup.skillInfo, engine.getBattlePlayer(), _setup.lv, engine);
    skill.setMainTargets(getPlayerTargets(engine));
    engine.launch(std::move(skill), round);
    _isCast = false;
    _target.reset();
    _delay = _setup.skillInfo.atkDelay;
    --(_buy > 0 ? _buy : _limit);
}

Units BattleTactic::getPlayerTargets(BattleEngine& engine) const {
    const SkillInfo& skill = _setup.skillInfo;
    const Units& units = engine.side(skill.targetCamp == CAMP_PLAYER ? CAMP_PLAYER : CAMP_ENEMY).list;
    if (units.empty() || skill.choiceType == TARGET_CHOICE_82) return units;

    Units targets(std::max<Int>(skill.targetNum, 0));
    if (skill.choiceType == TARGET_CHOICE_80) {
        // Draws are independent, so one unit can be picked several times.
        for (BattleUnit*& target : targets) target = engine.random().pick(units);
        return targets;
    }
    if (skill.choiceType != TARGET_CHOICE_81) return {};
    const auto tapped = std::ranges::find_if(units, [&](const BattleUnit* unit) { return unit->unicode() == _target; });
    if (!engine.isAuto() && tapped == units.end()) return {};
    // The whole list is one unit, so a target number of 3 strikes it three times.
    std::ranges::fill(targets, engine.isAuto() ? getFrontUnit(units, engine.random()) : *tapped);
    return targets;
}

} // namespace sortie::battle
