/*
 * Shows a new best rank with its diamonds and arena coins, all read from _param, and applies the
 * new balances when the player dismisses the popup.
 */
#include "app/controller/PlayerController.h"
#include "app/data/Codes.h"
#include "app/data/Goods.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"

namespace sortie {
namespace {

/// Announces a new best rank in the arena, and its reward.
class PvpTopReward final : public Screen {
    void controlRegister() override {
        onTap("btn_confirm", Sound::windowClose, [this] { btnClose(); });
    }

    void onEnter() override {
        label("lbl_rank").setText(_param["topPosition"].toInt());
        label("lbl_diamond").setText(_param["gotDiamond"].toInt());
        label("lbl_coin").setText(_param["extraArenaCoin"].toInt());
        TaskCodeHelp::createPuEffect(widget("pnl_effect"), "varnel_up", {.scale = 35});
    }

    // The balances take the totals from _param, while the effect lists just the gains. Both are
    // read after close(), so close() must leave this screen's _param intact until the method
    // returns.
    void btnClose() override {
        close();
        PlayerController::updateDiamond(_param["totaldDiamond"].toInt());
        PlayerController::updateArenaCoin(_param["totalArenaCoin"].toInt());
        SpecialEffects::showItemGot(
            std::vector<Goods>{{ATTR_CODE::DIAMOND, TOOL_TYPE::ATTR, _param["gotDiamond"].toInt()},
                               {ATTR_CODE::ARENA_COIN, TOOL_TYPE::ATTR, _param["extraArenaCoin"].toInt()}});
    }
};

const ScreenEntry<PvpTopReward> entry{"PvpTopReward", {.layout = "PvpTopReward", .popup = true}};

} // namespace
} // namespace sortie
