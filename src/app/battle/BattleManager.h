#pragma once

#include "app/battleX/consts.h"
#include "engine/core/Value.h"

#include <functional>
#include <optional>
#include <string>

namespace sortie {

/// The one front door to a battle. An entry gets the report, from the server or by simulating the fight, and starts the
/// playback; `endBattle` sends the outcome where the mode needs it and opens the result screen. See docs/battle.md.
struct BattleManagerState {
    // ---- Stages, which the client simulates

    /// `param` is {`code`, `times` 1, and optionally `skyType` and `isSweep`}.
    void enterInstance(const Value& param);
    void enterDungeon(const Value& param);
    void enterOilField(Int floor);
    void enterActivity(Int code, Int skyType = 0);
    void enterSpyAction(Int code, Int map);
    /// The demo of a player skill.
    void enterTacticShow(Int index);

    // ---- Fights that the server resolves

    /// `content` is {`id`, `type`}.
    void enterBesiege(const Value& content);
    void enterWorldBoss(Int bossId);
    /// `content` is {`code`}.
    void enterMilitaryBaseNPC(const Value& content);
    /// `content` is {`fid`, `baseCode`}; absent for a replay.
    void enterMilitaryBaseIS(const Value& content, const Value& report = {});
    /// `type` 1 is a challenge, and 3 a revenge whose mail id is `second`. A replay has no `fid`, and its report there.
    void enterPVP(const Value& fid, const Value& second = {}, Int type = 1);
    void enterRaider(const Value& fid, Int code, const Value& isSweep);
    void enterRobRevenge(const Value& mailId);
    void enterBattlefieldFight(Int index);
    void enterMunitionFight(const Value& index, const Value& report = {});
    void enterUnionBossFight(Int isCost);
    /// Always a replay.
    void enterCompeteStage(const Value& report);
    /// With the caller's reply of `CompeteStage_Fight`.
    void enterCompeteStageFight(const Value& reply);
    void enterMiningWar(const Value& fid, Int resourceType, Int enemyType);
    void enterArenaWorldWarRank(const Value& fid);
    void enterResourcePoint(const Value& pointId);

    // ---- For the playback

    /// Sets `enemyType` for a mode, or else for the current one.
    void setEnemyType(std::optional<consts::BATTLE_TYPE> forMode = {});
    /// `onDone` closes the scene of a simulated fight: before the result screen opens, or when the result is refused.
    void endBattle(const std::function<void()>& onDone = {});
    /// The enemy's name of a report, URL-encoded, as the fight shows it: a player's on one line and cut as names are,
    /// a team that the game names itself (a stage's, a garrison's, a boss's) whole.
    std::string enemyName(const std::string& encoded) const;

    // ---- The latest battle

    std::optional<consts::BATTLE_TYPE> mode;
    std::optional<consts::ACTOR_TYPE> enemyType;
    /// The ground, 1 to 7. Most server fights keep that of the battle before.
    Int skyType = 1;
    /// The fight reply; for a stage, its `code`.
    Value data = Value::map();
    /// The content of a stage's result request.
    Value sendParam;
    /// The content of the last request to help at a military base.
    Value sparam;
};

extern BattleManagerState BattleManager;

namespace Battle {

/// A screen sets this just before it hands a stored report to an entry. The end of the replay clears it.
extern bool IS_PLAY_BATTLE_BACK;

} // namespace Battle
} // namespace sortie
