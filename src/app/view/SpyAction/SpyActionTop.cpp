#include "app/data/SpyActionData.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/SpyAction/SpyActionPopups.h"

namespace sortie {
namespace {

constexpr float cellSide = 134;

/// A new best stage of the week, and the stage reward that it pays.
class SpyActionTop final : public Screen {
    void controlRegister() override {
        onTap("btn_ok", Sound::windowClose, [this] { btnClose(); });
    }

    void onEnter() override {
        label("fnt_1").setText(L(10002, {SpyActionData.curTopStage}));
        TaskCodeHelp::createPuEffect(widget("pnl_effect"), "varnel_up", {.scale = 30});
        // Four fit in the middle; more scroll.
        SpyActionPopups::showRewardsInMiddle(widget("lsv_item"), _param, cellSide);
    }

    void onExit() override { Global::UIPushNotice(Notice::SPYACTION_RETURN); }
};

const ScreenEntry<SpyActionTop> entry{"SpyActionTop", {.layout = "Tower_top", .popup = true}};

} // namespace
} // namespace sortie
