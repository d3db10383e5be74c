/*
 * Stands between the game and the host's SDK: login, account switch, exit, copying and role
 * reports go out through the bridge, and the host calls back through functions registered by name.
 * Apart from the one that quits, those callbacks put their work on a short timer. A login reported
 * by the host leads to the server list, then to the notice that a server is selected. `ACTION` is
 * shared with the payment code, which sets it for as long as an order is polled.
 */
#include "app/platform/SDK.h"

#include "app/data/PlayerData.h"
#include "app/data/UnionData.h"
#include "app/lib/Text.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/Seams.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "app/network/HttpClient.h"
#include "app/sdk/AppData.h"
#include "app/sdk/AppInit.h"
#include "app/sdk/Config.h"
#include "app/sdk/DeviceProp.h"
#include "app/sdk/NativeHost.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Codec.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/Stage.h"

namespace sortie::SDK {

// A view owns no text, so whatever is assigned must outlive it, as the `ACTION_` constants do.
std::string_view ACTION = ACTION_DEFAULT;

namespace {

const StateEntry entry{"SDK", ACTION, StateScope::run};

/// Moves work out of the host's own call, to run between frames.
void afterHostCall(std::function<void()> work) {
    constexpr double delaySeconds = 0.01;
    // The work runs after the caller has returned, so it must own what it uses: callers capture by
    // value.
    stage().timers().after(delaySeconds, std::move(work));
}

Value roleReport(RoleReport dataType) {
    // The login record carries no sex: the client keeps the one chosen at role creation.
    const Int gender = PlayerData.gender;
    // Times kept in milliseconds leave as whole seconds, rounded down: 1,999 becomes 1. The
    // player's own id and name also fill the party role's fields.
    return {{"roleFriendlist", "无"},
            {"serverId", AppData.gameLastLoginSid},
            {"serverName", AppData.gameLoginSidName},
            {"roleId", PlayerData.uid},
            {"roleName", PlayerData.name},
            {"roleLv", PlayerData.lv},
            {"roleVip", PlayerData.vipLv},
            {"roleCoinAmount", PlayerData.diamond},
            {"roleRegistTime", floorDiv(PlayerData.firstLoadTime, Time::msPerSecond)},
            {"rolePower", PlayerData.force},
            {"roleGender", gender},
            {"roleLevelUpTime", floorDiv(PlayerData.KAV_SERVER_TIME, Time::msPerSecond)},
            {"rolePartyRoleId", PlayerData.uid},
            {"rolePartyRoleName", PlayerData.name},
            {"roleProfessionId", gender},
            {"roleProfession", PlayerData.name},
            {"rolePartyName", UnionData.unionName},
            {"rolePartyId", UnionData.guildId},
            {"dataType", dataType}};
}

// The host's text names no server, so the last one is asked of the server list, as in any other login.
void finishHostLogin() {
    TaskCodeHelp::forceDirection();
    AppData.initSDKInfo();
    Seams::setSDKProgress(progressServerList);
    // The list comes through a callback, so the rest of the login waits in it. The notice reads
    // its server fields after the account data has been set up, and progress is reported as ready
    // last.
    AppInit::getServerList([] {
        Config.initAccountData();
        Global::UIPushNotice(Notice::SELECT_SERVER_OK, {{"sid", AppData.gameLastLoginSid},
                                                        {"name", AppData.gameLoginSidName},
                                                        {"url", AppData.gameServerRootUrl}});
        Seams::setSDKProgress(progressReady);
    });
}

/// Does nothing while the start-up has not come as far as the first screen.
void backToLogin(Dialogs::LoginAction action) {
    if (!Dialogs::getCurDialogName().empty()) Dialogs::showLogin(action);
}

void G_LOGIN_CALLBACK(const std::string&) {
    afterHostCall(finishHostLogin);
}

void G_SWITCH_ACCOUNT(const std::string& text) {
    // Two delays follow one another: the login screen is shown in the first, and
    // `G_LOGIN_CALLBACK` sets a second timer for the login itself. That login goes on even where
    // `backToLogin` does nothing.
    afterHostCall([text] {
        backToLogin(Dialogs::LoginAction::ACTION_SWITCH);
        G_LOGIN_CALLBACK(text);
    });
}

void G_LOGOUT_ACCOUNT(const std::string&) {
    afterHostCall([] { backToLogin(Dialogs::LoginAction::ACTION_LOGOUT); });
}

void G_ONRESUME_GAME(const std::string&) {
    // Tells the Android side alone; `ACTION` keeps its value, so a payment still being polled is
    // not forgotten.
    afterHostCall([] { AndroidBridge::setAndroidAction(ACTION_WAIT); });
}

const SeamEntry exitSeam{Seams::exitGame, exitGame};
const SeamEntry switchSeam{Seams::switchAccount, switchAccount};

// The registered names begin with an underscore that the functions lack. The exit entry quits at
// once, with neither a delay nor a role report.
const NativeHost::NamedCallback namedCallbacks[] = {
    {"_G_LOGIN_CALLBACK", G_LOGIN_CALLBACK},
    {"_G_SWITCH_ACCOUNT", G_SWITCH_ACCOUNT},
    {"_G_LOGOUT_ACCOUNT", G_LOGOUT_ACCOUNT},
    {"_G_ONRESUME_GAME", G_ONRESUME_GAME},
    {"_G_EXIT_GAME", [](const std::string&) { host::quit(); }},
};

} // namespace

void login(std::function<void()> onLoggedIn) {
    Seams::setSDKProgress(progressChannelLogin);
    bridge().callSDKLogin([onLoggedIn](const std::string&) { onLoggedIn(); });
}

void callCPLogin(const std::string& openId, const std::string& channel, const std::string& sid) {
    const auto onReply = [](const Value& reply) {
        // A refusal is just logged: the user id and key stay as they were, and `loginGame` is not
        // called.
        if (!succeeded(reply)) return Log::debug("CP login refused: {}", reply["feedback"].toText());
        // Both records get the same id before the game login starts, since reports read one and
        // order requests the other.
        AppData.gameUid = PlayerData.uid = reply["uid"].toText();
        Config.RAN_KEY = reply["ranKey"].toText();
        loginGame();
    };
    // Runs after this function has returned, so the three arguments are captured by value; the
    // player's retry then repeats the same request.
    const auto retry = [openId, channel, sid] {
        AppInit::showNotAnswering(AppData.gameLoginUrl, [openId, channel, sid] { callCPLogin(openId, channel, sid); });
    };
    HttpClient::doPost(AppData.gameLoginUrl, {{"openId", openId}, {"channel", channel}, {"sid", sid}}, onReply, true,
                       retry);
}

void switchAccount(std::function<void()> onLoggedIn) {
    afterHostCall([onLoggedIn] { bridge().callSDKSwitchAccount([onLoggedIn](const std::string&) { onLoggedIn(); }); });
}

void exitGame() {
    const Value record{{"serverId", AppData.gameLastLoginSid},
                       {"serverName", Codec::urlEncode(AppData.gameLoginSidName)},
                       {"roleId", PlayerData.uid},
                       {"roleName", Codec::urlEncode(PlayerData.name)},
                       {"roleLv", PlayerData.lv}};
    // The game quits in the host's answer, not before it. The exit report is left out while no
    // player record is loaded, as when leaving from the login screen.
    bridge().callOpenSDKExit(record, [](const std::string&) {
        if (PlayerData.player) achievement(RoleReport::exit);
        host::quit();
    });
}

void copy(const std::string& text) {
    // The message waits for the host's answer, so it does not appear ahead of the copying.
    bridge().copy(text, [](const std::string&) { Message::show(L(101425)); });
}

void achievement(RoleReport dataType) {
    // On a desktop no report is built or sent, so callers need not test the platform themselves.
    if (DeviceProp::isDesktop()) return;
    bridge().callOpenSDKAchievement(roleReport(dataType),
                                    [](const std::string& answer) { Log::debug("role report: {}", answer); });
}

} // namespace sortie::SDK
