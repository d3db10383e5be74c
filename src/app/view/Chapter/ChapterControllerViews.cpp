/*
 * Gives the campaign's screens common ways to draw the medal entry, open the besiege and stage
 * dialogs, and start or leave a fight. The functions keep no state of their own and work on the
 * widgets or the component passed in. What links them is the map mode: enterStage sets it before a
 * fight, and returnToMap reads it to tell a campaign fight from others.
 */
#include "app/view/Chapter/ChapterControllerViews.h"
#include "app/controller/BesiegeController.h"
#include "app/controller/WarController.h"

#include "app/battle/BattleManager.h"
#include "app/controller/SoldierRankController.h"
#include "app/data/BesiegeData.h"
#include "app/data/SoldierRankData.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/BesiegeAlarm.h"

#include <fmt/format.h>

namespace sortie::ChapterController {

void refreshSoldierRankEntry(Image& starIcon, Label& count) {
    const Row medal = SoldierRankData.getStarNum();
    const bool isWhite = medal["starType"] == SoldierRankController::WHITE_STARS;
    starIcon.setPicture(isWhite ? "ui/icon/RankStarWhite.png" : "ui/icon/RankStar.png");
    // Balance first, then the medal's demand: a balance of 7 against 10 reads "7/10".
    count.setText(fmt::format("{}/{}", SoldierRankController::getStarBalance(medal), medal["starNum"].toInt()));
}

// The handler keeps a reference to the screen, so the screen must live as long as the handler. The
// dialog opens from the reply, once the list has been fetched.
void bindBesiegeEntry(Component& screen, std::string_view button) {
    screen.onTap(button, Sound::windowOpen, [&screen] {
        if (Unlock::isBesiege(true))
            screen.send("Besiege_GetList", Value::map(), [&screen] { screen.open("Besiege"); });
    });
}

void bindSoldierRankEntry(Component& screen, std::string_view button) {
    screen.onTap(button, Sound::windowOpen, [&screen] { screen.open("SoldierRank"); });
}

void openStagePanel(Component& opener, const StageRecord& stage, const Value& dropGoal) {
    // Copied into a value of its own, since the caller's stage record may be gone when the reply
    // arrives. `dropGoal` is copied into the callback for the same reason.
    const Value place{{"chapterType", stage.chapterType}, {"code", stage.code}};
    opener.send("War_GetNoPassPercent", {{"type", stage.chapterType}, {"code", stage.code}},
                [place, dropGoal] { Dialogs::showDialog("ChapterWar", {.param = place, .extparam = dropGoal}); });
}

void enterStage(const StageRecord& stage) {
    // The stage may have been reached past the hub, with the mode still that of some earlier fight.
    WarController::setMapType(stage.isElite() ? WarState::WAR_MAP_TYPE_ELITE : WarState::WAR_MAP_TYPE_NORMAL);
    const Value request{{"code", stage.code}, {"times", 1}, {"skyType", stage.row["skyType"]}};
    stage.isElite() ? BattleManager.enterDungeon(request) : BattleManager.enterInstance(request);
}

void raisePendingAlarm(Node& screenLayout) {
    if (BesiegeController::takeTrigger()) BesiegeController::trigger(screenLayout);
}

void returnToMap(const Value& code) {
    const Int mode = WarData.curMapType;
    // An empty code, or a mode other than these two, sends no notice and leaves the maps where
    // they are.
    if (code && (mode == WarState::WAR_MAP_TYPE_NORMAL || mode == WarState::WAR_MAP_TYPE_ELITE))
        Global::UIPushNotice(Notice::CHAPTER_POSITION_REFRESH, {{"code", code}});
}

} // namespace sortie::ChapterController
