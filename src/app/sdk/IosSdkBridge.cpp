/*
 * Turns each request of the bridge into a host class, a method name and a record of arguments for
 * `NativeHost::call`. Facts come back as the value of that call, while logins, payments and the
 * other SDK dialogs are answered through the callback handed over with it. Records are encoded to
 * JSON first and travel as one text. The two report methods at the end only write to the log.
 */
#include "app/sdk/HostBridge.h"

#include "app/sdk/NativeHost.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace sortie {
namespace {

// The result is dropped, so a call that fails, as it does on another platform, passes silently and
// its callback never runs.
void callHostUtil(std::string_view method, const Value& arguments = {}, HostCallback pCallback = {}) {
    NativeHost::call("IosHostUtil", method, arguments, std::move(pCallback));
}

} // namespace

std::string IosSdkBridge::getDeviceInfo(std::string_view key) {
    return Value(NativeHost::call("Utils", "getParamFromCerFile", {{"key", key}})).toText();
}

std::string IosSdkBridge::getSDKInfo(std::string_view key) {
    // Device and SDK facts share one lookup, so a key has the same answer through either method.
    return getDeviceInfo(key);
}

void IosSdkBridge::copy(const std::string& text, HostCallback onCopied) {
    // The host is not given the callback. It runs here, with an empty text, once the call has
    // returned a value.
    if (NativeHost::call("IosHostBridge", "copy", {{"txt", text}}).has_value() && onCopied) onCopied({});
}

void IosSdkBridge::checkAppPermission(HostCallback onAnswered) {
    callHostUtil("checkAppPermission", {}, std::move(onAnswered));
}

void IosSdkBridge::callSDKLogin(HostCallback onLoggedIn) {
    callHostUtil("hostSdkLogin", {}, std::move(onLoggedIn));
}

void IosSdkBridge::callSDKSwitchAccount(HostCallback onLoggedIn) {
    callHostUtil("sdkSwitchAccount", {}, std::move(onLoggedIn));
}

void IosSdkBridge::callOpenSDKPayment(const std::string& order, HostCallback onResult) {
    // The order is passed on as it stands, because it is JSON text already; the simulated payment
    // decodes it.
    callHostUtil("sdkMai", {{"parames", order}}, std::move(onResult));
}

void IosSdkBridge::callOpenSDKExit(const Value& record, HostCallback onConfirmed) {
    callHostUtil("sdkExit", {{"parames", Json::encode(record)}}, std::move(onConfirmed));
}

void IosSdkBridge::callOpenSDKAchievement(const Value& record, HostCallback onAnswered) {
    callHostUtil("sdkReportGameData", {{"parames", Json::encode(record)}}, std::move(onAnswered));
}

void IosSdkBridge::turnToAppStore(const std::string& url) {
    NativeHost::call("AppController", "turnToAppStore", {{"url", url}});
}

std::string IosSdkBridge::getNetconnType() {
    return Value(NativeHost::call("Utils", "getNetconnType")).toText();
}

void IosSdkBridge::showInfo(const Value& value) {
    // The value itself is the whole argument here, with no "parames" key around it.
    callHostUtil("showInfo", value);
}

void IosSdkBridge::sdkMailCallback() {
    callHostUtil("sdkMailCallback");
}

void IosSdkBridge::removeIOSBg() {
    callHostUtil("removeIOSBg");
}

void IosSdkBridge::antiAddictionQuery() {
    callHostUtil("antiAddiction");
}

void IosSdkBridge::sdkReportRegisterData(const Value&) {
    Log::debug("sdkReportRegisterData");
}

void IosSdkBridge::sdkReportPayData(const Value&) {
    Log::debug("sdkReportPayData");
}

} // namespace sortie
