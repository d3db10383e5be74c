// The end of a battle: the result request of a stage, and the result screen of each mode.
#include "app/battle/BattleManager.h"
#include "app/battle/ResultModes.h"
#include "app/battleX/Battle.h"
#include "app/battleX/FightCodeHelper.h"
#include "app/controller/MarqueeController.h"
#include "app/controller/WarController.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/lib/Music.h"
#include "app/lib/Text.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/GuideManager.h"
#include "engine/audio/Audio.h"
#include "engine/io/Store.h"

namespace sortie {
namespace {

using consts::BATTLE_TYPE;
using Win = RaiderWinMode;
using Lose = ChapterLoseMode;

/// A verdict that is neither opens no screen.
enum class Outcome { unknown, won, lost };

// With the defaults, 1 is won, 0 is lost, and 2 is unknown.
Outcome outcomeOf(const Value& verdict, Int won = 1, Int lost = 0) {
    return verdict.optInt() == won ? Outcome::won : verdict.optInt() == lost ? Outcome::lost : Outcome::unknown;
}

Outcome wonOrElseLost(const Value& verdict) {
    // Stricter than `outcomeOf`: whatever isn't 1 is a defeat, so a mode that uses this never ends
    // without a verdict.
    return verdict.optInt() == 1 ? Outcome::won : Outcome::lost;
}

Outcome outcomeByFightCode(const Value& verdict) {
    return outcomeOf(verdict, Battle::FIGHT_RESULT_WIN, Battle::FIGHT_RESULT_LOSE);
}

Outcome outcomeOfReport(const Value& reply) {
    return outcomeOf(reply["process"]["result"]);
}

/// The battle's music has stopped. A result screen brings the city's back as it closes; an end without one comes back
/// to the screen below the battle at once.
void playCityMusic() {
    Music::playMusic("homeCity");
}

/// `parentData` is what the screen needs for another try.
ResultScreen lossScreen(const Value& reply, std::optional<Lose> mode, const Value& parentData) {
    return {"ChapterLose", {{"parentData", parentData}, {"servData", reply}}, mode};
}

// The win screen gets the reply itself, while the loss screen gets it as `servData` beside
// `parentData`. An unknown outcome gives a screen without a name, for which `show` only brings the
// music back.
ResultScreen resultOf(Outcome outcome, const Value& reply, Win win, std::optional<Lose> lose = {},
                      const Value& parentData = {}) {
    if (outcome == Outcome::won) return {"RaiderWin", reply, win};
    return outcome == Outcome::lost ? lossScreen(reply, lose, parentData) : ResultScreen{};
}

// ---- Stages. Their handlers get the result reply, with the report as `process`.

/// Tells everybody of the first win over one of a section's milestones.
void announceFirstWin(Int code) {
    constexpr Int firstWinMarquee = 10001;
    // Goes on only for the stage just below `highestInstanceCode` that has no stars yet: with
    // 100006 as the highest, that is 100005.
    if (code != WarData.highestInstanceCode - 1 || WarController::getInstanceStarByCode(code) != 0) return;
    const Row stage = SQL::getInstanceWave(code);
    // Only waves 3, 6, 9 and 10 are announced; wave 4, for example, returns here.
    if (const Int wave = stage["wave"].toInt(); wave != 3 && wave != 6 && wave != 9 && wave != 10) return;
    MarqueeController::announceOwn(firstWinMarquee, F(stage["waveName"]), {WarData.curPercent.value_or(0)});
}

void showChapterWin(const Value& reply, Int code, std::string_view notice, ChapterWinMode mode) {
    Global::UIPushNotice(notice, reply);
    ResultScreen{"ChapterWin", {{"parentData", Value{{"code", code}}}, {"servData", reply}}, mode}.show();
}

void showChapterLoss(const Value& reply, Int code, std::string_view notice) {
    lossScreen(reply, Lose::CHAPTER, {{"code", code}}).show();
    Global::UIPushNotice(notice, reply);
    // A defeat ends a chain of automatic fights.
    WarController::setAutoFight(false);
}

void endInstance(Value reply, Int code) {
    // Set before the branch, so that the loss screen's reply carries the code as well.
    reply.set("code", code);
    if (wonOrElseLost(reply["fightWin"]) == Outcome::lost)
        return showChapterLoss(reply, code, Notice::CHAPTER_INSTANCE_LOSE);
    // Must come before the stars are updated: it takes a stage without stars for a first win.
    announceFirstWin(code);
    // The stored stars and counts are brought up to date before the win screen opens, so that it
    // can't show the old ones.
    WarController::updateWarInstanceStars(code, reply["star"].optInt());
    WarController::updateInstanceFightTimes(code, reply["curCodeFightTimes"].optInt());
    WarController::updateInstanceTalkTimes(code, reply["curCodeTalkTimes"].optInt());
    showChapterWin(reply, code, Notice::CHAPTER_INSTANCE_WIN, ChapterWinMode::INSTANCE);
}

void endDungeon(Value reply, Int code) {
    if (wonOrElseLost(reply["fightWin"]) == Outcome::lost)
        return showChapterLoss(reply, code, Notice::CHAPTER_ELITE_LOSE);
    WarController::updateWarEliteStars(code, reply["star"].optInt());
    WarController::updateDungeonFightTimes(code, reply["curCodeFightTimes"].optInt());
    showChapterWin(reply.set("code", code), code, Notice::CHAPTER_ELITE_WIN, ChapterWinMode::DUNGEON);
}

void endOilField(Value reply, Int code) {
    // Each verdict but 1 is a defeat here, so one of the two screens opens in any case.
    const Outcome outcome = wonOrElseLost(reply["fightWin"]);
    resultOf(outcome, reply, Win::OILFIELD, Lose::OILFIELD, {{"code", code}}).show();
    if (outcome == Outcome::lost) Global::UIPushNotice(Notice::OILFIELD_FAIL);
}

void endActivity(Value reply, Int code) {
    // A verdict other than 1 or 0 opens no screen here and sends no notice; `show` then only
    // restores the music.
    const Outcome outcome = outcomeOf(reply["fightWin"]);
    if (outcome == Outcome::won) Global::UIPushNotice(Notice::RESOURCE_FIGHT_SUCCESS);
    resultOf(outcome, reply.set("code", code), Win::ACTIVITY, Lose::ACTIVITY, {{"code", code}}).show();
}

void endSpyAction(Value reply, Int code) {
    resultOf(outcomeOf(reply["fightWin"]), reply, Win::SPYACTION, Lose::SPYACTION, {{"code", code}}).show();
}

void sendResult(std::string_view request, void (*end)(Value reply, Int code), const std::function<void()>& onDone) {
    // Copied now, because `BattleManager.mode` may have changed by the time the reply arrives.
    // `endBattle` has checked that it is set.
    const BATTLE_TYPE mode = *BattleManager.mode;
    // A share of its own keeps the report alive until the reply, even if `WarData` has moved on to
    // another by then.
    const std::shared_ptr<const battle::Report> report = WarData.warReport;
    const Callback closeScene = onDone;
    // Without a report there is no result to send, so the scene closes and the music returns at
    // once.
    if (!report) {
        closeScene();
        return playCityMusic();
    }

    // A reference, so the finished request replaces the entry's content in `sendParam`.
    Value& content = BattleManager.sendParam;
    content = battle::FightCodeHelper::getBattleResult(mode, content, *report);
    // The code is read from the finished content as the handler is made, and so doesn't depend on
    // what `sendParam` holds later.
    const auto onReply = [mode, report, closeScene, end, code = content["code"].toInt()](const Value& reply) {
        // Only a victory is the lesson's; after a defeat it begins again, as after a refused result.
        if (mode != BATTLE_TYPE::SPYACTION)
            reply["fightWin"].optInt() == 1 ? GuideManager::count() : GuideManager::cameToNothing();
        // The battle scene closes before `end` opens a result screen.
        closeScene();
        end(Value(reply).set("process", report->toValue()), code);
    };
    // A refused or lost result has no win screen to go on from, so an auto-fight chain ends with it.
    Requests::send(request, content, onReply, [closeScene] {
        // The same clean-up as after a defeat, but with no result screen to restore the music, so
        // that is done here.
        GuideManager::cameToNothing();
        WarController::setAutoFight(false);
        closeScene();
        playCityMusic();
    });
}

// ---- Fights that the server has resolved. Their handlers get what the entry kept.

ResultScreen endPVP(const Value& data) {
    Value reply = data["pvpServData"];
    const Outcome outcome = wonOrElseLost(reply["isWin"]);
    // The challenge's row was counted as the fight began; after a defeat the lesson begins again.
    if (outcome != Outcome::won) GuideManager::cameToNothing();
    // Only the win screen needs `fid` inside the reply; the loss screen finds it in `parentData`.
    if (outcome == Outcome::won) reply.set("fid", data["fid"]);
    return resultOf(outcome, reply, Win::PVP, Lose::PVP, {{"fid", data["fid"]}});
}

ResultScreen endRaider(const Value& data) {
    // Refers into `data`, whereas `reply` below is a copy, so adding fields there doesn't touch
    // this result.
    const Value& raid = data["raiderServData"]["robResultList"].at(0);
    const Outcome outcome = outcomeByFightCode(raid["fightWin"]);
    // The raid's row was counted as the fight began; after a defeat the lesson begins again.
    if (outcome != Outcome::won) GuideManager::cameToNothing();
    Value reply = data["raiderServData"];
    // The request's fields, stored by `enterRaider` beside the server's reply, join it at the top
    // level, and so does the first result's report below.
    for (const char* field : {"fid", "code", "isSweep"}) reply.set(field, data[field]);
    return resultOf(outcome, reply.set("process", raid["process"]), Win::RAIDER, Lose::RAIDER,
                    {{"fid", data["fid"]}, {"code", data["code"]}});
}

ResultScreen endMilitaryBase(const Value& reply, Lose mode, const Value& friendId) {
    return resultOf(outcomeByFightCode(reply["fightResult"]), reply, Win::MILITARY, mode,
                    {{"code", reply["militaryBaseCode"]}, {"fid", friendId}});
}

ResultScreen endarenaWorldWar(const Value& reply) {
    constexpr Int promoted = 1, demoted = 2;
    // A change that is neither a promotion nor a demotion opens the plain end screen.
    const Int change = reply["groupChange"].toInt();
    if (change == promoted) return {"ArenaWorldWarRankUp", reply};
    return {change == demoted ? "ArenaWorldWarRankDown" : "ArenaWorldWarEnd", reply};
}

} // namespace

void ResultScreen::show() const {
    // A screen without a name stands for an end that shows nothing, after which only the music has
    // to come back.
    if (name.empty()) return playCityMusic();
    Dialogs::showDialog(name, {.param = param, .extparam = extparam});
}

ResultScreen ResultScreen::ofServerFight(BATTLE_TYPE mode, const Value& data) {
    using enum BATTLE_TYPE;
    // The three modes that test this open no screen when `data` holds no report.
    const bool wasFought = data.has("process");
    switch (mode) {
    case ARENA: return endPVP(data);
    case RAIDER: return endRaider(data);
    case ROBREVENGE:
        return resultOf(outcomeOfReport(data), data, Win::ROBREVENGE, Lose::ROBREVENGE, {{"mailId", data["mailId"]}});
    case MILITARYBASENPC: return endMilitaryBase(data, Lose::MILITARYNPC, {});
    // The friend comes from `sparam`, where `enterMilitaryBaseIS` stored the request; for the
    // other base mode it is absent.
    case MILITARYBASEIS: return endMilitaryBase(data, Lose::MILITARYIS, BattleManager.sparam["fid"]);
    // No loss mode is given, so a defeat opens the loss screen without one.
    case COMPETESTAGEFIGHT: return resultOf(outcomeOfReport(data), data, Win::COMPETESTAGEFIGHT);
    case RESOURCEPOINT: return resultOf(outcomeOfReport(data), data, Win::RESOURCEPOINT);
    case MUNITIONFIGHT: return resultOf(outcomeOfReport(data), data, Win::MUNITIONFIGHT, Lose::MUNITIONFIGHT);
    // Reads the same field as `outcomeOfReport`, but takes an unexpected verdict for a defeat
    // instead of opening no screen.
    case BATTLEFIELDFIGHT: return resultOf(wonOrElseLost(data["process"]["result"]), data, Win::BATTLEFIELDFIGHT);
    case BESIEGE: return {"WorldBossWin", data["result"], "BESIEGE"};
    case WORLDBOSS: return {"WorldBossWin", data["result"], "WORLDBOSS"};
    case ARENAWORLDWAR: return wasFought ? endarenaWorldWar(data) : ResultScreen{};
    case UNIONBOSS: return wasFought ? resultOf(Outcome::won, data, Win::UNIONBOSS) : ResultScreen{};
    case MININGWAR: return wasFought ? ResultScreen{"MiningWarEnd", data} : ResultScreen{};
    default: return {};
    }
}

void BattleManagerState::endBattle(const std::function<void()>& onDone) {
    using enum BATTLE_TYPE;
    audio::stopAllEffects();
    if (!mode) return;
    // Before a result screen can start music of its own.
    if (Store::getText(Music::musicSwitch) == "1") Music::stopMusic();
    switch (*mode) {
    case INSTANCE: return sendResult("War_InstanceStart", endInstance, onDone);
    case DUNGEON: return sendResult("War_DungeonStart", endDungeon, onDone);
    case OILFIELD: return sendResult("OilField_FightBegin", endOilField, onDone);
    case ACTIVITY: return sendResult("ResourceWar_Fight", endActivity, onDone);
    case SPYACTION: return sendResult("SpyAction_Fight", endSpyAction, onDone);
    // The demonstration has no result to send: its scene closes and the music returns.
    case TACTICSHOW: Callback{onDone}(); return playCityMusic();
    default:
        // Reads and clears the flag in one step: the replay ends without a result screen, and the
        // next battle doesn't inherit the flag.
        if (std::exchange(Battle::IS_PLAY_BATTLE_BACK, false)) return playCityMusic();
        if (mode == ARENAWORLDWAR && data.has("process")) Global::UIPushNotice(Notice::AREANWORLDWAR_REFRESHENEMY);
        ResultScreen::ofServerFight(*mode, data).show();
    }
}

} // namespace sortie
