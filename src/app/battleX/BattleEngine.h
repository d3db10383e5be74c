#pragma once

#include "app/battleX/BattleSkill.h"
#include "app/battleX/BattleTactic.h"
#include "engine/core/Random.h"

#include <memory>

namespace sortie::battle {

/// Everything that a fight is made from.
struct FightSetup {
    Battle::Mode battleMode = Battle::BATTLE_MODE_INSTNCE;
    std::vector<UnitSetup> players;
    std::vector<UnitSetup> enemies;
    Int maxRound = Battle::ROUND_INSTANCE;
    /// Whether the HUD offers the player skills.
    bool isSkill = true;

    /// The commander: the `unicode` of the player skills, its level's terms, and its skills by slot.
    Int uid = 0;
    Catalogue::LevelTerms commanderTerms;
    std::array<TacticSetup, Battle::TACTIC_NUM> tactics;

    ReportInfo myInfo;
    ReportInfo enemyInfo;
    Int mapCode = 0;
};

/// Runs one fight and writes its report. It knows no screen, clock or client state: whoever shows the fight calls
/// `step` every `INTERVAL`. The same setup, seed and taps give the same fight.
class BattleEngine {
public:
    /// The report has its line-ups from here on.
    BattleEngine(FightSetup setup, std::uint64_t seed);
    BattleEngine(const BattleEngine&) = delete;

    /// Begins the fight: the UAVs give their bonuses, and auto-cast is off until `setAuto`.
    void startForward();
    /// Plays one round and returns its record; null once the fight is over and the report has its totals.
    const ReportRound* step();
    /// Plays all remaining rounds at once, with auto-cast on.
    void clickSkip();
    bool isOver() const { return _over; }

    const std::shared_ptr<Report>& getReport() const { return _report; }
    Battle::Mode battleMode() const { return _battleMode; }
    Int getRound() const { return _round; }
    bool getIsSkill() const { return _isSkill; }
    bool isAuto() const { return _isAuto; }
    void setAuto(bool isAuto) { _isAuto = isAuto; }
    /// The slot of place 1 to 3; null for any other.
    BattleTactic* tactic(Int place);

    Side& side(int camp) { return camp == Battle::CAMP_PLAYER ? _player : _enemy; }
    Side& opposing(const Side& own) { return side(Battle::CAMP_BOTH - own.camp); }
    BattleUnit& getBattlePlayer() { return *_battlePlayer; }
    Random& random() { return _random; }
    /// Puts a skill in flight and records the attack.
    void launch(BattleSkill skill, ReportRound& round);

private:
    void deploy(Side& side, std::vector<UnitSetup> units, std::map<Int, ReportUnit>& records);
    void createCommander(FightSetup& setup);
    std::optional<bool> outcome() const;
    void checkState(ReportRound& round);
    void ended(bool isWin);

    Battle::Mode _battleMode;
    bool _isSkill;
    Random _random;
    std::shared_ptr<Report> _report = std::make_shared<Report>();
    Side _player{Battle::CAMP_PLAYER};
    Side _enemy{Battle::CAMP_ENEMY};
    std::optional<BattleUnit> _battlePlayer;
    std::deque<BattleTactic> _tactics;
    std::vector<BattleSkill> _listSkill;
    Int _round = 0;
    bool _isAuto = true;
    bool _over = false;
};

} // namespace sortie::battle
