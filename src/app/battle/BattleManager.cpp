// The entries to a battle. BattleManagerEnd.cpp has its ends.
#include "app/battle/BattleManager.h"

#include "app/battle/Engine.h"
#include "app/battleX/BattleManagerX.h"
#include "app/data/PlaneData.h"
#include "app/data/PlayerData.h"
#include "app/data/TacticShowData.h"
#include "app/data/WarData.h"
#include "app/data/WorldBossData.h"
#include "app/db/SQL.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/GuideManager.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Codec.h"

#include <ctime>

namespace sortie {

BattleManagerState BattleManager;
bool Battle::IS_PLAY_BATTLE_BACK = false;

namespace {

using consts::BATTLE_TYPE;
using enum BATTLE_TYPE;

// Stands below `BattleManager` because objects at namespace scope in one file are constructed in
// the order of their definitions.
const StateEntry entry{"BattleManager", BattleManager};
const StateEntry replayEntry{"IS_PLAY_BATTLE_BACK", Battle::IS_PLAY_BATTLE_BACK};

// ---- Simulated fights

battle::BattleManagerX::Player playerWith(Value planes) {
    // Reads the tactics from `WarData` at this moment, so a caller that wants others, as
    // `enterTacticShow` does, must store them there first.
    return {.uid = Value(PlayerData.uid).toInt(),
            .name = PlayerData.name,
            .level = PlayerData.lv,
            .planes = std::move(planes),
            .battleTactics = WarData.battleTactics,
            .isGuideStart = GuideManager::isGuideStart()};
}

void simulate(battle::FightSetup fight) {
    const auto simulation = std::make_shared<battle::BattleEngine>(std::move(fight), Random::shared().next());
    // The playback and `sendResult` share this one report, so the result request is built from the
    // fight that was shown.
    WarData.warReport = simulation->getReport();
    // `endBattle` clears the flag only on its path for server fights, so one left set would
    // outlast this fight and make a later entry look like a replay.
    Battle::IS_PLAY_BATTLE_BACK = false;
    Engine::start(simulation, WarData.warReport);
}

/// A fight that the client simulates with the planes that the server hands out.
struct StageFight {
    // Chooses the playback's rules and the ending in `endBattle`; `simulationMode` is what the
    // simulation gets for the same fight.
    BATTLE_TYPE mode;
    Battle::Mode simulationMode;
    /// The content of its result request.
    Value param;
    Int skyType = 1;
    // Empty keeps the current map type, as for `enterInstance` and `enterDungeon`.
    std::optional<Int> mapType = {};
};

void enterStage(StageFight stage) {
    // Processor time used by the program, not the time of day. The cast keeps the fraction: at
    // 1,000,000 ticks a second, 2,500,000 ticks give 2.5.
    const double processorSeconds = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
    // The shared battle state is written in the reply handler, so a refused request leaves that of
    // the previous battle in place. The handler owns `stage`, as it runs after this function has
    // returned.
    Requests::send("War_GetPlane", {{"time", processorSeconds}}, [stage = std::move(stage)] {
        const Int code = stage.param["code"].toInt();
        WarData.curMapType = stage.mapType.value_or(WarData.curMapType);
        BattleManager.mode = stage.mode;
        // Kept for the end of the fight, when `sendResult` builds the result request from it.
        BattleManager.sendParam = stage.param;
        BattleManager.data.set("code", code);
        BattleManager.skyType = stage.skyType;
        // Comes last, because it starts the engine, and the mode and the ground must be in place
        // by then.
        simulate(battle::BattleManagerX::enterPVE(stage.simulationMode, playerWith(PlaneData.battlePlanes), code));
    });
}

// ---- Reports

void playReport(BATTLE_TYPE mode, const Value& process) {
    // Leaves `data` and the replay flag alone. A replay therefore comes here directly, and the
    // flag lasts until `endBattle`, which then opens no result screen.
    BattleManager.mode = mode;
    Engine::start(nullptr, std::make_shared<battle::Report>(battle::Report::fromValue(process)));
}

/// Plays a fight that the server has just resolved. `data` is what its end will need.
void playFight(BATTLE_TYPE mode, Value data, const Value& process) {
    // Replaces everything kept from the battle before; `ResultScreen::ofServerFight` gets it at
    // the end.
    BattleManager.data = std::move(data);
    Battle::IS_PLAY_BATTLE_BACK = false;
    playReport(mode, process);
}

/// The same where that is the reply itself, with some fields of the request.
void playReply(BATTLE_TYPE mode, const Value& reply, const Value& added = Value::map()) {
    // Merges into a copy, so the caller can still pass the untouched reply on with a notice, as
    // `enterMunitionFight` does.
    playFight(mode, Value(reply).merge(added), reply["process"]);
}

bool isReplay(const Value& report) {
    // The flag alone isn't enough: without a report there is nothing to play, and the entry goes
    // on to its request.
    return Battle::IS_PLAY_BATTLE_BACK && report.isPresent();
}

} // namespace

void BattleManagerState::enterInstance(const Value& param) {
    // The ground is 1 when `param` names none.
    enterStage({INSTANCE, Battle::BATTLE_MODE_INSTNCE, param, param["skyType"].toInt(1)});
}

void BattleManagerState::enterDungeon(const Value& param) {
    enterStage({DUNGEON, Battle::BATTLE_MODE_DUNGEON, param, param["skyType"].toInt(1)});
}

void BattleManagerState::enterOilField(Int floor) {
    // The request content is only the floor, as `code`; the ground comes from the floor's row in
    // the tables.
    enterStage({OILFIELD, Battle::BATTLE_MODE_OIL_FIELD, Value{{"code", floor}},
                SQL::getOilField(floor)["skyType"].toInt(), WarState::WAR_MAP_TYPE_OILFIELD});
}

void BattleManagerState::enterActivity(Int code, Int sky) {
    enterStage({ACTIVITY, Battle::BATTLE_MODE_RESOURCE, Value{{"code", code}}, sky, WarState::WAR_MAP_TYPE_ACTIVITY});
}

void BattleManagerState::enterSpyAction(Int code, Int map) {
    // `map` stays in `sendParam` with the code, ready for the result request. The ground is fixed
    // at 1.
    enterStage({SPYACTION, Battle::BATTLE_MODE_SPYACTION, Value{{"code", code}, {"map", map}}, 1,
                WarState::WAR_MAP_TYPE_SPYACTION});
}

void BattleManagerState::enterTacticShow(Int index) {
    constexpr Int cityByNight = 5;
    // Must come before `playerWith`, which reads these tactics. There is no request here, so the
    // fight starts within this call, and `endBattle` sends no result for this mode.
    WarData.battleTactics = TacticShowData::getBattleTactics(index);
    mode = TACTICSHOW;
    skyType = cityByNight;
    simulate(battle::BattleManagerX::enterTacticShow(playerWith(TacticShowData::getBattlePlanes(index)),
                                                     TacticShowData::getMonsters(index)));
}

void BattleManagerState::enterBesiege(const Value& content) {
    Requests::send("Besiege_FightBegin", content, [this](const Value& reply) {
        // Counted in the reply, so that a refused fight doesn't move the guide on.
        GuideManager::count();
        skyType = 1;
        // Wrapped as `result`, because the result screen of this mode is given that field rather
        // than the whole of `data`.
        playFight(BESIEGE, {{"result", reply}}, reply["process"]);
    });
}

// There is one boss at a time, so the server needs no id.
void BattleManagerState::enterWorldBoss(Int /*bossId*/) {
    Requests::send("WorldBoss_FightBegin", Value::map(), [this](const Value& reply) {
        GuideManager::count();
        skyType = 1;
        // A copy, since the reply is const. It is marked as won if the boss is dead when the reply
        // arrives; otherwise the reply's own fields stand.
        Value result = reply;
        if (WorldBossData.boss.isDead()) result.set("fightWin", 1);
        playFight(WORLDBOSS, {{"result", std::move(result)}}, reply["process"]);
    });
}

void BattleManagerState::enterMilitaryBaseNPC(const Value& content) {
    WarData.curMapType = WarState::WAR_MAP_TYPE_MILITARY_BASE;
    Requests::send("MilitaryBase_Fight", content, [](const Value& reply) {
        GuideManager::count();
        playReply(MILITARYBASENPC, reply);
    });
}

void BattleManagerState::enterMilitaryBaseIS(const Value& content, const Value& report) {
    WarData.curMapType = WarState::WAR_MAP_TYPE_MILITARY_IS;
    if (content.isAbsent() && isReplay(report)) return playReport(MILITARYBASEIS, report);
    Requests::send("MilitaryBase_Help", content, [this, content](const Value& reply) {
        // `endBattle` takes the friend's `fid` from here for another try, as `playReply` keeps
        // only the reply.
        sparam = content;
        playReply(MILITARYBASEIS, reply);
    });
}

void BattleManagerState::enterPVP(const Value& fid, const Value& second, Int type) {
    WarData.curMapType = WarState::WAR_MAP_TYPE_PVP;
    // `second` has two roles: the stored report when there is no `fid`, and the mail id of the
    // request otherwise.
    if (fid.isAbsent() && isReplay(second)) {
        // `playReport` doesn't replace `data`, so the opponent of an earlier arena fight has to be
        // removed by hand.
        data.erase("fid");
        data.erase("pvpServData");
        return playReport(ARENA, second);
    }
    const Value content{{"times", 1}, {"fid", fid}, {"type", type}, {"mailId", second}};
    Requests::send("Arena_FightBegin", content, [fid](const Value& reply) {
        GuideManager::count();
        playFight(ARENA, {{"fid", fid}, {"pvpServData", reply}}, reply["process"]);
        // `playFight` has just started the engine, so its context holds this fight's report;
        // without an instance there is nothing to dump.
        if (Engine* engine = Engine::getInstance()) dumpBattleReport(*engine->getContext().report);
        Requests::send("Arena_GetInfo", Value::map(), [] { Global::UIPushNotice(Notice::ARENA_GETINFO_SUCCESS); });
    });
}

void BattleManagerState::enterRaider(const Value& fid, Int code, const Value& isSweep) {
    WarData.curMapType = WarState::WAR_MAP_TYPE_RAIDER;
    // Built once for two uses: the content of the request, and the base of what the end needs for
    // another try.
    const Value raid{{"fid", fid}, {"code", code}, {"isSweep", isSweep}};
    Requests::send("Raider_FightBegin", raid, [raid](const Value& reply) {
        GuideManager::count();
        // Plays the first result of the list, the same one that `endRaider` judges.
        playFight(RAIDER, Value(raid).set("raiderServData", reply), reply["robResultList"].at(0)["process"]);
    });
}

void BattleManagerState::enterRobRevenge(const Value& mailId) {
    WarData.curMapType = WarState::WAR_MAP_TYPE_ROB_REVENGE;
    Requests::send("Mail_RobRevenge", {{"id", mailId}}, [mailId](const Value& reply) {
        Global::UIPushNotice(Notice::ROB_REVENGE_SUCCESS, reply);
        // The mail id is added for the loss screen, which needs it for another try.
        playReply(ROBREVENGE, reply, {{"mailId", mailId}});
    });
}

void BattleManagerState::enterBattlefieldFight(Int index) {
    WarData.curMapType = WarState::WAR_MAP_TYPE_BATTLEFIELD_FIGHT;
    // The server keys the points by their number as text.
    // A fight whose reply is lost may have been fought: the map is read anew, so that it shows the fights left and
    // the damage that the server holds.
    const auto readMapAgain = [](const Value& refusal) {
        // A refusal that is present is the server's own answer, so only a missing one leads to the
        // second request.
        if (!refusal.isPresent())
            Requests::send("Battlefield_GetInfo", Value::map(),
                           [](const Value&) { Global::UIPushNotice(Notice::BATTLEFIELD_FIGHT_SUCCESS); });
    };
    // The index goes out as text but is kept as a number: 3 is sent as "3" and stored in `data` as
    // 3.
    Requests::send(
        "Battlefield_Fight", {{"index", std::to_string(index)}},
        [index](const Value& reply) {
            playReply(BATTLEFIELDFIGHT, reply, {{"index", index}});
            Global::UIPushNotice(Notice::BATTLEFIELD_FIGHT_SUCCESS);
        },
        readMapAgain);
}

void BattleManagerState::enterMunitionFight(const Value& index, const Value& report) {
    WarData.curMapType = WarState::WAR_MAP_TYPE_MUNITION_FIGHT;
    // Unlike `enterPVP`, this looks only at the flag and the report; `index` plays no part in a
    // replay.
    if (isReplay(report)) return playReport(MUNITIONFIGHT, report);
    // A fight whose reply is lost may have been fought: the opponents and the standing are read anew.
    const auto readStandingAgain = [](const Value& refusal) {
        if (!refusal.isPresent())
            Requests::send("Munition_GetInfo", Value::map(),
                           [](const Value& reply) { Global::UIPushNotice(Notice::MUNITION_FIGHT_SUCCESS, reply); });
    };
    Requests::send(
        "Munition_Fight", {{"index", index}},
        [](const Value& reply) {
            GuideManager::count();
            playReply(MUNITIONFIGHT, reply);
            Global::UIPushNotice(Notice::MUNITION_FIGHT_SUCCESS, reply);
        },
        readStandingAgain);
}

void BattleManagerState::enterUnionBossFight(Int isCost) {
    Requests::send("Union_BossFight", {{"isCost", isCost}}, [](const Value& reply) {
        playReply(UNIONBOSS, reply);
        Global::UIPushNotice(Notice::UNION_BOSS_FIGHT_SUCCESS);
    });
}

void BattleManagerState::enterCompeteStage(const Value& report) {
    // The replay flag stays as the caller set it. `ofServerFight` has no case for this mode, so
    // the end opens no result screen either way.
    playReport(COMPETESTAGE, report);
}

void BattleManagerState::enterCompeteStageFight(const Value& reply) {
    WarData.curMapType = WarState::WAR_MAP_TYPE_COMPETESTAGE_FIGHT;
    playReply(COMPETESTAGEFIGHT, reply);
}

void BattleManagerState::enterMiningWar(const Value& fid, Int resourceType, Int opponentType) {
    WarData.curMapType = WarState::WAR_MAP_TYPE_MININGWAR;
    Requests::send("MiningWar_Fight", {{"fid", fid}, {"resourceType", resourceType}, {"enemyType", opponentType}},
                   [opponentType](const Value& reply) {
                       playReply(MININGWAR, reply, {{"enemyType", opponentType}});
                   });
}

void BattleManagerState::enterArenaWorldWarRank(const Value& fid) {
    // Lost on the way back, the fight may have been fought: the war is read anew, with the score and the opponents
    // that the server now holds, as the end of a fight would show them.
    Requests::send(
        "ArenaWorldWar_fight", {{"fid", fid}}, [](const Value& reply) { playReply(ARENAWORLDWAR, reply); },
        [](const Value& refusal) {
            if (refusal.isPresent()) return;
            Requests::send("ArenaWorldWar_getInfo", Value::map(),
                           [] { Global::UIPushNotice(Notice::AREANWORLDWAR_REFRESHENEMY); });
        });
}

void BattleManagerState::enterResourcePoint(const Value& pointId) {
    Requests::send("ResourcePoint_Fight", {{"pointId", pointId}}, [](const Value& reply) {
        // Set in the reply, so a refused fight leaves the map type as it was.
        WarData.curMapType = WarState::WAR_MAP_TYPE_RESOURCE_POINT;
        playReply(RESOURCEPOINT, reply);
    });
}

void BattleManagerState::setEnemyType(std::optional<BATTLE_TYPE> forMode) {
    using enum consts::ACTOR_TYPE;
    // The argument goes before the current mode, and with neither the mode counts as INSTANCE,
    // which falls to the default below.
    switch (forMode.value_or(mode.value_or(INSTANCE))) {
    case WORLDBOSS: enemyType = PVE_BOSS; break;
    case BESIEGE: enemyType = PVE_BESIEGE; break;
    case UNIONBOSS: enemyType = PVE_GUILDBOSS; break;
    case RAIDER:
    case ARENA:
    case COMPETESTAGE:
    case ROBREVENGE:
    case MININGFIGHT:
    case MUNITIONFIGHT:
    case TACTICSHOW:
    case RESOURCEPOINT:
    case COMPETESTAGEFIGHT:
    case BATTLEFIELDFIGHT:
    case MININGWAR:
    case ARENAWORLDWAR: enemyType = PVP_ENEMY; break;
    // Takes the stages, such as INSTANCE and DUNGEON, and also both military base modes.
    default: enemyType = PVE_ENEMY;
    }
}

std::string BattleManagerState::enemyName(const std::string& encoded) const {
    // Decoded before any cutting, since a cut through the encoded text could split an escape
    // sequence.
    const std::string name = Codec::urlDecode(encoded);
    // An unset type counts as a player, so the name is then treated as a player's.
    const bool isPlayer = enemyType.value_or(consts::ACTOR_TYPE::PVP_ENEMY) == consts::ACTOR_TYPE::PVP_ENEMY;
    return isPlayer ? PlayerText::name(name) : PlayerText::line(name);
}

} // namespace sortie
