#include "app/view/Settings/Settings.h"

#include "app/manager/core/Screen.h"
#include "engine/io/Store.h"

namespace sortie::Settings {
namespace {

bool isOn(std::string_view switchKey) {
    return Store::getText(switchKey) == "1";
}

// The login screen's start signs in again as the same player, so this way back asks for the account at once.
void switchAccount() {
    Dialogs::showLogin(Dialogs::LoginAction::ACTION_CHOOSE_USER);
}

/// The sound switches, and the ways to the announcement, the feedback form and the login screen.
class SettingsScreen final : public Screen {
    void controlRegister() override {
        get<CheckBox>("chk_music").onChanged([this](bool) { switchMusic(); });
        get<CheckBox>("chk_effect").onChanged([this](bool) { switchEffects(); });
        onTap("btn_notice", [this] { open("Announce"); });
        onTap("btn_contact", [this] { open("Feedback"); });
        onTap("btn_account", switchAccount);
    }

    void refreshUI() override {
        get<CheckBox>("chk_music").setChecked(isOn(Music::musicSwitch));
        get<CheckBox>("chk_effect").setChecked(isOn(Music::effectSwitch));
    }

    void switchMusic() {
        flip(Music::musicSwitch, !isOn(Music::musicSwitch));
        Music::playMusic("homeCity");
    }

    void switchEffects() { flip(Music::effectSwitch, Store::getText(Music::effectSwitch) == "0"); }

    void flip(std::string_view switchKey, bool turnOn) {
        Store::set(switchKey, turnOn ? 1 : 0);
        refreshUI();
        Music::playEffect(Sound::baseButton);
    }
};

const ScreenEntry<SettingsScreen> entry{"Settings", {.layout = "Settings", .popup = true}};

} // namespace

void btnAccount() {
    Dialogs::showLogin();
}

} // namespace sortie::Settings
