#include "app/data/SpyActionData.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

constexpr float cellSide = 134;
/// Up to so many rewards, the list is as wide as they are and stands in the middle; more scroll in its full width.
constexpr std::size_t centredAtMost = 4;

/// A new best stage of the week, and the stage reward that it pays.
class SpyActionTop final : public Screen {
    void controlRegister() override {
        onTap("btn_ok", Sound::windowClose, [this] { btnClose(); });
    }

    void onEnter() override {
        label("fnt_1").setText(L(10002, {SpyActionData.curTopStage}));
        TaskCodeHelp::createPuEffect(widget("pnl_effect"), "varnel_up", {.scale = 30});
        Widget& list = widget("lsv_item");
        const std::size_t count = showRewards(list, _param, cellSide).size();
        if (count <= centredAtMost) list.setWidth(cellSide * float(count));
    }

    void onExit() override { Global::UIPushNotice("SPYACTION_RETURN"); }
};

const ScreenEntry<SpyActionTop> entry{"SpyActionTop", {.layout = "Tower_top", .popup = true}};

} // namespace
} // namespace sortie
