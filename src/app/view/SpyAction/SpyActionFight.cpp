/*
 * Shows the enemy lineup found for a suspect and starts the battle against it, either from the
 * fight button or through the callback handed to the formation screen. A lost battle comes back as
 * a notice, which swaps this popup for the losing one. The helpers at the end are shared: the quiz
 * popup uses the same stage and reward header, and the new-best popup the centred reward list.
 */
#include "app/battle/BattleManager.h"
#include "app/controller/PlaneController.h"
#include "app/data/SpyActionData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/view/Plane/PlaneMain.h"
#include "app/view/SpyAction/SpyActionPopups.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlaneCell.h"
#include "app/view/common/SpyActionTyping.h"

namespace sortie {

namespace {

constexpr float rewardSide = 70;

/// A suspect who turned out to be an enemy: their lineup, and the fight that passes the stage when it is won.
class SpyActionFight final : public Screen {
    void controlRegister() override {
        onTap("btn_formation", Sound::windowOpen, [this] { btnFormation(); });
        onTap("btn_tactics", Sound::windowOpen, [] { PlaneMain::btnTactic(); });
        onTap("btn_fight", Sound::baseButton, [this] { btnFight(); });
    }

    void noticeRegister() override {
        // No return notice is pushed here, because the losing popup pushes it when it is closed.
        on(Notice::SPYACTION_FIGHT_LOSE, [this] {
            open("SpyActionLose", {.param = {{"type", SpyActionState::TYPE_FIGHT}, {"stage", _param["map"]}}});
            close();
        });
    }

    void onEnter() override {
        // The quiz popup uses the same layout, so each of the two hides the other's panels.
        widget("pnl_guess").setVisible(false);
        widget("pnl_dialogue_guess").setVisible(false);
        SpyActionPopups::showStageAndRewards(layout(), _param, _extparam);
        SpyActionController::typeOut(widget("pnl_dialogue_fight"), L(110159), true);
        Plane6Cells::in(widget("pnl_plane")).refreshCells(PlaneController::getMonsterCode(monsters()));
    }

    std::string monsters() const { return SQL::getSpyAction(_param["code"])["monster"].toText(); }

    void btnClose() override {
        Global::UIPushNotice(Notice::SPYACTION_RETURN);
        close();
    }

    void btnFormation() {
        Value grid = Value::list();
        for (const Int code : PlaneController::getMonstersCode(monsters())) grid.push(code);
        open("Formation", {.param = grid, .callback = whileAlive([this] { btnFight(); })});
    }

    void btnFight() { BattleManager.enterSpyAction(_param["code"].toInt(), _param["map"].toInt()); }
};

const ScreenEntry<SpyActionFight> entry{"SpyActionFight", {.layout = "Tower_fight", .popup = true}};

} // namespace

void SpyActionPopups::showStageAndRewards(Widget& root, const Value& param, const Value& suspect) {
    root.label("Text_8").setText(L(10002, {param["map"].toInt()}));
    root.image("img_avatar").setPicture(Asset::getRoleHead(suspect["photo"]));
    root.label("lbl_suspect").setText(suspect["name"].toText());
    showRewards(root.widget("lsv_reward"), param["reward"], rewardSide);
    root.widget("pnl_reward").setVisible(param["reward"].size() > 0);
}

void SpyActionPopups::showRewardsInMiddle(Widget& list, const Value& rewards, float side) {
    // The list is only ever narrowed. With a side of 134, three rewards need 402, so a list 540
    // wide shrinks to 402; five need 670, so it keeps its 540 and scrolls.
    const float width = side * static_cast<float>(showRewards(list, rewards, side).size());
    if (width <= list.width()) list.setWidth(width);
}

} // namespace sortie
