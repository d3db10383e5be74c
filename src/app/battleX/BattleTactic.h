#pragma once

#include "app/battleX/BattleUnit.h"

namespace sortie::battle {

/// A player skill as it goes into a fight.
struct TacticSetup {
    SkillInfo skillInfo;
    Int lv = 0;
    /// Rounds before its first use, in place of the slot's usual wait.
    std::optional<Int> initDelay;
};

/// One of the commander's three player-skill slots. An empty one has the id 0 and no uses.
class BattleTactic {
public:
    BattleTactic(int place, TacticSetup setup);

    /// The player's tap: the slot fires as soon as it is ready. An aimed skill needs its target's `unicode`.
    void cast(std::optional<Int> target = {});
    /// Adds a use, which only a tap spends. Bought uses do not pile up.
    void buyUse() { _buy = 1; }

    ReportTactic record() const { return {_setup.skillInfo.id, _setup.lv, _place, _delay, _limit}; }
    void onUpdate(ReportRound& round, BattleEngine& engine);

private:
    void fire(ReportRound& round, BattleEngine& engine);
    Units getPlayerTargets(BattleEngine& engine) const;

    TacticSetup _setup;
    int _place;
    Int _delay;
    Int _limit;
    Int _buy = 0;
    bool _isCast = false;
    std::optional<Int> _target;
};

} // namespace sortie::battle
