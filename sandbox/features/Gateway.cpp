// What a client meets before the game server: its channel's configuration, the server list, the channel login and
// the legal pages.

#include "app/manager/Requests.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "sandbox/core/Server.h"

namespace sortie::sandbox {
namespace {

constexpr int serverCount = 12;
/// It has no channel account, so there is no token to check.
constexpr std::string_view desktopPackage = "com.local.test";

WebReply configuration(Server& server, const WebRequest& request) {
    const Value device = request.unscrambled();
    if (!device.has("channel")) return {.status = 400, .body = "Unreadable request.", .contentType = "text/plain"};
    const std::string root = server.rootUrl();
    return WebReply::json({
        {"ename", device["channel"]},
        {"cname", Codec::urlEncode("Local sandbox")},
        {"sdk_exit", 1},
        {"sdk_pack", 1},
        {"sdk_auth", device["packageName"] == desktopPackage ? "" : root + "channel"},
        {"login_url", root + "servers"},
        {"login_auth", root + "auth"},
        {"login_logo_path", "login/logo.png"},
        {"login_background_path", "login/background.png"},
        {"hotfix_check_state", 1},
        {"hotfix_check_url", root + "update/check%s?version="},
        {"hotfix_download_url", root + "packages/"},
        {"hotfix_encrypt_url", ""},
        {"hotfix_background_path", "login/background.png"},
        {"order_create_url", root + "createOrder"},
        {"order_confirm_url", root + "confirmOrder"},
        {"order_notice_url", root + "paymentNotice"},
        {"game_copyright", "The Sortie team"},
        {"game_user_agreement", root + "pages/agreement"},
        {"game_age_statement", root + "pages/age"},
        {"game_privacy", root + "pages/privacy"},
        {"game_inversion_url", root + "gameReport"},
        {"game_sub", 0},
        {"game_script_log", 0},
        {"game_is_encrypt", 0},
    });
}

/// The server that the account last played on. A client without a channel login asks before the player has typed an
/// id, so it is told the last server of its device.
std::string lastServer(const Value& world, const Value& asked) {
    const Value& last = world["lastServers"];
    if (const std::string openId = asked["openId"].toText(); !openId.empty())
        return last["accounts"][openId].toText("1");
    return last["devices"][asked["deviceId"].toText()].toText(world["lastServerId"].toText("1"));
}

WebReply serverList(Server& server, const WebRequest& request) {
    Value roots;
    for (int sid = 1; sid <= serverCount; ++sid) roots.set(sid, server.rootUrl());
    return WebReply::json(
        {{"sid", lastServer(server.world(), request.unscrambled())}, {"servers", Json::encode(roots)}});
}

WebReply tokenCheck(Server&, const WebRequest& request) {
    const Value fields = request.unscrambled();
    if (fields["t1"] == "token-of-" + fields["t2"].toText())
        return WebReply::json({{"feedback", FEEDBACK_OK}, {"openId", fields["t2"]}});
    return WebReply::json(
        {{"feedback", badRequest}, {"info", Codec::urlEncode("The channel does not know this login.")}});
}

// A channel account's user id is its open id, so that a phone can reach the veteran too.
WebReply cpLogin(Server& server, const WebRequest& request) {
    const std::string openId = request.unscrambled()["openId"].toText();
    if (openId.empty()) return WebReply::json({{"feedback", badRequest}});
    return WebReply::json(
        {{"feedback", FEEDBACK_OK}, {"uid", openId}, {"ranKey", server.random().between(100000, 999999)}});
}

Endpoint::Serve page(std::string_view title, std::string_view body) {
    const std::string html = fmt::format("<html><body><h1>{}</h1>{}</body></html>", title, body);
    return [html](Server&, const WebRequest&) { return WebReply{.body = html, .contentType = "text/html"}; };
}

const Endpoint endpoints[] = {
    {"/bireport", configuration},
    {"/servers", serverList},
    {"/auth", tokenCheck},
    {"/login", cpLogin},
    {"/pages/privacy",
     page("Privacy policy",
          "<p>You are playing against a sandbox on your own machine.</p>"
          "<p>It keeps your roles in one file in your data folder. It is told the model and id of the simulated phone, "
          "and prints error reports to its own log.</p><p>Nothing leaves this machine.</p>")},
    {"/pages/agreement",
     page("User agreement",
          "<p>The sandbox is for trying and testing the game. Purchases are simulated and cost nothing.</p>"
          "<p>The other commanders that you meet are generated.</p>")},
    {"/pages/age",
     page("Age rating", "<p>Sortie is suitable for players of 12 and over. It shows stylised combat between "
                        "aircraft, and offers chat and purchases.</p>")},
};

void rememberServer(Call& call) {
    Value& last = call.world.edit("lastServers");
    last.edit("accounts").set(call.account.uid, call.account.sid);
    if (const std::string device = call["deviceId"].toText(); !device.empty())
        last.edit("devices").set(device, call.account.sid);
}

// The server list offers the server that was last played on.
const Feature feature{"Gateway", {}, {.login = rememberServer}};

} // namespace
} // namespace sortie::sandbox
