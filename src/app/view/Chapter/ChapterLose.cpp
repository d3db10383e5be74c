/*
 * Shows a defeat and sends the player on from it: back to the map, into the same fight again, or
 * to a screen for getting stronger. Entering draws the rows and glows the one that
 * ChapterController::checkItem picks. The taps that leave share btnClose, which clears the report
 * and returns to the map, so whatever a tap needs from the report has to be read before it. The
 * current map type decides whether and how a fight restarts, while the kind in _extparam decides
 * what the buttons offer.
 */
#include "app/battle/BattleManager.h"
#include "app/battle/ResultModes.h"
#include "app/controller/WarController.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/Chapter/ChapterControllerViews.h"
#include "app/view/MainCity/Footer.h"

#include <fmt/format.h>

namespace sortie {
namespace {

using ChapterController::Suggestion;
using Kind = ChapterLoseMode;

constexpr int HIGHLIGHT_FRAMES = 14, HIGHLIGHT_RATE = 12;
constexpr Int UPGRADE_TAB = 1;
/// The fights whose enemy the formation screen can show.
constexpr Kind KINDS_WITH_PREVIEW[]{Kind::CHAPTER,    Kind::ACTIVITY,    Kind::OILFIELD,
                                    Kind::MILITARYIS, Kind::MILITARYNPC, Kind::SPYACTION};

/// The modes whose lost fight can be started again from the defeat.
bool canRetry() {
    // Keep these cases the same as those in retry. A mode listed only here would give the
    // formation screen an attack callback that does nothing, and one listed only there would never
    // be offered from that screen.
    switch (WarData.curMapType) {
    case WarState::WAR_MAP_TYPE_NORMAL:
    case WarState::WAR_MAP_TYPE_ELITE:
    case WarState::WAR_MAP_TYPE_OILFIELD:
    case WarState::WAR_MAP_TYPE_MILITARY_BASE:
    case WarState::WAR_MAP_TYPE_MILITARY_IS:
    case WarState::WAR_MAP_TYPE_RAIDER:
    case WarState::WAR_MAP_TYPE_ACTIVITY:
    case WarState::WAR_MAP_TYPE_ROB_REVENGE: return true;
    default: return false;
    }
}

/// Starts the lost fight again, in the modes that allow it.
void retry(const Value& fight) {
    const Int code = fight["code"].toInt();
    const Value request{{"code", code}, {"times", 1}, {"isSweep", false}};
    // The entry calls differ in what they take: some want the whole request, some the bare code,
    // and others the fid or mailId of the lost fight, so parentData must carry the keys its mode
    // reads.
    switch (WarData.curMapType) {
    case WarState::WAR_MAP_TYPE_NORMAL: return BattleManager.enterInstance(request);
    case WarState::WAR_MAP_TYPE_ELITE: return BattleManager.enterDungeon(request);
    case WarState::WAR_MAP_TYPE_OILFIELD: return BattleManager.enterOilField(code);
    case WarState::WAR_MAP_TYPE_MILITARY_BASE: return BattleManager.enterMilitaryBaseNPC(request);
    case WarState::WAR_MAP_TYPE_MILITARY_IS:
        return BattleManager.enterMilitaryBaseIS({{"fid", fight["fid"]}, {"baseCode", code}});
    case WarState::WAR_MAP_TYPE_RAIDER: return BattleManager.enterRaider(fight["fid"], code, false);
    case WarState::WAR_MAP_TYPE_ACTIVITY: return BattleManager.enterActivity(code);
    case WarState::WAR_MAP_TYPE_ROB_REVENGE: return BattleManager.enterRobRevenge(fight["mailId"]);
    default: return;
    }
}

/// The defeat screen of most modes: four ways to get stronger, of which the likeliest glows. `_param` is
/// {`parentData`, `servData`}, and `_extparam` a `ChapterLoseMode` or absent.
class ChapterLose final : public Screen {
    void controlRegister() override {
        onTap("btn_again", [this] { btnAgain(); });
        onTap("btn_report", Sound::windowOpen, [this] { open("BattleOfflineReport", {.param = report()}); });
        onTap(goButton(Suggestion::upgradePlanes), Sound::windowOpen, [this] { btnZjUpgrade(); });
        onTap(goButton(Suggestion::strengthenEquipment), Sound::windowOpen, [this] { btnPjUpgrade(); });
        onTap(goButton(Suggestion::formation), Sound::windowOpen, [this] { btnFormation(); });
        onTap(goButton(Suggestion::handbook), Sound::windowOpen, [this] { btnWildrage(); });
    }

    void onEnter() override {
        Music::playEffect("battleLose");
        playTimeline();
        // Only the CHAPTER kind gets this button. The other modes in canRetry restart through the
        // attack callback of the formation screen.
        button("btn_again").setVisible(isKind(Kind::CHAPTER));
        ChapterController::raisePendingAlarm(layout());
        highlight(ChapterController::checkItem());
    }

    // The screen is registered with keepAlive, so a later defeat has to go through the whole
    // entrance again to get its own button state and glow.
    void reEnter() override { onEnter(); }

    void highlight(Suggestion chosen) {
        // Every row is set, not just the chosen one, so that a glow left from an earlier defeat
        // goes out.
        for (const Suggestion suggestion :
             {Suggestion::upgradePlanes, Suggestion::strengthenEquipment, Suggestion::formation, Suggestion::handbook})
            rowOf(suggestion).widget("pnl_best").setVisible(suggestion == chosen);
        TaskCodeHelp::runPlistAni(rowOf(chosen).widget("pnl_glow"), "qiandao1", HIGHLIGHT_FRAMES, HIGHLIGHT_RATE);
    }

    // The number of the enum value is part of the widget name: a suggestion with value 2 lives in
    // pnl_item2. Renumbering Suggestion therefore means renaming the rows in the layout.
    Widget& rowOf(Suggestion suggestion) { return widget(fmt::format("pnl_item{}", static_cast<int>(suggestion))); }
    Widget& goButton(Suggestion suggestion) { return rowOf(suggestion).button("btn_go"); }
    bool isKind(Kind kind) const { return _extparam == Value(kind); }
    const Value& report() const { return _param["servData"]["process"]; }

    void btnClose() override {
        Music::playMusic("homeCity");
        close();
        WarController::clearReport();
        if (WarData.curMapType == WarState::WAR_MAP_TYPE_SPYACTION) Global::UIPushNotice(Notice::SPYACTION_FIGHT_LOSE);
        ChapterController::returnToMap(_param["parentData"]["code"]);
    }

    void btnAgain() {
        btnClose();
        // This reads _param after btnClose, so the screen object has to outlive its own close.
        retry(_param["parentData"]);
    }

    void btnZjUpgrade() {
        // Without a lead plane nothing opens, but the defeat still closes. The two unlock checks
        // below differ: a locked feature leaves this screen standing.
        if (const std::optional<Int> lead = ChapterController::leadPlaneId())
            open("PlaneTrain", {.param = {{"planeId", *lead}, {"type", UPGRADE_TAB}}});
        btnClose();
    }

    void btnPjUpgrade() {
        if (!Unlock::isStrength(true)) return;
        Footer::btnPlaneMain();
        btnClose();
    }

    void btnFormation() {
        if (std::ranges::any_of(KINDS_WITH_PREVIEW, [this](Kind kind) { return isKind(kind); })) {
            Value enemies = Value::map();
            // The formation screen gets the enemy as a map from place to code: a unit with place 3
            // and code 501 becomes the entry 3 to 501.
            for (const Value& unit : report()["enemyList"]) enemies.set(unit["place"].toInt(), unit["code"]);
            // Without a fight to start again, as after the spy tower's run, it only shows the enemy.
            Callback attack;
            // The fight is copied into the callback, which can then run after this screen has
            // closed.
            if (canRetry()) attack = [fight = _param["parentData"]] { retry(fight); };
            open("Formation", {.param = enemies, .callback = attack});
        } else {
            open("FormationMain");
        }
        // Closing comes last because the enemy list above is read from the report.
        btnClose();
    }

    void btnWildrage() {
        if (!Unlock::isWildrage(true)) return;
        open("Wildrage");
        btnClose();
    }
};

const ScreenEntry<ChapterLose> entry{"ChapterLose",
                                     {.layout = "ChapterLose", .popup = true, .keepAlive = true, .chatButton = false}};

} // namespace
} // namespace sortie
