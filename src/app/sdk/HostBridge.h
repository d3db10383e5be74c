#pragma once

#include "engine/core/Value.h"

#include <functional>

namespace sortie {

/// Called back by the host, on a later frame, with one text.
using HostCallback = std::function<void(const std::string&)>;

/// What the client asks of the device and the channel SDK, whatever the platform. `bridge()` gives the one in use.
class HostBridge {
public:
    virtual ~HostBridge() = default;

    virtual std::string getDeviceInfo(std::string_view key) = 0;
    virtual std::string getSDKInfo(std::string_view key) = 0;
    virtual void copy(const std::string& text, HostCallback onCopied) = 0;
    virtual void checkAppPermission(HostCallback onAnswered) = 0;
    virtual void callSDKLogin(HostCallback onLoggedIn) = 0;
    virtual void callSDKSwitchAccount(HostCallback onLoggedIn) = 0;
    virtual void callOpenSDKPayment(const std::string& order, HostCallback onResult) = 0;
    /// The callback runs only when the player confirms leaving.
    virtual void callOpenSDKExit(const Value& record, HostCallback onConfirmed) = 0;
    virtual void callOpenSDKAchievement(const Value& record, HostCallback onAnswered) = 0;
};

/// The bridge of this run's platform.
HostBridge& bridge();

/// The bridge to the static methods of the Android host.
class AndroidBridge final : public HostBridge {
public:
    std::string getDeviceInfo(std::string_view key) override;
    std::string getSDKInfo(std::string_view key) override;
    void copy(const std::string& text, HostCallback onCopied) override;
    void checkAppPermission(HostCallback onAnswered) override;
    void callSDKLogin(HostCallback onLoggedIn) override;
    void callSDKSwitchAccount(HostCallback onLoggedIn) override;
    void callOpenSDKPayment(const std::string& order, HostCallback onResult) override;
    void callOpenSDKExit(const Value& record, HostCallback onConfirmed) override;
    void callOpenSDKAchievement(const Value& record, HostCallback onAnswered) override;

    // Android's own. On another platform they do nothing and answer nothing.

    /// Has the host schedule the local notifications of a JSON text.
    static void cpRegisterAwake(const std::string& list);
    /// Tells the host what the game is doing.
    static void setAndroidAction(std::string_view action);
    static bool callIsSupportPayMethod(Int method);
    static std::string getPackageName();
    static std::string getSdcardPath();
    /// Installs the app package at the path.
    static void updateVersion(const std::string& path);
};

/// The bridge to the classes of the iOS host.
class IosSdkBridge final : public HostBridge {
public:
    std::string getDeviceInfo(std::string_view key) override;
    std::string getSDKInfo(std::string_view key) override;
    void copy(const std::string& text, HostCallback onCopied) override;
    void checkAppPermission(HostCallback onAnswered) override;
    void callSDKLogin(HostCallback onLoggedIn) override;
    void callSDKSwitchAccount(HostCallback onLoggedIn) override;
    void callOpenSDKPayment(const std::string& order, HostCallback onResult) override;
    void callOpenSDKExit(const Value& record, HostCallback onConfirmed) override;
    void callOpenSDKAchievement(const Value& record, HostCallback onAnswered) override;

    static void turnToAppStore(const std::string& url);
    static std::string getNetconnType();
    static void showInfo(const Value& value);
    static void sdkMailCallback();
    static void removeIOSBg();
    static void antiAddictionQuery();
    static void sdkReportRegisterData(const Value& data);
    static void sdkReportPayData(const Value& data);
};

/// The desktop has no host: facts come from `AppData` itself, and there is no channel SDK to ask.
class DevBridge final : public HostBridge {
public:
    std::string getDeviceInfo(std::string_view key) override;
    std::string getSDKInfo(std::string_view key) override;
    void copy(const std::string& text, HostCallback onCopied) override;
    void checkAppPermission(HostCallback onAnswered) override;
    void callSDKLogin(HostCallback) override {}
    void callSDKSwitchAccount(HostCallback) override {}
    void callOpenSDKPayment(const std::string&, HostCallback) override {}
    void callOpenSDKExit(const Value&, HostCallback onConfirmed) override;
    void callOpenSDKAchievement(const Value&, HostCallback) override {}
};

} // namespace sortie
