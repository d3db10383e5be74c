#include "app/db/SQL.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/HangarShowcase.h"
#include "app/view/common/PlaneCell.h"

namespace sortie {
namespace {

/// Reveals the first plane of its `giftList` in the hall. Its callback runs as it closes, also when there was no plane.
class GetPlane final : public Screen {
    void controlRegister() override {
        onTap("btn_ok", Sound::windowClose, [this] { btnClose(); });
    }

    void addGuide() override { addStepUI("Btn_OK", "btn_ok"); }

    void onEnter() override {
        for (const Goods& gift : Goods::parseList(_param["giftList"]))
            if (gift.type == TOOL_TYPE::PLANE) return reveal(SQL::getPlane(gift.code));
        // The screen stack is still busy opening it.
        layout().setVisible(false);
        after(0, [this] { btnClose(); });
    }

    void reveal(Row plane) {
        constexpr float burstScale = 30;
        TaskCodeHelp::createPuEffect(layout(), "varnel_up", {.scale = burstScale});
        Music::playEffect("planeDraw2");
        widget("pnl_hall").add<HangarShowcase>().show(plane);
        PlaneController::createNameBoard(widget("Panel_L"), plane);
        onTap("Panel_L", Sound::none, [this, plane] {
            if (GuideManager::isGuideStart()) return;
            Music::playEffect(Sound::windowOpen);
            open("PlaneDetail", {.param = {{"code", plane.id()}}});
        });
    }

    void btnClose() override {
        if (const Callback callback = std::exchange(_callback, {})) callback();
        close();
    }
};

const ScreenEntry<GetPlane> entry{"GetPlane", {.layout = "GetPlane", .footer = false, .chatButton = false}};

} // namespace
} // namespace sortie
