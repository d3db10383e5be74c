/*
 * Decodes the announcement text held in PlayerData into the content label, and leaves through one
 * handler that both buttons share.
 */
#include "app/data/GMData.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/Screen.h"
#include "engine/core/Codec.h"

namespace sortie {
namespace {

constexpr float lineMargin = 8;

/// The server's announcement. Every way out of it leads to the main city.
class Announce final : public Screen {
    void initWidget() override {
        PrintOut::exchange(label("lbl_content"), Codec::urlDecode(PlayerData.report), {.margin = lineMargin});
        widget("lbl_contact").setVisible(GMController::isOpenQQ());
    }

    void controlRegister() override {
        onTap("btn_close", Sound::windowOpen, [this] { btnClose(); });
        onTap("btn_ok", Sound::windowClose, [this] { btnClose(); });
    }

    // MainCity is opened before Announce is closed, so the player is not left without a screen
    // between the two calls.
    void btnClose() override {
        Dialogs::showDialog("MainCity");
        Dialogs::closeDialog("Announce");
    }
};

const ScreenEntry<Announce> entry{"Announce", {.layout = "Announce", .footer = false, .chatButton = false}};

} // namespace
} // namespace sortie
