/*
 * Presents the player's profile from the shared `PlayerData` and opens the personal screens from
 * its buttons. A full refresh draws everything, while a timer repeats only the resources and
 * countdowns each second. Changes made in the popups come back as notices, which redraw as much as
 * they affect.
 */
#include "app/data/GMData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/lib/text/PlayerText.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/platform/SDK.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace sortie {
namespace {

/// Shows the server clock under the portrait.
constexpr bool LOGIN_DEBUG = false;
constexpr double expFillSeconds = 0.2;
/// The first place whose head has no podium colour.
constexpr Int unplacedRank = 4;

/// Who the player is and what they hold, with the ways to the settings and the other personal screens.
class PlayerMain final : public Screen {
    void controlRegister() override {
        // The name is read at the moment of the tap, so after a rename the popup gets the new one.
        onTap("btn_change_name", [this] { open("PlayerChangeName", {.param = {{"oldName", PlayerData.name}}}); });
        onTap("btn_set", [this] { open("Settings"); });
        onTap("btn_framered", [this] { open("HeadFrameChange"); });
        onTap("btn_cdkey", [this] { open("CDkey"); });
        onTap("btn_service", [this] { showService(); });
        onTap("btn_copy", [] { SDK::copy(PlayerData.uid); });
    }

    void noticeRegister() override {
        refreshOn({Notice::PLAYER_CHANGENAME_SUCCESS});
        // A new frame touches only the portrait. A full refresh would also empty the experience
        // bar and fill it again.
        on(Notice::PLAYER_CHANGEFRAME_SUCCESS, [this] { showPortrait(); });
    }

    void onEnter() override {
        // The first refresh draws the countdowns at once, and the timer then keeps them current.
        refresh();
        everySecond("PlayerMain", [this] { showCountdowns(); });
    }

    void onExit() override { Global::UIPushNotice(Notice::MAIN_CITY_VISIBLE, true); }

    void refreshUI() override {
        label("lbl_name").setText(PlayerText::name(PlayerData.name));
        label("lbl_vip").setText(PlayerData.vipLv);
        label("lbl_lv").setText(PlayerData.lv);
        label("lbl_force").setText(PlayerData.force);
        label("lbl_uid").setText(PlayerData.uid);
        // A rank without a row leaves the label and the picture as they were.
        if (const Row rank = SQL::getMilrank(PlayerData.milRank)) {
            label("lbl_rank").setText(rank["name"].toText());
            image("img_rank").setPicture(Asset::path("rank/", rank["icon"]));
        }
        showPortrait();
        showExperience();
        showCountdowns();
        widget("btn_service").setVisible(Unlock::isVipService() && GMController::isOpenVipContact());
        widget("btn_cdkey").setVisible(!PlayerData.isIOSCheck && GMController::isOpenCDKey());
    }

    /// After every reply too: a gift code, for one, pays while this is open.
    void refreshUIResource() override {
        label("lbl_diamond").setText(PlayerData.diamond);
        label("lbl_gold").setText(PlayerData.gold);
        label("lbl_oil").setText(fmt::format("{}/{}", PlayerData.oil, PlayerData.maxOil));
        label("lbl_energy").setText(fmt::format("{}/{}", PlayerData.energy, PlayerData.maxSpy));
    }

    void showPortrait() {
        TaskCodeHelp::createRankPlayerCell(widget("pnl_head"),
                                           {{"image", PlayerData.image}, {"frame", PlayerData.frame}}, unplacedRank);
    }

    void showExperience() {
        // At least 1, because the bar divides by it and a level without an `exp` value would give
        // 0.
        const Int need = std::max<Int>(1, SQL::getLevel(PlayerData.lv)["exp"].toInt());
        label("lbl_exp").setText(fmt::format("{}/{}", PlayerData.exp, need));
        ProgressBar& exp = bar("bar_exp");
        // Empty from the frame on which it is drawn, which comes before the fill's first step.
        exp.stopAllActions();
        exp.setPercent(0);
        // `share` scales the final percentage. With 150 of 600 points, a share of 0.5 gives 12.5
        // and the full share 25. An earlier fill is stopped above so that two fills never move the
        // bar at once.
        exp.run(tween(expFillSeconds,
                      [&exp, need](float share) { exp.setPercent(100.0 * share * PlayerData.exp / need); }));
    }

    void showCountdowns() {
        // The amounts are redrawn with the clocks, so oil or energy that has come back shows
        // within a second.
        refreshUIResource();
        const auto show = [this](std::string_view line, Int seconds) {
            // Anything below one second, zero included, shows a fixed text in place of a time.
            label(line).setText(seconds >= 1 ? ExWord::timeConvert2(seconds) : L(6005));
        };
        show("pnl_oil/lbl_next", PlayerData.oilRecoverTime);
        show("pnl_oil/lbl_full", PlayerData.oilFullTime);
        show("pnl_energy/lbl_next", PlayerData.energyRecoverTime);
        show("pnl_energy/lbl_full", PlayerData.cardFullTime);
        // Compiled in but never run while `LOGIN_DEBUG` is false, so `Text_8` isn't looked up.
        if (LOGIN_DEBUG) label("Text_8").setText(Time::format(PlayerData.KAV_SERVER_TIME, "%Y-%m-%d %H:%M:%S"));
    }

    void showService() {
        alert({.alertTitle = L(101104), .alertContent = L(101105), .horizontalAlignType = AlertAlign::left});
        // The dump of global variables is added in development mode only.
        if (TaskCodeHelp::isDevelop()) TaskCodeHelp::printGVariables();
    }
};

const ScreenEntry<PlayerMain> entry{"PlayerMain", {.layout = "PlayerMain", .popup = true}};

} // namespace
} // namespace sortie
