#include "app/lib/extend/Scheduler.h"
#include "app/manager/core/MaskLayer.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/Seams.h"
#include "app/network/Seams.h"
#include "app/network/SocketClient.h"
#include "app/sdk/AppData.h"
#include "app/sdk/AppInit.h"
#include "engine/host/Host.h"

#include <algorithm>

// The two ways back: the back key, and logging out.
namespace sortie {
namespace {

// The steps of the login screen's progress.
constexpr int SDK_LOGIN_STATE_1 = 1, SDK_LOGIN_STATE_3 = 3;

// There is nothing to go back to from these.
constexpr std::string_view rootScreens[] = {"MainCity", "Login", "ChoosePerson", "Announce", "BattleUI"};

void dropSession() {
    Seams::disposeBattleEngine();
    Scheduler::setTimeScale(1);
    Seams::removeAllIcons();
    Seams::resetAllData();
    Seams::hideMarquee();
    SocketClient::close();
    Seams::disposeChatButton();
    Dialogs::disposeAllDialogs();
    Alerts::clear();
    if (Screen* banner = Dialogs::find("Banner")) banner->dispose();
    if (Seams::isGuideStart()) Seams::stopGuide();
}

void resumeLogin(Dialogs::LoginAction action) {
    if (action == Dialogs::LoginAction::ACTION_LOGOUT) return Seams::accessServer();
    const bool choosesUser = action == Dialogs::LoginAction::ACTION_CHOOSE_USER;
    if (action == Dialogs::LoginAction::ACTION_SWITCH || (TaskCodeHelp::isDevelop() && !choosesUser))
        return Seams::setSDKProgress(SDK_LOGIN_STATE_3);
    Seams::setSDKProgress(SDK_LOGIN_STATE_1);
    if (!AppData.gameIsUseSDKPack) return Seams::showInputAccount();
    Seams::switchAccount([] {
        AppData.initSDKInfo();
        Seams::accessServer();
    });
}

void closeAlertOrAskToQuit() {
    if (Screen* alert = Alerts::newestGeneric()) return alert->btnClose();
    if (AppData.gameIsUseSDKPack && AppData.gameIsUseSDKExit) return Seams::exitGame();
    Alerts::showAlert({.alertType = AlertType::TWO,
                       .alertTitle = L(100019),
                       .alertContent = L(100020),
                       .msgType = AlertLevel::TOP_ZORDER,
                       .yesCallback = host::quit});
}

} // namespace

void Dialogs::goBack() {
    const std::string top = Dialogs::getCurDialogName();
    if (top.empty() || MaskLayer::isBanKey()) return;
    if (Seams::isGuideStart() || !Alerts::getAlertsTbl().empty() || std::ranges::count(rootScreens, top))
        return closeAlertOrAskToQuit();
    Music::playEffect(Sound::windowClose);
    if (Dialogs::closeRelatedMultiDialog(top)) return;
    const std::vector<std::string> before = Dialogs::stackedNames();
    Dialogs::find(top)->btnClose();
    if (DialogsData::traits(top).keepAlive || Dialogs::getCurDialogName().empty()) Dialogs::goHomeKeepingNew(before);
}

void Dialogs::showLogin(LoginAction action) {
    if (!Seams::isLoginLoadEnd()) return;
    dropSession();
    showDialog("Login");
    AppData.gameUid.clear();
    AppData.sdkUserId.clear();
    // What kept the player out may have been the configuration, so the way back asks for it again.
    AppInit::getGameData([action] {
        AppData.gameUid.clear();
        // After a switch the channel already holds the new account, which the fetch has read again; the channel's
        // own login call may even have come back before the configuration did.
        if (action != LoginAction::ACTION_SWITCH) AppData.sdkUserId.clear();
        resumeLogin(action);
    });
}

bool ui_scene(Node& scene) {
    if (scene.childByTag(ZOrder::sceneGuard)) return false;
    Node& guardLayer = scene.addChild(makeNode(), ZOrder::sceneGuard);
    guardLayer.setTag(ZOrder::sceneGuard).listenToKeys([](const KeyEvent& event) {
        if (event.pressed) return;
        if (event.key == Key::Back) Dialogs::goBack();
        if (event.key == Key::Space) Dialogs::showLogin();
    });
    return true;
}

namespace {
const SeamEntry backToLogin{Seams::showLogin, [] { Dialogs::showLogin(); }};
} // namespace

} // namespace sortie
