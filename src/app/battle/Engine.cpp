// The start, the clock and the end of a battle's playback. EngineRounds.cpp plays the records.
#include "app/battle/Engine.h"

#include "app/battle/Algorithm.h"
#include "app/battle/BaseActor.h"
#include "app/battle/BaseTactic.h"
#include "app/battle/BattleManager.h"
#include "app/battle/BattleUI.h"
#include "app/battleX/BattleEngine.h"
#include "app/db/SQL.h"
#include "app/lib/event/MsgDispatcher.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Seams.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/model/Model.h"
#include "engine/render/Texture.h"

namespace sortie {
namespace {

using namespace Battle;

#ifdef __APPLE__
constexpr bool dumpsReports = true;
#else
constexpr bool dumpsReports = false;
#endif

// The handle does not keep the node alive: the battle screen owns it, and a check of the handle
// comes before each use here.
Handle<Engine> instance;

void disposeBattleEngine() {
    if (instance) instance->dispose();
}

const SeamEntry seam{Seams::disposeBattleEngine, disposeBattleEngine};

/// Drops the models and textures of the last battle, once its nodes have been freed and the result that follows has
/// opened: freeing them and handing the memory back takes about ten milliseconds, which the result's opening would wait
/// for.
void clearCache(Node& scene) {
    constexpr double resultOpenedSeconds = 1;
    scene.after(resultOpenedSeconds, [] {
        Model::releaseUnused();
        Texture::releaseUnused();
    });
}

} // namespace

void dumpBattleReport(const battle::Report& report) {
    if (dumpsReports) Files::writeAtomically(Files::writableFolder() + "log2.txt", Json::encode(report.toValue()));
}

Engine* Engine::getInstance() {
    return instance.get();
}

// Expects a report; the simulation may be null, and that choice decides in `startBattle` whether
// rounds are worked out live or read from the report.
void Engine::start(std::shared_ptr<battle::BattleEngine> simulation, std::shared_ptr<battle::Report> report) {
    // Closing an earlier battle runs `exited`, which clears this flag unless that battle was
    // handed over. The value meant for the new battle is therefore kept aside and put back.
    const bool isReplay = IS_PLAY_BATTLE_BACK;
    disposeBattleEngine();
    IS_PLAY_BATTLE_BACK = isReplay;

    auto* scene = dynamic_cast<BattleUI*>(Dialogs::showDialog(BattleUI::screenName));
    if (!scene) return;
    Engine& engine = scene->add<Engine>();
    instance = engine;
    engine._context.report = std::move(report);
    engine._context.battleEngine = std::move(simulation);
    engine._context.scene = scene;
    engine._context.layer = &scene->actorLayer();
    consts::HEIGHT = scene->actorLayer().height();

    MsgDispatcher::registerListener(
        BattleMessage::paused, [&engine] { engine.pause(); }, &engine, &engine);
    MsgDispatcher::registerListener(
        BattleMessage::resumed, [&engine] { engine.resume(); }, &engine, &engine);
    // The actors must exist before the banner starts, because `initActor` raises the count of
    // arrivals that the banner waits for.
    engine.initStep();
    engine.enterAnimation();
}

// The enemy type has to be set before it is read for the enemy's actors, and the boss gets its
// name before the banner shows it. The screen is initialised last, when the actors and skill
// buttons are in the context.
void Engine::initStep() {
    const battle::Report& report = *_context.report;
    initActor(report.playerList, CAMP_PLAYER, consts::ACTOR_TYPE::PVE_PLAYER);
    BattleManager.setEnemyType();
    nameBoss();
    initActor(report.enemyList, CAMP_ENEMY, *BattleManager.enemyType);

    for (const auto& [key, tactic] : report.playerTacticList) {
        if (Widget* button = _context.scene->tacticButton(tactic.place))
            _context.listTactic[tactic.place] = &button->add<BaseTactic>(*this, *button, tactic);
        else
            Log::warning("battle: there is no skill slot {}", tactic.place);
    }
    _context.scene->init(*this);
}

// Boss fights take the enemy's name from the tables, and the other modes keep the one in the
// report, as does a boss without a row. The name is written into the shared report in its
// URL-encoded form, the form from which the banner also decodes the player's name.
void Engine::nameBoss() {
    battle::ReportInfo& enemy = _context.report->enemyInfo;
    Row boss;
    if (BattleManager.mode == consts::BATTLE_TYPE::WORLDBOSS) boss = SQL::getWorldBoss(enemy.lv);
    if (BattleManager.mode == consts::BATTLE_TYPE::BESIEGE) boss = SQL::getBesiegeEnemy(enemy.code);
    if (BattleManager.mode == consts::BATTLE_TYPE::UNIONBOSS) boss = SQL::getGuildBoss(enemy.code);
    if (boss) enemy.name = Codec::urlEncode(boss["name"].toText());
}

void Engine::initActor(const std::map<Int, battle::ReportUnit>& units, Int camp, consts::ACTOR_TYPE type) {
    constexpr float approach = 1000;
    constexpr Int fewestSteps = 5;
    constexpr double stepsPerSecond = 20;
    // Each unit is copied, so that setting its camp leaves the report as it was.
    for (auto [key, unit] : units) {
        unit.camp = camp;
        const ActorConfig config = ActorConfig::of(unit, type);
        // A second unit with the same `unicode` in a camp is refused as well, because `listUnit`
        // holds one actor for each and the first would no longer be found.
        if (!config.puppet || !Algorithm::isPlace(unit.place) || _context.actor(camp, unit.unicode)) {
            Log::warning("battle: unit {} of camp {} can't be shown", unit.unicode, camp);
            continue;
        }
        BaseActor& actor = _context.layer->add<BaseActor>(*this, unit, config);
        _context.listUnit[camp][unit.unicode] = &actor;
        if (actor.isUav()) _context.listUAV[camp] = &actor;

        ++_flyingIn;
        // A draw of 5 gives 5 / 20 = 0.25 seconds, and the upper bound comes to half of
        // `ENTER_TIME`. The random times keep the units from arriving in one line.
        const double seconds = Random::shared().between(fewestSteps, ENTER_TIME * 10) / stepsPerSecond;
        actor.flyIn(seconds, approach, [this] { --_flyingIn; });
    }
}

void Engine::enterAnimation() {
    constexpr std::string_view layoutName = "VS_Start2";
    constexpr double testInterval = 0.2;
    Layout& banner = _context.scene->layout().addChild(Layout::load(layoutName));
    banner.setGlobalOrder(GZ_UI + 0.1f);
    banner.label("lbl_myName").setText(PlayerText::name(Codec::urlDecode(_context.report->myInfo.name)));
    banner.label("lbl_enemyName").setText(BattleManager.enemyName(_context.report->enemyInfo.name));

    // Runs every 0.2 seconds once the banner's timeline is over, so the battle waits for both the
    // timeline and the slowest actor. Removing the banner also ends this polling, which lets the
    // battle start just once.
    const auto startOnceArrived = [this, &banner] {
        if (_flyingIn > 0) return;
        banner.removeFromParent();
        startBattle();
    };
    const Timeline timeline = Timeline::load(layoutName);
    timeline.showFrame(banner, 0);
    banner.run(sequence(timeline.play(), forever(sequence(delay(testInterval), call(startOnceArrived)))));
}

void Engine::startBattle() {
    // A recorded battle plays its first round at once and then waits `INTERVAL`; a simulated one
    // waits first.
    if (_context.battleEngine)
        startForward();
    else
        run(forever(sequence(call([this] { playNextRound(); }), delay(INTERVAL))));
    for (const auto& [camp, actors] : _context.listUnit)
        for (const auto& [unicode, actor] : actors) actor->resetEnergy();
    Global::UIPushNotice(Notice::BATTLE_START);
}

void Engine::startForward() {
    battle::BattleEngine& simulation = *_context.battleEngine;
    simulation.startForward();
    for (Int slot = 1; slot <= TACTIC_NUM; ++slot) {
        battle::BattleTactic& tactic = *simulation.tactic(slot);
        // The reference to the tactic stays valid because the context shares ownership of the
        // simulation. An order is obeyed only by the listener whose slot it names.
        const auto cast = [&tactic, slot](const Value& order) {
            if (order["idx"].toInt() == slot) tactic.cast(order["target"]["unicode"].optInt());
        };
        MsgDispatcher::registerListener(BattleMessage::playerSkillCast, cast, slot, this);
        MsgDispatcher::registerListener(
            BattleMessage::playerBuyTactic, [&tactic] { tactic.buyUse(); }, slot, this);
    }
    // No round means that the simulation has finished. Otherwise the notice goes out first, with
    // the hit points as they stand after the step, and then the actors show it.
    const auto step = [this, &simulation] {
        const battle::ReportRound* round = simulation.step();
        if (!round) return requestRound();
        sendNotice();
        play(*round);
    };
    run(forever(sequence(delay(INTERVAL), call(step))));
}

// The end is requested one call after the last round: with three rounds, the fourth call does it.
// The last round thus gets its full `INTERVAL` on screen.
void Engine::playNextRound() {
    const auto& rounds = _context.report->roundList;
    if (_roundsPlayed < rounds.size())
        play(rounds[_roundsPlayed++]);
    else
        requestRound();
}

// The fallen stay in the list with their hit points at 0, since `OilfieldCondition` counts the
// losses from it.
void Engine::sendNotice() {
    Value list = Value::list();
    for (const battle::BattleUnit& unit : _context.battleEngine->side(CAMP_PLAYER).all)
        list.push({{"hp", unit.getRealRunAttr(ATTR_HP)}, {"maxHp", unit.getMaxAttr(ATTR_HP)}});
    Global::UIPushNotice(Notice::SCOUT_OILFIELD_CONDITION, {{"list", list}});
}

// The clock stops through the listener that `start` registered. The flag is set first, so a
// listener that asks `isPaused` gets the new state.
void Engine::pauseBattle() {
    _isPaused = true;
    MsgDispatcher::dispatch(BattleMessage::paused);
}

void Engine::resumeBattle() {
    _isPaused = false;
    MsgDispatcher::dispatch(BattleMessage::resumed);
}

void Engine::skip() {
    // After the end has been requested, a skip must do nothing, or the battle would be handed over
    // twice.
    if (!_isRunning) return;
    if (_context.battleEngine) {
        _context.battleEngine->clickSkip();
        // The condition line has to show the standing after the rounds that the skip worked out
        // unseen.
        sendNotice();
    }
    requestRound();
}

void Engine::requestRound() {
    constexpr double lingerSeconds = 0.6;
    _isRunning = false;
    // Ends the repeating action that plays the rounds, even when the call comes from inside it.
    stopAllActions();
    // On the screen, so that a pause does not hold it up.
    _context.scene->after(lingerSeconds, [this] { handOver(); });
    dumpBattleReport(*_context.report);
}

void Engine::handOver() {
    // Set before anything closes the screen, because `exited` reads it to tell a finished battle
    // from one that was left early.
    _handedOver = true;
    if (!_context.battleEngine) {
        // No member is used after this call, as closing the screen may free the engine.
        dispose();
        return BattleManager.endBattle();
    }
    // The scene stays until the server has answered.
    BattleManager.endBattle([engine = Handle<Engine>(*this)] {
        // The screen may have gone by the time of the answer, so a handle is tested here instead
        // of relying on `this`.
        if (engine) engine->dispose();
    });
}

void Engine::dispose() {
    // The timer goes on the parent, because one on the battle screen would end with it. The parent
    // must be looked up before the screen closes.
    if (Node* scene = _context.scene->parent()) clearCache(*scene);
    _context.scene->close();
}

// However the screen goes, nothing of the battle stays behind.
void Engine::exited() {
    // A battle that was handed over leaves the flag to whatever follows; one that was left early
    // clears it, so that the next does not start as a replay.
    if (!_handedOver) IS_PLAY_BATTLE_BACK = false;
    using namespace BattleMessage;
    for (const std::string_view name : {BattleMessage::paused, resumed, hit, dodged, openPlayerSkill, playerSkillCast,
                                        playerBuyTactic, energyNeedReset})
        MsgDispatcher::remove(name);
}

} // namespace sortie
