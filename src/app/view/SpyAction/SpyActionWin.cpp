/*
 * Fills a popup with the stage number, the score and any extra rewards when it opens, then hands
 * the player on when it closes. `onEnter` notes whether a stage reward came along, and `btnClose`
 * uses that note to choose between the `SpyActionTop` dialog and the return notice.
 */
#include "app/data/SpyActionData.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "app/view/SpyAction/SpyActionPopups.h"

namespace sortie {
namespace {

constexpr float cellSide = 100;

/// A stage passed: the score it earned and what the contact or the quiz paid besides.
class SpyActionWin final : public Screen {
    void controlRegister() override {
        onTap("btn_ok", Sound::windowClose, [this] { btnClose(); });
    }

    void onEnter() override {
        label("lbl_lost").setText(L(10002, {_extparam["stage"].toInt()}));
        label("lbl_integral").setText(L(110163, {_param["scoreGot"].toInt()}));
        SpyActionPopups::showRewardsInMiddle(widget("lsv_item"), _param["extraRewardList"], cellSide);
        widget("lsv_item").setVisible(_param["extraRewardList"].size() > 0);
        // An empty list means no stage reward, so `btnClose` pushes the notice instead of opening
        // `SpyActionTop`.
        _hasStageReward = _param["rewardList"].size() > 0;
    }

    void btnClose() override {
        // Only a stage of the guess type takes its own dialog down together with this popup.
        if (_extparam["type"].toInt() == SpyActionState::TYPE_GUESS) Dialogs::closeDialog("SpyActionGuess");
        if (_hasStageReward)
            Dialogs::showDialog("SpyActionTop", {.param = _param["rewardList"]});
        else
            Global::UIPushNotice(Notice::SPYACTION_RETURN);
        close();
    }

    bool _hasStageReward = false;
};

const ScreenEntry<SpyActionWin> entry{"SpyActionWin", {.layout = "Tower_win", .popup = true}};

} // namespace
} // namespace sortie
