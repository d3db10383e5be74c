/*
 * Shows the next locked feature in a popup, with its level, description and pictures taken from
 * one row. The row is read afresh at each redraw, and the popup closes itself when no feature is
 * left.
 */
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/view/MainCity/MainCity.h"

namespace sortie {
namespace {

// The timeline plays through once, then frames 28 to 72 repeat for as long as the popup stays.
constexpr int loopStart = 28, loopEnd = 72;

/// Shows the next feature that the player's level will open, and offers the campaign as the way there.
class WillCome final : public Screen {
    void controlRegister() override {
        onTap("bt_close", Sound::windowClose, [this] { btnClose(); });
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
        onTap("bt_go", Sound::windowClose, [this] { btnGo(); });
    }

    void onEnter() override {
        playTimeline({.onLastFrame = [this] { playTimeline({.from = loopStart, .to = loopEnd, .loop = true}); }});
        refresh();
    }

    void refreshUI() override {
        Global::UIPushNotice(Notice::SET_WILL_COME_TXT);
        const Row feature = MainCity::getComingFeature();
        // Closing is put off with after(0) so that the screen is not closed in the middle of its
        // own refresh.
        if (!feature) return void(after(0, [this] { close(); }));
        label("lbl_oil_new").setText(feature["lv"].toText());
        label("lbl_des").setText(feature["abstract"].toText());
        image("img_des_font").setPicture(Asset::getFontImg(feature["pic_font"]));
        image("img_des_icon").setPicture(Asset::getUnlockIcon(feature["pic_icon"]));
    }

    void btnGo() {
        // Closed first, so that the campaign does not open on top of this popup.
        close();
        Dialogs::showDialog("Chapter");
    }
};

const ScreenEntry<WillCome> entry{"WillCome", {.layout = "WillCome", .popup = true}};

} // namespace
} // namespace sortie
