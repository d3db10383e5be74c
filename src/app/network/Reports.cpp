/*
 * Sends errors, trace lines and progress events as form posts, with JSON in the field `data`, and
 * passes no callback for a reply. Log records go through `postLogRecord`, events through
 * `G_GAME_REPORT`, and both do nothing while their address is empty. An error during the guide
 * takes both paths. Marks in `Store` keep milestones and pivotal events from being repeated.
 */
#include "app/network/Reports.h"

#include "app/data/PlayerData.h"
#include "app/data/Record.h"
#include "app/network/Seams.h"
#include "app/sdk/AppData.h"
#include "app/sdk/Config.h"
#include "app/sdk/DeviceProp.h"
#include "app/sdk/HostBridge.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Net.h"
#include "engine/io/Store.h"

namespace sortie {
namespace {

constexpr std::pair<Int, std::string_view> milestones[] = {
    {1001, "finish splash"},     {1002, "finish plist文件"},   {1003, "finish 天空盒预处理"},
    {1004, "finish 窗口预处理"}, {1005, "sdk init"},           {1006, "sdk login fail"},
    {1007, "sdk login success"}, {1008, "game login fail"},    {1009, "game login success"},
    {1010, "game create role"},  {1011, "game regist sucess"}, {1012, "game login finish"},
};

/// After a failed SDK login every milestone is sent.
bool IS_LOGIN_CANCEL = false;
const StateEntry entry{"Reports", IS_LOGIN_CANCEL, StateScope::run};

Value versions() {
    return {
        {"resVersion", AppData.gameResVersion}, {"sdkVersion", AppData.apkVersion}, {"channel", AppData.apkPackage}};
}

/// The error handler names the player only once a server has been chosen; a one-line trace names them always.
void postLogRecord(const std::string& text, bool needsServer = true) {
    if (Config.LOG_URL.empty()) return;
    Value record{{"uid", 0}, {"sid", 0}, {"vip", 0}, {"log", text}};
    if (PlayerData.sid != 0 || !needsServer)
        record.merge({{"uid", PlayerData.uid}, {"sid", PlayerData.sid}, {"vip", PlayerData.vipLv}});

    // The endpoint takes the JSON as a form value as it stands, so what a form would misread goes as JSON escapes.
    std::string json = Json::encode(record.merge(versions()));
    for (const char special : {'&', '%', '+'})
        json = Strings::replaceAll(json, {&special, 1}, fmt::format("\\u{:04X}", static_cast<int>(special)));
    Log::debug("logReportURL={}", Config.LOG_URL);
    Net::send({Config.LOG_URL, "data=" + json});
}

std::string milestoneDescription(Int code) {
    for (const auto& [known, description] : milestones)
        if (known == code) return std::string(description);
    // A code without a description is reported as its own number.
    return std::to_string(code);
}

} // namespace

void Reports::installErrorHandler() {
    setErrorHandler([](const std::string& message, const std::string& trace) { G_TRACKBACK(message, trace); });
}

std::string G_TRACKBACK(std::string_view error, std::string_view trace) {
    // An error that comes without a trace gets the one taken here.
    const std::string message = fmt::format("ERROR: {}\n{}", error, trace.empty() ? callTrace() : std::string(trace));
    const std::string rule(40, '-');
    Log::debug("{}", rule);
    Log::warning("{}", message);
    Log::debug("{}", rule);
    postLogRecord(message);
    if (Seams::isGuideStart()) G_GAME_REPORT("errScript", message);
    return message;
}

void G_TRACKBACK_LINE(std::string_view prefix, std::source_location caller) {
    // The prefix brings its own colon: "pay" gives "pay:" before file, line and function, and an
    // empty one adds nothing. The `false` includes the player's data even before a server is
    // chosen.
    postLogRecord(fmt::format("{}{}{}:{}: in {}", prefix, prefix.empty() ? "" : ":", caller.file_name(), caller.line(),
                              caller.function_name()),
                  false);
}

void G_GAME_REPORT(const Value& type, const Value& text) {
    if (AppData.gameGameReportUrl.empty()) return;
    // A missing type or text is sent as "unsend", so the fields are always there.
    Value report{{"uid", AppData.gameUid}, {"type", type.orElse("unsend")}, {"msg", text.orElse("unsend")}};
    MsgReport::sendData(AppData.gameGameReportUrl, Json::encode(report.merge(versions())));
}

void G_SDK_REPORT(Int code) {
    const std::string key = std::to_string(code);
    // Set before the test below, so the report of the failure itself already passes it.
    if (Strings::contains(key, "1006")) IS_LOGIN_CANCEL = true;
    // Without a failed login, a milestone goes out only on Android, while no last uid is recorded
    // and its code has no mark yet. After a failure these limits fall away, and a code is sent
    // again each time it comes.
    if (!IS_LOGIN_CANCEL && !(Record::getLastUid().empty() && Store::getInt(key) == 0 && DeviceProp::isAndroid()))
        return;
    G_GAME_REPORT("sdkLog", Strings::join({AppData.apkPackage, key, milestoneDescription(code),
                                           bridge().getDeviceInfo("buildModel"), bridge().getDeviceInfo("buildVersion"),
                                           AppData.deviceId},
                                          "\t"));
    // The mark is set once the report has been handed over, whether or not it arrives.
    Store::set(key, 1);
}

void G_PIVOTAL_REPORT(const Value& id, std::string_view description) {
    // The uid is part of the key, so a second player on the same device can still report the same
    // id.
    const std::string key = "Pivotal" + PlayerData.uid + id.toText();
    if (Store::getInt(key) != 0) return;
    G_GAME_REPORT("pivotal", fmt::format("{}\t{}", id.toText(), description));
    Store::set(key, 1);
}

std::string MsgReport::getLogMsg(std::string_view text) {
    return Json::encode({{"uid", AppData.gameUid}, {"msg", text}});
}

void MsgReport::sendData(const std::string& url, std::string_view json) {
    // The whole JSON is URL-encoded here, so it needs none of the escapes that `postLogRecord`
    // puts in.
    Net::send({url, "data=" + Codec::urlEncode(json)});
}

void MsgReport::report(const std::string& url, std::string_view text) {
    sendData(url, getLogMsg(text));
}

void QuibSay(std::initializer_list<Value> values) {
    constexpr int ruleWidth = 62;
    std::vector<std::string> texts;
    // The JSON is the fallback for values that have no plain text of their own.
    for (const Value& value : values) texts.push_back(value.toText(Json::encode(value)));
    Log::debug("\n\n{}\nQuib: {}\n{}", std::string(ruleWidth, '-'), Strings::join(texts, "\t"),
               std::string(ruleWidth, '+'));
}

} // namespace sortie
