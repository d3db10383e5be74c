#include "app/controller/BagController.h"
#include "app/controller/BesiegeController.h"
#include "app/data/PlayerData.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"

namespace sortie {
namespace {

/// The frames in which the found enemy comes in; the rest pulse for as long as the popup shows.
constexpr int arrivedFrame = 30;

/// The enemy that a campaign fight has just flushed out, and the offer to attack it at once.
class BesiegeFind final : public Screen {
    void controlRegister() override {
        onTap("btn_cancel", Sound::windowClose, [this] { close(); });
        onTap("btn_yes_green", Sound::windowOpen, [this] { btnYes(); });
    }

    void noticeRegister() override {
        on(Notice::BESIEGE_BATTLE_END_EVENT, [this] {
            if (BesiegeData.curSelectedData.restHp == 0) close();
        });
    }

    void onEnter() override {
        if (BesiegeData.curEnemyData)
            image("img_item")
                .setPicture(BagController::getGoodsIconPathByType(BesiegeData.curEnemyData->teamInfo.puppet, "plane"));
        const Timeline timeline = Timeline::load("besiegeFind");
        widget("fnt_find").run(timeline.play());
        widget("Panel_20")
            .run(
                sequence(timeline.play({.to = arrivedFrame}), timeline.play({.from = arrivedFrame + 1, .loop = true})));
    }

    /// The popup goes at once; the attack opens when the server has selected the enemy.
    static void attack() {
        Requests::send("Besiege_PreFight", {{"id", PlayerData.uid}},
                       [](const Value&) { Dialogs::showDialog("BesiegeChallenge"); });
    }

    void btnYes() {
        close();
        attack();
    }
};

const ScreenEntry<BesiegeFind> entry{"BesiegeFind", {.layout = "besiegeFind", .popup = true}};

} // namespace
} // namespace sortie
