/*
 * Forwards the bridge calls to named methods of two host classes through `NativeHost::call`.
 * `callHost` serves the SDK bridge class, packing the arguments into a list and wrapping the
 * answer as a `Value`; the two methods of the utility class make the call themselves. Getters
 * convert the direct answer at once, while calls that take a `HostCallback` hand it to the host
 * and ignore the direct answer.
 */
#include "app/sdk/HostBridge.h"

#include "app/sdk/NativeHost.h"
#include "engine/core/Json.h"

namespace sortie {
namespace {

constexpr std::string_view bridgeClass = "com/zazevevizu/plugin/Bridge";
constexpr std::string_view utilityClass = "com/vorlix/utils/PexoCommon";

// With both defaults, as in `getPackageName`, the host gets an empty argument list and an empty
// callback.
Value callHost(std::string_view method, std::initializer_list<Value> arguments = {}, HostCallback callback = {}) {
    return Value(NativeHost::call(bridgeClass, method, Value::list(arguments), std::move(callback)));
}

} // namespace

std::string AndroidBridge::getDeviceInfo(std::string_view key) {
    return callHost("getDeviceInfo", {key}).toText();
}

std::string AndroidBridge::getSDKInfo(std::string_view key) {
    return callHost("getSDKInfo", {key}).toText();
}

void AndroidBridge::copy(const std::string& text, HostCallback onCopied) {
    callHost("copy", {text}, std::move(onCopied));
}

void AndroidBridge::checkAppPermission(HostCallback onAnswered) {
    callHost("checkAppPermission", {}, std::move(onAnswered));
}

// The text has to match the host's method, whose name differs from the C++ one here and in some
// calls below. The compiler does not check it, so renaming either side needs care.
void AndroidBridge::callSDKLogin(HostCallback onLoggedIn) {
    callHost("hostSdkLogin", {}, std::move(onLoggedIn));
}

void AndroidBridge::callSDKSwitchAccount(HostCallback onLoggedIn) {
    callHost("callOpenSDKSwitchAccount", {}, std::move(onLoggedIn));
}

void AndroidBridge::callOpenSDKPayment(const std::string& order, HostCallback onResult) {
    callHost("hostSdkPayment", {order}, std::move(onResult));
}

// The record crosses as a single JSON text, not as a structure, so the host has to decode it.
void AndroidBridge::callOpenSDKExit(const Value& record, HostCallback onConfirmed) {
    callHost("hostSdkExit", {Json::encode(record)}, std::move(onConfirmed));
}

void AndroidBridge::callOpenSDKAchievement(const Value& record, HostCallback onAnswered) {
    callHost("hostSdkAchievement", {Json::encode(record)}, std::move(onAnswered));
}

void AndroidBridge::cpRegisterAwake(const std::string& list) {
    callHost("registerAwake", {list});
}

void AndroidBridge::setAndroidAction(std::string_view action) {
    callHost("setAndroidAction", {action});
}

bool AndroidBridge::callIsSupportPayMethod(Int method) {
    return callHost("callIsSupportPayMethod", {method}).toBool();
}

std::string AndroidBridge::getPackageName() {
    return callHost("getPackageName").toText();
}

// This method belongs to the utility class, so `callHost`, which is bound to the other class,
// cannot reach it.
std::string AndroidBridge::getSdcardPath() {
    return Value(NativeHost::call(utilityClass, "getSdcardPath")).toText();
}

void AndroidBridge::updateVersion(const std::string& path) {
    NativeHost::call(utilityClass, "updateVersion", Value::list({path}));
}

} // namespace sortie
