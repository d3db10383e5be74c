// The commands that start a battle without its mode's screens, and look into it.

#include "app/battle/BaseActor.h"
#include "app/battle/BattleManager.h"
#include "app/battle/Engine.h"
#include "app/data/PlayerData.h"
#include "app/lib/extend/Scheduler.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "sandbox/core/Fights.h"
#include "tools/drive/Command.h"
#include "tools/drive/PrivateSandbox.h"

namespace sortie::drive {
namespace {

// Looks the engine up anew at each call, so a battle that goes away in the middle of a wait ends
// in a `Failure` and not in a stale reference.
Engine& runningEngine() {
    if (!Engine::getInstance()) throw Failure("there is no battle");
    return *Engine::getInstance();
}

// A sky only reaches campaign and elite stages, and is 1 when left out; tower and demo take the
// bare code, so `battle tower 3 2` enters 3 and drops the 2.
void enterStage(Journey& journey, const Words& words) {
    const std::string mode = words.text(0);
    const Int code = floorToInt(words.number(1));
    const Value stage{{"code", code}, {"times", 1}, {"skyType", words.size() > 2 ? words.number(2) : 1}};
    if (mode == "campaign")
        BattleManager.enterInstance(stage);
    else if (mode == "elite")
        BattleManager.enterDungeon(stage);
    else if (mode == "tower")
        BattleManager.enterOilField(code);
    else if (mode == "demo")
        BattleManager.enterTacticShow(code);
    else
        throw Mistake("no such kind of stage");
    journey.settle();
}

/// The sandbox's report of a fight against one of its generated players, as it comes over the wire.
Value reportAgainst(Int rival) {
    Value report;
    sandbox::Server& server = privateSandbox().server();
    // The fight is resolved inside a call made for the played account, as it needs that call's
    // player; the callback fills `report` by reference.
    server.perform(playedAccount(), "journey", {}, [&](sandbox::Call& call) {
        report = sandbox::Fights::resolve(call, sandbox::Fights::between(call.player, server.rival(rival))).toValue();
    });
    // Encoding and decoding again leaves only what JSON can carry, so the battle reads the same
    // kinds of values as from a real answer.
    return Json::decode(Json::encode(report));
}

void playReport(Journey& journey, const Words& words) {
    BattleManager.enterCompeteStageFight({{"process", reportAgainst(floorToInt(words.number(0)))}});
    journey.settle();
}

void replay(Journey& journey, const Words& words) {
    const Value given = words.json(0);
    // A bare number is also valid JSON: `3` fights the rival of index 3, while anything else is
    // taken as the report itself.
    const Value report = given.isNumber() ? reportAgainst(given.toInt()) : given;
    // Set before the battle is entered, so that the flag already holds while `enterPVP` runs.
    Battle::IS_PLAY_BATTLE_BACK = true;
    BattleManager.enterPVP({}, report);
    journey.settle();
}

// Replaces the whole list of tactics rather than adding to it. Places count from 1 in the order
// given: `11,12,13` puts 11 in place 1 and 13 in place 3, all at level 1.
void equipTactics(Journey&, const Words& words) {
    Value tactics = Value::list();
    for (const Int id : Strings::splitInts(words.text(0)))
        tactics.push({{"id", id}, {"lv", 1}, {"place", tactics.size() + 1}});
    playedAccount().player.set("tactics", tactics);
}

/// Waits for the last round, and compares what the actors show with what the report says.
void watchToTheEnd(Journey& journey, const Words&) {
    // In seconds of the journey: about 1500 steps pass before the wait is given up, so a battle
    // that never finishes fails instead of hanging.
    constexpr double longestBattle = 150, step = 0.1;
    for (double waited = 0; runningEngine().isRunning(); waited += step) {
        if (waited > longestBattle) throw Failure("the battle does not end");
        journey.advance(step);
    }
    const BattleContext& context = runningEngine().getContext();
    for (const auto& [camp, actors] : context.listUnit) {
        // The report keeps the two sides in separate lists; each camp other than the player's is
        // looked up among the enemies.
        const auto& ends = camp == Battle::CAMP_PLAYER ? context.report->playerHarmList : context.report->enemyHarmList;
        for (const auto& [unicode, actor] : actors)
            if (const Int left = ends.at(unicode).leftHp; actor->hp() != left)
                throw Failure(fmt::format("unit {} shows {} hit points, not {}", actor->ownerKey(), actor->hp(), left));
    }
}

const Command commands[] = {
    {"battle", "campaign|elite|tower|demo CODE [SKY]", "starts a stage", enterStage},
    {"battle report", "RIVAL", "plays the sandbox's fight against its generated player of that index", playReport},
    {"battle replay", "RIVAL|JSON", "replays such a fight, or the given report", replay},
    {"battle tactics", "ID,ID,ID", "gives the player these skills for the next stages", equipTactics},
    {"battle watch", "", "waits for the last round; every unit must show the report's hit points", watchToTheEnd},
};

// Without a battle the check throws instead of returning a text, so `expect no paused` is not met
// by there being no battle.
const Expectation paused{"paused", "", "the battle stands still",
                         [](Journey&, const Words&) { return runningEngine().isPaused() ? "" : "it runs"; }};

// A mismatch returns the count found, which is never an empty text, even at 0.
const Expectation diamonds{"diamonds", "COUNT", "the player has so many", [](Journey&, const Words& words) {
                               return PlayerData.diamond == words.number(0) ? "" : std::to_string(PlayerData.diamond);
                           }};

// Compared exactly, with no tolerance: at a scale of 1.5, `expect speed 1` finds "it is 1.5".
const Expectation speed{"speed", "SCALE", "the time scale is that", [](Journey&, const Words& words) {
                            const double scale = Scheduler::getTimeScale();
                            return scale == words.number(0) ? "" : "it is " + Strings::number(scale);
                        }};

} // namespace
} // namespace sortie::drive
