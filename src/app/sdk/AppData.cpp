/*
 * Holds the one `AppData` object, picks the bridge for the platform and fills the identity fields
 * through it. Each fact table pairs a host key with a member pointer, so a single loop reads a
 * whole table, and a new fact needs just a new row.
 */
#include "app/sdk/AppData.h"

#include "app/sdk/DeviceProp.h"
#include "app/sdk/HostBridge.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

AppState AppData;

namespace {
// Stands below `AppData`, because objects in one file are constructed in order and this one is
// given that object.
const StateEntry entry{"AppData", AppData, StateScope::run};
} // namespace

HostBridge& bridge() {
    // All three are built on the first call, whatever the platform, and the returned reference
    // stays valid afterwards.
    static AndroidBridge android;
    static IosSdkBridge ios;
    static DevBridge desktop;
    if (DeviceProp::isAndroid()) return android;
    if (DeviceProp::isIOS()) return ios;
    return desktop;
}

std::span<const AppState::Fact> AppState::sdkFacts() {
    // Static, because the returned span only points at the array.
    static constexpr Fact facts[] = {
        {"openId", &AppState::sdkUserId},       {"token", &AppState::sdkUserToken},
        {"packageName", &AppState::apkPackage}, {"apkVersion", &AppState::apkVersion},
        {"channel", &AppState::apkChannel},     {"appId", &AppState::sdkAppId},
        {"age", &AppState::sdkUserAge},
    };
    return facts;
}

std::span<const AppState::Fact> AppState::deviceFacts() {
    static constexpr Fact facts[] = {
        {"deviceId", &AppState::deviceId},
        {"buildVersion", &AppState::deviceBuildVersion},
        {"buildModel", &AppState::deviceBuildModel},
        {"ratio", &AppState::deviceRatio},
    };
    return facts;
}

void AppState::initSDKInfo() {
    // The key `openId`, for example, fills `sdkUserId`. On the desktop the bridge answers from
    // these same fields, so they keep their values.
    for (const Fact& fact : sdkFacts()) this->*fact.field = bridge().getSDKInfo(fact.key);
}

void AppState::initDevInfo() {
    for (const Fact& fact : deviceFacts()) this->*fact.field = bridge().getDeviceInfo(fact.key);
}

} // namespace sortie
