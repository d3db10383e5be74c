#include "app/manager/core/Screen.h"
#include "app/platform/SDK.h"
#include "app/sdk/Deployment.h"

namespace sortie {
namespace {

/// The deployment names the game's official account.
std::string officialAccountId() {
    return Deployment::setting("officialAccountId").toText();
}

/// Invites the player to follow the official account, whose id it copies to the clipboard.
class WeChatFollow final : public Screen {
    void initText() override { label("lbl_account").setText(L(641002, {officialAccountId()})); }

    void controlRegister() override {
        onTap("btn_copy", Sound::baseButton, [] { SDK::copy(officialAccountId()); });
    }
};

const ScreenEntry<WeChatFollow> entry{"WeChatFollow", {.layout = "Share", .popup = true}};

} // namespace
} // namespace sortie
