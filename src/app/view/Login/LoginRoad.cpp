#include "app/controller/AccountController.h"
#include "app/data/PlayerData.h"
#include "app/data/Record.h"
#include "app/lib/Text.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Alerts.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/Seams.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "app/network/Reports.h"
#include "app/platform/SDK.h"
#include "app/sdk/AppData.h"
#include "app/sdk/AppInit.h"
#include "app/sdk/Config.h"
#include "app/sdk/HostBridge.h"
#include "app/sdk/StateRegistry.h"
#include "app/view/Login/Login.h"
#include "engine/core/Codec.h"
#include "engine/host/Host.h"
#include "engine/io/Store.h"
#include "engine/ui/PicturesAhead.h"

namespace sortie::Login {
namespace {

constexpr std::string_view privacyKey = "privacy";
constexpr Int loginFinished = 1012;

/// While the configuration is asked for again after the consent, and from the start of the road to a server until its
/// list has come or been given up, no server is known, so a start pressed meanwhile waits for it and then goes to the
/// server that the list names. Between the two the channel's login is under way, and a start asks for it again.
struct ServerSearch {
    bool underWay = false;
    bool startHeld = false;
};
ServerSearch search;
const StateEntry searchEntry{"LoginRoad", search, StateScope::run};

const SeamEntry accessSeam{Seams::accessServer, accessServer};
const SeamEntry inputSeam{Seams::showInputAccount, showInputAccount};
const SeamEntry loginSeam{SDK::loginGame, loginGame};

/// The announcement greets every login: its pictures decode while the login is on its way.
PicturesAhead& announcement() {
    static PicturesAhead pictures;
    return pictures;
}

void quitWithoutConsent() {
    Alerts::showAlert({.alertTitle = "温馨提示",
                       .alertContent = "拒绝同意隐私政策，即将退出游戏",
                       .yesCallback = host::quit,
                       .closeCallback = host::quit});
}

// The device may be looked at only from here on, so the configuration is asked for again with its real facts.
void continueWithConsent() {
    Store::set(privacyKey, 1);
    search.underWay = true;
    bridge().checkAppPermission([](const std::string&) {
        AppData.initDevInfo();
        AppInit::getGameData([] {
            search.underWay = false;
            accessServer();
        });
    });
}

void authLoginGame(std::function<void()> onAccepted) {
    if (AppData.gameIsSimulate || AppData.sdkAuthUrl.empty()) return onAccepted();
    const Value token{{"t1", AppData.sdkUserToken},
                      {"t2", AppData.sdkUserId},
                      {"t3", AppData.apkChannel},
                      {"t4", AppData.apkPackage},
                      {"t5", AppData.sdkAuthUrl}};
    AppUtil::sendPostJson(AppData.gameLoginAuthUrl, token, [onAccepted](const Value& reply) {
        if (succeeded(reply)) {
            AccountController::takeChannelUser(reply);
            return onAccepted();
        }
        Message::show(reply.has("info") ? Codec::urlDecode(reply["info"].toText()) : L(196101));
        AccountController::forgetChannelUser();
        search = {}; // the road stops here, and a start held meanwhile is dropped with it
    });
}

void showLastServer() {
    Config.initAccountData();
    setSDKProgress(SDK_LOGIN_STATE_2);
    Value server{{"sid", AppData.gameLastLoginSid}, {"name", AppData.gameLoginSidName}};
    if (const auto listed = AppData.gameServerList.find(AppData.gameLastLoginSid);
        listed != AppData.gameServerList.end())
        server.set("url", listed->second);
    Global::UIPushNotice(Notice::SELECT_SERVER_OK, server);
    setSDKProgress(SDK_LOGIN_STATE_3);
    if (std::exchange(search, {}).startHeld) start();
}

void findServer() {
    search.underWay = true;
    authLoginGame([] { AppInit::getServerList(showLastServer); });
}

void enterGame() {
    Dialogs::showDialog("Announce");
    announcement().clear();
    for (const char* screen : {"Login", "ChoosePerson", "InputUserId"}) Dialogs::closeDialog(screen);
    SDK::achievement(SDK::RoleReport::serverChosen);
    SDK::achievement(SDK::RoleReport::gameEntered);
    Record::setLastUid(PlayerData.uid);
    G_SDK_REPORT(loginFinished);
    TaskCodeHelp::registNotificationService();
}

} // namespace

void checkPrivacy() {
    if (!AppData.gameIsUseSDKPack || Store::getInt(privacyKey) == 1) return accessServer();
    TaskCodeHelp::checkPrivacy(AppData.gamePrivacyUrl,
                               [](bool agreed) { agreed ? continueWithConsent() : quitWithoutConsent(); });
}

void accessServer() {
    if (!AppData.gameIsUseSDKPack) {
        findServer();
        showInputAccount();
    } else if (!AppData.sdkUserId.empty()) {
        findServer();
    } else {
        SDK::login([] {
            AppData.initSDKInfo();
            findServer();
        });
    }
}

void showInputAccount() {
    setSDKProgress(SDK_LOGIN_STATE_1);
    Dialogs::showDialog("InputUserId");
}

void start() {
    if (search.underWay) {
        search.startHeld = true;
        return;
    }
    // Logging out forgets the account, whichever kind it was; without a channel login the next start signs in again
    // with the id last used on this device, and asks for one only when there is none.
    if (!AppData.gameIsUseSDKPack) {
        AccountController::resumeLastUser();
        return AppData.gameUid.empty() ? showInputAccount() : loginGame();
    }
    if (AppData.sdkUserId.empty()) return accessServer();
    SDK::callCPLogin(AppData.sdkUserId, AppData.apkPackage, AppData.gameLastLoginSid);
}

void loginGame() {
    announcement().addLayout("Announce");
    Requests::send("User_Login", {{"sid", AppData.gameLastLoginSid}, {"deviceId", AppData.deviceId}}, enterGame);
}

} // namespace sortie::Login
