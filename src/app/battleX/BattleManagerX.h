#pragma once

#include "app/battleX/BattleEngine.h"

/// Sets fights up: turns plane records and stage rows into what the simulation takes.
namespace sortie::battle::BattleManagerX {

/// What the player brings to a fight.
struct Player {
    Int uid = 0;
    std::string name;
    Int level = 1;
    /// Plane and UAV records with their full attributes, as `War_GetPlane` gives them.
    Value planes;
    /// Records {`id`, `lv`, `place`, and optionally `initDelay` in rounds}.
    Value battleTactics;
    /// During the tutorial the second slot of a campaign fight is ready sooner.
    bool isGuideStart = false;
};

/// The records that stand in the formation.
std::vector<UnitSetup> initPlayerList(const Value& records, bool mainPlaneOnly = false);
/// From a stage's text of monster codes, one for each place.
std::vector<UnitSetup> initMonsterList(std::string_view codes);
/// One monster at a place.
UnitSetup monsterUnit(Int code, int place);

/// A fight that lacks only its enemies.
FightSetup withPlayer(Battle::Mode mode, const Player& player, Int maxRound);
/// The fight of a campaign or elite stage, a tower floor, a resource-war stage or a spy action.
FightSetup enterPVE(Battle::Mode mode, const Player& player, Int code);
/// The demo of a player skill, whose enemies are plane records too.
FightSetup enterTacticShow(const Player& player, const Value& enemies);

} // namespace sortie::battle::BattleManagerX
