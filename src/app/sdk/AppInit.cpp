/*
 * Fetches the channel configuration and then the server list, both through one JSON post with a
 * deadline. `getGameData` asks the host for its facts, posts them to the channel's endpoint,
 * checks the reply and only then writes it into `AppData`; on failure the registered fallback gets
 * a retry that starts over. `getServerList` takes its address from that configuration, so it has
 * to run later. Callers see a network failure as an ordinary reply with its own status.
 */
#include "app/sdk/AppInit.h"

#include "app/sdk/AppData.h"
#include "app/sdk/Deployment.h"
#include "app/sdk/DeviceProp.h"
#include "app/sdk/Scramble.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/io/Net.h"

#include <algorithm>

namespace sortie {
namespace {

// Both values are put into the reply by `sendPostJson`; a `status` in the body of a usable answer
// is overwritten.
constexpr int answered = 200;
constexpr int unanswered = 403;
/// As long as a game command waits for its reply.
constexpr double deadlineSeconds = 30;
/// Longer than any address or path that a configuration has reason to hold.
constexpr std::size_t longestText = 2048;

// Null until a `Fallback` is constructed, so callers test it first. The constant initialiser takes
// effect before constructors run, so it cannot undo a registration made by a static object
// elsewhere.
AppInit::Fallback::Function fallback = nullptr;

// Both `problemOf` and `applyConfiguration` walk this table, so a new row is checked and stored
// without more code. An address whose key does not end in `_url` must also be added to
// `isAddress`.
constexpr AppState::Fact configurationTexts[] = {
    {"ename", &AppState::apkChannel},
    {"login_url", &AppState::gameLoginServerUrl},
    {"login_auth", &AppState::gameLoginAuthUrl},
    {"hotfix_check_url", &AppState::gameHotfixCheckUrl},
    {"hotfix_encrypt_url", &AppState::gameHotfixEncryptUrl},
    {"game_copyright", &AppState::gameCopyright},
    {"game_user_agreement", &AppState::gameUserAgreementUrl},
    {"game_age_statement", &AppState::gameAgeStatementUrl},
    {"game_privacy", &AppState::gamePrivacyUrl},
    {"hotfix_download_url", &AppState::gameHotfixDownloadUrl},
    {"hotfix_background_path", &AppState::gameHotfixBgPath},
    {"login_logo_path", &AppState::gameLoginLogoPath},
    {"login_background_path", &AppState::gameLoginBgPath},
    {"order_create_url", &AppState::gameOrderCreateUrl},
    {"order_confirm_url", &AppState::gameOrderConfirmUrl},
    {"order_notice_url", &AppState::gameOrderNoticeUrl},
    {"sdk_auth", &AppState::sdkAuthUrl},
    {"game_inversion_url", &AppState::gameGameReportUrl},
};

// Switches come as numbers and only 1 turns one on: 0, 2 or a missing key gives false, even for
// `gameIsNeedHotfix`, which starts as true.
constexpr std::pair<std::string_view, bool AppState::*> configurationSwitches[] = {
    {"sdk_exit", &AppState::gameIsUseSDKExit},
    {"sdk_pack", &AppState::gameIsUseSDKPack},
    {"hotfix_check_state", &AppState::gameIsNeedHotfix},
    {"game_sub", &AppState::gameIsSubVersion},
    {"game_script_log", &AppState::gameIsPrintScriptLog},
    {"game_is_encrypt", &AppState::gameIsEncrypt},
};

/// The keys whose values are addresses: empty, or http and https only.
bool isAddress(std::string_view key) {
    // Addresses whose keys lack the `_url` ending. `login_url` is caught by its ending and
    // `login_auth` by this list, while `login_logo_path` matches neither and may hold any short
    // text.
    constexpr std::string_view pages[] = {"login_auth", "sdk_auth", "game_user_agreement", "game_age_statement",
                                          "game_privacy"};
    return key.ends_with("_url") || std::ranges::count(pages, key) > 0;
}

/// What makes a configuration unusable, or nothing. A field may be left out, but never be of another kind.
std::optional<std::string> problemOf(const Value& reply) {
    for (const auto& [key, field] : configurationTexts) {
        const Value& value = reply[key];
        if (value.isAbsent()) continue;
        // The kind is tested before `text()` is used. The size counts bytes: 2048 pass, 2049 do
        // not.
        if (!value.isText() || value.text().size() > longestText) return fmt::format("{} is no short text", key);
        const std::string& text = value.text();
        if (isAddress(key) && !text.empty() && !text.starts_with("http://") && !text.starts_with("https://"))
            return fmt::format("{} is no http or https address", key);
    }
    for (const auto& [key, field] : configurationSwitches)
        if (reply.has(key) && !reply[key].isNumber()) return fmt::format("{} is no number", key);
    if (reply.has("cname") && !reply["cname"].isText()) return "cname is no text";
    return std::nullopt;
}

// Expects a reply that `problemOf` has accepted, so that a bad field cannot leave `AppData` half
// changed. Each row is assigned whether or not the reply has its key, which replaces the earlier
// configuration instead of merging into it.
void applyConfiguration(const Value& reply) {
    for (const auto& [key, field] : configurationTexts) AppData.*field = reply[key].toText();
    for (const auto& [key, field] : configurationSwitches) AppData.*field = reply[key] == 1;
    // The name arrives URL-encoded: `%E6%9C%AC` becomes 本.
    AppData.apkChannelName = Codec::urlDecode(reply["cname"].toText());
    // Comes before the debug line, so that the new switch already applies to it.
    Log::showDebugLines(AppData.gameIsPrintScriptLog);
    Log::debug("channel configuration: {}", Json::encode(reply));
}

} // namespace

void AppUtil::sendPostJson(const std::string& url, const Value& params, std::function<void(const Value&)> callback) {
    // The request and its deadline end with it, whichever comes first.
    struct Post : Owner {
        double secondsLeft = deadlineSeconds;
    };
    // Shared, because the closures for the answer and for the poll both outlive this function.
    auto post = std::make_shared<Post>();
    const auto finish = [post, callback = std::move(callback)](const HttpResponse& response) {
        // Ends the request and the poll before the callback runs, so that a late answer or the
        // deadline cannot call it a second time.
        post->endLife();
        Value reply = Json::decode(response.body);
        // A successful response whose body is not a JSON map counts as a failure too. The
        // substitute carries `sid` and `servers` so that `getServerList` can read it like a real
        // reply.
        if (response.ok() && reply.kind() == Value::Kind::map)
            callback(reply.set("status", answered));
        else
            callback({{"status", unanswered}, {"sid", 1}, {"servers", "{}"}});
    };
    Net::send({url, Scramble::encodeParams(params)}, *post, finish);
    Net::onPoll(*post, [post, finish, url](double seconds) {
        // Polled every half second, the 30 seconds reach 0 at the 60th poll, and 0 already counts
        // as expired.
        if ((post->secondsLeft -= seconds) > 0) return;
        Log::info("no answer from {} within {} seconds", url, deadlineSeconds);
        // Takes the same path as a failed request, so the callback gets the substitute reply.
        finish({.error = "timed out"});
    });
}

void AppInit::showNotAnswering(const std::string& endpoint, std::function<void()> retry) {
    if (fallback) fallback(endpoint, std::move(retry));
}

AppInit::Fallback::Fallback(Function function) {
    fallback = function;
}

void AppInit::initLocal2OnlineData() {
    if (!DeviceProp::isDesktop()) return;
    AppData.apkChannel = "local";
    AppData.gameIsUseSDKPack = false;
    AppData.gameUid = "121";
    AppData.gameIsSimulate = false;
    AppData.gameIsNeedHotfix = false;
    AppData.gameResVersion = "99999";
}

void AppInit::getGameData(std::function<void()> continuation) {
    // Has to come before `initSDKInfo`, since the desktop bridge answers from `AppData`, and
    // before the channel is used to pick the endpoint.
    initLocal2OnlineData();
    AppData.initSDKInfo();
    const std::string endpoint = Deployment::setting("configEndpoints")[AppData.apkChannel].toText();
    // The device fields still hold their placeholders if `initDevInfo` has not run yet.
    const Value facts{{"deviceId", AppData.deviceId},           {"buildVersion", AppData.deviceBuildVersion},
                      {"buildModel", AppData.deviceBuildModel}, {"ratio", AppData.deviceRatio},
                      {"channel", AppData.apkChannel},          {"packageName", AppData.apkPackage}};
    AppUtil::sendPostJson(endpoint, facts, [endpoint, continuation](const Value& reply) {
        const auto problem = reply["status"] == answered ? problemOf(reply) : std::nullopt;
        if (problem) Log::warning("the channel configuration is unusable: {}", *problem);
        // Either failure leaves the configuration in `AppData` unapplied and the continuation
        // uncalled. The retry runs the whole function again, so the channel and its endpoint are
        // looked up anew.
        if (reply["status"] != answered || problem) {
            const std::string missing = fmt::format("(none is set for the channel \"{}\")", AppData.apkChannel);
            if (fallback)
                fallback(endpoint.empty() ? missing : endpoint, [continuation] { getGameData(continuation); });
            return;
        }
        applyConfiguration(reply);
        // Laid on again, because the configuration has just overwritten `apkChannel`,
        // `gameIsUseSDKPack` and `gameIsNeedHotfix`. Off the desktop this does nothing.
        initLocal2OnlineData();
        continuation();
    });
}

void AppInit::getServerList(std::function<void()> continuation) {
    Value request{{"deviceId", AppData.deviceId},
                  {"openId", AppData.sdkUserId},
                  {"openToken", AppData.sdkUserToken},
                  {"channel", AppData.apkChannel},
                  {"packageName", AppData.apkPackage}};
    if (AppData.gameIsSimulate) request.set("uid", AppData.gameUid);
    AppUtil::sendPostJson(AppData.gameLoginServerUrl, request, [continuation](const Value& reply) {
        AppData.gameLastLoginSid = reply["sid"].toText("1");
        // Entries are set one by one below, so servers missing from the new list would otherwise
        // remain.
        AppData.gameServerList.clear();
        // `servers` is a JSON text inside the JSON reply and needs decoding a second time. The
        // substitute's `{}` has no entries, which leaves the list empty.
        for (const auto& [sid, root] : Json::decode(reply["servers"].text()).entries())
            AppData.gameServerList[sid.toText()] = root.toText();
        Log::debug("last server {} of {}", AppData.gameLastLoginSid, reply["servers"].text());
        continuation();
    });
}

} // namespace sortie
