/*
 * Checks a typed user id, hands it to AccountController and moves the login screen on to the state
 * in which a server is chosen. The button and the return key share one path, and the login itself
 * waits for the start button.
 */
#include "app/controller/AccountController.h"
#include "app/controller/PlayerController.h"
#include "app/data/PlayerData.h"
#include "app/data/Record.h"
#include "app/manager/core/Screen.h"
#include "app/sdk/AppData.h"
#include "app/view/Login/Login.h"

#include <algorithm>

namespace sortie {
namespace {

bool isLetterOrDigit(char character) {
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z') ||
           (character >= 'A' && character <= 'Z');
}

/// Takes the user id, in builds that have no channel login.
class InputUserId final : public Screen {
    void initWidget() override {
        get<EditBox>("edit_uid").setText(AppData.gameUid.empty() ? Record::getLastUid() : AppData.gameUid);
    }

    void controlRegister() override {
        onTap("btn_ok", Sound::windowOpen, [this] { accept(); });
        get<EditBox>("edit_uid").onReturn([this] { accept(); });
        get<CheckBox>("chk_normal").onChanged([this](bool) { chooseKind(false); });
        get<CheckBox>("chk_super").onChanged([this](bool) { chooseKind(true); });
    }

    // Both boxes are set on every change and the reported value is ignored, so they act as one
    // choice: tapping the box that is already ticked ticks it again.
    void chooseKind(bool isSuper) {
        PlayerController::chooseAccountKind(isSuper);
        get<CheckBox>("chk_normal").setChecked(!isSuper);
        get<CheckBox>("chk_super").setChecked(isSuper);
        Music::playEffect(Sound::windowOpen);
    }

    void accept() {
        const std::string uid = get<EditBox>("edit_uid").text();
        // The empty case needs its own test, since all_of is true for an empty text. An id such as
        // "ab_1" fails at the underscore and gets the other message.
        if (uid.empty() || !std::ranges::all_of(uid, isLetterOrDigit)) {
            Message::show(L(uid.empty() ? 6002 : 111244));
            return;
        }
        AccountController::chooseUser(uid);
        close();
        Login::setSDKProgress(Login::SDK_LOGIN_STATE_3);
    }
};

const ScreenEntry<InputUserId> entry{"InputUserId", {.layout = "alertLogin", .popup = true, .noTouchGuard = true}};

} // namespace
} // namespace sortie
