/*
 * Shows two celebration popups, one for a new VIP level and one for a gain of points. Both share a
 * base that plays the entrance, fills the list a moment later through refreshVipInfo and fades the
 * popup out on a tap. The level popup adds spinning decorations and lists all the privileges of
 * the level, while the points popup moves the bar from the old score to the new one and lists only
 * what the next level adds.
 */
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/VIP/VipViews.h"

namespace sortie {
namespace {

using VipController::Listing;

/// Celebrates a gain of VIP points. Once it has made its entrance, a tap anywhere fades it away.
class VipPopup : public Screen {
protected:
    virtual void refreshVipInfo() = 0;

    void refreshUI() override {
        constexpr int entranceFrames = 25;
        constexpr double listDelay = 5.0 / 24;
        label("lbl_vip").setText(PlayerData.vipLv);
        // The tap handler is attached on the last frame of the entrance, so an earlier tap cannot
        // close a popup that is still building up.
        const auto allowClose = [this] { onTap("pnl_main", Sound::windowClose, [this] { btnClose(); }); };
        playTimeline({.to = entranceFrames, .onLastFrame = allowClose});
        // The list is filled about 0.21 seconds into the entrance, by the override of the derived
        // popup.
        after(listDelay, [this] {
            refreshVipInfo();
            TaskCodeHelp::playLayoutAni(widget("lbl_tip"), "VIPUpTip", {.from = 10, .to = 34, .loop = true});
        });
    }

    ListView& privilegeList() { return get<ListView>("lsv_vip"); }

private:
    void btnClose() override {
        constexpr double listFade = 1.0 / 3, wholeFade = 0.375;
        // While it fades, a tap still lands on the popup, not on the screen below, but does nothing and is not heard.
        onTap("pnl_main", Sound::none, [] {});
        privilegeList().run(fadeOut(listFade));
        // The list is gone after 0.33 seconds, shortly before the whole layout at 0.375, and close
        // runs only when that fade has ended.
        layout().run(sequence(fadeOut(wholeFade), call([this] { close(); })));
    }
};

/// The new VIP level and all that it grants.
class VipLvUp final : public VipPopup {
    void refreshUI() override {
        constexpr float burstScale = 30, ringDegrees = 60, raysDegrees = -120;
        VipPopup::refreshUI();
        Music::playEffect("levelUp");
        TaskCodeHelp::createPuEffect(widget("pnl_badge"), "varnel_up", {.scale = burstScale});
        widget("img_circle").run(forever(rotateBy(1, ringDegrees)));
        widget("img_title").run(forever(rotateBy(1, raysDegrees)));
    }

    void refreshVipInfo() override {
        VipViews::showPrivileges(privilegeList(), VipController::getPrivileges(PlayerData.vipLv, Listing::popup));
    }
};

/// The bar growing from the old score, `_param`, and what the next level will bring.
class VipScoreUp final : public VipPopup {
    void onEnter() override {
        refreshUI();
        Music::playEffect("vipScoreGet");
    }

    void refreshVipInfo() override {
        VipViews::refreshVipInfo(*this);
        // At the top level there is no next row, so the bar stays as VipViews::refreshVipInfo has
        // just drawn it and no list is filled.
        if (!SQL::getVip(PlayerData.vipLv + 1)) return;
        auto privileges = VipController::getPrivileges(PlayerData.vipLv + 1, Listing::popup);
        std::erase_if(privileges, [](const VipController::Privilege& privilege) { return !privilege.isNew; });
        VipViews::showPrivileges(privilegeList(), privileges);
        // The call above has set the bar to the new score already. This one must come after it, to
        // put the bar back to the old score and let it grow.
        refreshVipScoreInfo();
    }

    void refreshVipScoreInfo() {
        constexpr double pause = 0.6, stepSeconds = 0.1;
        constexpr int steps = 10, shineFrames = 11, shineRate = 12;
        // Both ends are measured against the level after the current one, even if the old score
        // was reached at a lower level.
        const double from = VipViews::percentAt(_param.toInt()), to = VipViews::percentAt(PlayerData.vipScore);
        bar("bar_loading").setPercent(from);
        after(pause, [this] {
            TaskCodeHelp::runPlistAni(bar("bar_loading"), "jungong1", shineFrames, shineRate,
                                      {.loops = 1, .scale = {1.9f, 1}});
        });
        for (int step = 1; step <= steps; ++step) {
            const double percent = from + (to - from) * step / steps;
            // All ten timers are started at once, each with its own delay. From 20 to 50 percent,
            // the first sets 23 at 1.3 seconds and the last sets 50 at 2.2.
            after(2 * pause + step * stepSeconds, [this, percent] { bar("bar_loading").setPercent(percent); });
        }
    }
};

const ScreenEntry<VipLvUp> levelEntry{"VipLvUp", {.layout = "VIPUp", .popup = true, .noTouchGuard = true}};
const ScreenEntry<VipScoreUp> scoreEntry{"VipScoreUp", {.layout = "VIPUp1", .popup = true, .noTouchGuard = true}};

} // namespace
} // namespace sortie
