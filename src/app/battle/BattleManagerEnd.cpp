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

Outcome outcomeOf(const Value& verdict, Int won = 1, Int lost = 0) {
    return verdict.optInt() == won ? Outcome::won : verdict.optInt() == lost ? Outcome::lost : Outcome::unknown;
}

Outcome wonOrElseLost(const Value& verdict) {
    return verdict.optInt() == 1 ? Outcome::won : Outcome::lost;
}

Outcome outcomeByFightCode(const Value& verdict) {
    return outcomeOf(verdict, Battle::FIGHT_RESULT_WIN, Battle::FIGHT_RESULT_LOSE);
}

Outcome outcomeOfReport(const Value& reply) {
    return outcomeOf(reply["process"]["result"]);
}

void show(std::string_view screen, Value param, Value extparam = {}) {
    Dialogs::showDialog(screen, {.param = std::move(param), .extparam = std::move(extparam)});
}

/// `parentData` is what the screen needs for another try.
void showLoss(const Value& reply, std::optional<Lose> mode, const Value& parentData) {
    show("ChapterLose", {{"parentData", parentData}, {"servData", reply}}, mode);
}

void showResult(Outcome outcome, const Value& reply, Win win, std::optional<Lose> lose = {},
                const Value& parentData = {}) {
    if (outcome == Outcome::won) show("RaiderWin", reply, win);
    if (outcome == Outcome::lost) showLoss(reply, lose, parentData);
}

// ---- Stages. Their handlers get the result reply, with the report as `process`.

/// Tells everybody of the first win over one of a section's milestones.
void announceFirstWin(Int code) {
    constexpr Int firstWinMarquee = 10001;
    if (code != WarData.highestInstanceCode - 1 || WarController::getInstanceStarByCode(code) != 0) return;
    const Row stage = SQL::getInstanceWave(code);
    if (const Int wave = stage["wave"].toInt(); wave != 3 && wave != 6 && wave != 9 && wave != 10) return;
    MarqueeController::announceOwn(firstWinMarquee, F(stage["waveName"]), {WarData.curPercent.value_or(0)});
}

void showChapterWin(const Value& reply, Int code, std::string_view notice, ChapterWinMode mode) {
    Global::UIPushNotice(notice, reply);
    show("ChapterWin", {{"parentData", Value{{"code", code}}}, {"servData", reply}}, mode);
}

void showChapterLoss(const Value& reply, Int code, std::string_view notice) {
    showLoss(reply, Lose::CHAPTER, {{"code", code}});
    Global::UIPushNotice(notice, reply);
    WarController::setAutoFight(false);
}

void endInstance(Value reply, Int code) {
    reply.set("code", code);
    if (wonOrElseLost(reply["fightWin"]) == Outcome::lost) return showChapterLoss(reply, code, "CHAPTER_INSTANCE_LOSE");
    announceFirstWin(code);
    WarController::updateWarInstanceStars(code, reply["star"].optInt());
    WarController::updateInstanceFightTimes(code, reply["curCodeFightTimes"].optInt());
    WarController::updateInstanceTalkTimes(code, reply["curCodeTalkTimes"].optInt());
    showChapterWin(reply, code, "CHAPTER_INSTANCE_WIN", ChapterWinMode::INSTANCE);
}

void endDungeon(Value reply, Int code) {
    if (wonOrElseLost(reply["fightWin"]) == Outcome::lost) return showChapterLoss(reply, code, "CHAPTER_ELITE_LOSE");
    WarController::updateWarEliteStars(code, reply["star"].optInt());
    WarController::updateDungeonFightTimes(code, reply["curCodeFightTimes"].optInt());
    showChapterWin(reply.set("code", code), code, "CHAPTER_ELITE_WIN", ChapterWinMode::DUNGEON);
}

void endOilField(Value reply, Int code) {
    const Outcome outcome = wonOrElseLost(reply["fightWin"]);
    showResult(outcome, reply, Win::OILFIELD, Lose::OILFIELD, {{"code", code}});
    if (outcome == Outcome::lost) Global::UIPushNotice("OILFIELD_FAIL");
}

void endActivity(Value reply, Int code) {
    const Outcome outcome = outcomeOf(reply["fightWin"]);
    if (outcome == Outcome::won) Global::UIPushNotice("RESOURCE_FIGHT_SUCCESS");
    showResult(outcome, reply.set("code", code), Win::ACTIVITY, Lose::ACTIVITY, {{"code", code}});
}

void endSpyAction(Value reply, Int code) {
    showResult(outcomeOf(reply["fightWin"]), reply, Win::SPYACTION, Lose::SPYACTION, {{"code", code}});
}

void sendResult(std::string_view request, void (*end)(Value reply, Int code), const std::function<void()>& onDone) {
    const BATTLE_TYPE mode = *BattleManager.mode;
    const std::shared_ptr<const battle::Report> report = WarData.warReport;
    const Callback closeScene = onDone;
    if (!report) return closeScene();

    Value& content = BattleManager.sendParam;
    content = battle::FightCodeHelper::getBattleResult(mode, content, *report);
    const auto onReply = [mode, report, closeScene, end, code = content["code"].toInt()](const Value& reply) {
        if (mode != BATTLE_TYPE::SPYACTION) GuideManager::count();
        closeScene();
        end(Value(reply).set("process", report->toValue()), code);
    };
    Requests::send(request, content, onReply, closeScene);
}

// ---- Fights that the server has resolved. Their handlers get what the entry kept.

void endPVP(const Value& data) {
    Value reply = data["pvpServData"];
    const Outcome outcome = wonOrElseLost(reply["isWin"]);
    if (outcome == Outcome::won) reply.set("fid", data["fid"]);
    showResult(outcome, reply, Win::PVP, Lose::PVP, {{"fid", data["fid"]}});
}

void endRaider(const Value& data) {
    const Value& raid = data["raiderServData"]["robResultList"].at(0);
    Value reply = data["raiderServData"];
    for (const char* field : {"fid", "code", "isSweep"}) reply.set(field, data[field]);
    showResult(outcomeByFightCode(raid["fightWin"]), reply.set("process", raid["process"]), Win::RAIDER, Lose::RAIDER,
               {{"fid", data["fid"]}, {"code", data["code"]}});
}

void endMilitaryBase(const Value& reply, Lose mode, const Value& friendId) {
    showResult(outcomeByFightCode(reply["fightResult"]), reply, Win::MILITARY, mode,
               {{"code", reply["militaryBaseCode"]}, {"fid", friendId}});
}

void endarenaWorldWar(const Value& reply) {
    constexpr Int promoted = 1, demoted = 2;
    if (!reply.has("process")) return;
    Global::UIPushNotice("AREANWORLDWAR_REFRESHENEMY");
    const Int change = reply["groupChange"].toInt();
    show(change == promoted  ? "ArenaWorldWarRankUp"
         : change == demoted ? "ArenaWorldWarRankDown"
                             : "ArenaWorldWarEnd",
         reply);
}

void endServerFight(BATTLE_TYPE mode, const Value& data) {
    using enum BATTLE_TYPE;
    switch (mode) {
    case ARENA: return endPVP(data);
    case RAIDER: return endRaider(data);
    case ROBREVENGE:
        return showResult(outcomeOfReport(data), data, Win::ROBREVENGE, Lose::ROBREVENGE, {{"mailId", data["mailId"]}});
    case MILITARYBASENPC: return endMilitaryBase(data, Lose::MILITARYNPC, {});
    case MILITARYBASEIS: return endMilitaryBase(data, Lose::MILITARYIS, BattleManager.sparam["fid"]);
    case COMPETESTAGEFIGHT: return showResult(outcomeOfReport(data), data, Win::COMPETESTAGEFIGHT);
    case RESOURCEPOINT: return showResult(outcomeOfReport(data), data, Win::RESOURCEPOINT);
    case MUNITIONFIGHT: return showResult(outcomeOfReport(data), data, Win::MUNITIONFIGHT, Lose::MUNITIONFIGHT);
    case BATTLEFIELDFIGHT: return showResult(wonOrElseLost(data["process"]["result"]), data, Win::BATTLEFIELDFIGHT);
    case BESIEGE: return show("WorldBossWin", data["result"], "BESIEGE");
    case WORLDBOSS: return show("WorldBossWin", data["result"], "WORLDBOSS");
    case ARENAWORLDWAR: return endarenaWorldWar(data);
    case UNIONBOSS:
        if (data.has("process")) show("RaiderWin", data, Win::UNIONBOSS);
        return;
    case MININGWAR:
        if (data.has("process")) show("MiningWarEnd", data);
        return;
    default: return;
    }
}

} // namespace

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
    case TACTICSHOW: return Callback(onDone)();
    default:
        // A copy, because a result screen may start the next battle.
        if (!std::exchange(Battle::IS_PLAY_BATTLE_BACK, false)) endServerFight(*mode, Value(data));
    }
}

} // namespace sortie
