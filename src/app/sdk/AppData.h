#pragma once

#include "engine/core/Int.h"

#include <map>
#include <span>
#include <string>

namespace sortie {

/// What the client knows of its channel, device, SDK account and servers. It lives for the whole run.
struct AppState {
    /// A field that the host knows, under the key that it is asked by.
    struct Fact {
        std::string_view key;
        std::string AppState::*field;
    };
    static std::span<const Fact> sdkFacts();
    static std::span<const Fact> deviceFacts();

    /// Reads the package and the channel account from the host.
    void initSDKInfo();
    /// Reads the device facts from the host; only after the player has accepted the privacy policy.
    void initDevInfo();

    std::string apkChannel = "local";
    std::string apkChannelName = "本地";
    std::string apkPackage = "com.local.test";
    std::string apkVersion = "1.0.0";

    // Placeholders until the player has accepted the privacy policy.
    std::string deviceId = "localDeviceId";
    std::string deviceBuildVersion = "localBuildVersion";
    std::string deviceBuildModel = "localBuildModel";
    std::string deviceRatio = "localRatio";

    std::string sdkUserId; ///< empty while not logged in to the channel
    std::string sdkUserToken = "unset";
    std::string sdkAppId = "unset";
    std::string sdkUserAge = "-1";
    std::string sdkUserName;
    std::string sdkAuthUrl;

    // The channel configuration.
    bool gameIsUseSDKPack = false;
    bool gameIsUseSDKExit = false;
    bool gameIsSimulate = false;
    bool gameIsNeedHotfix = true;
    bool gameIsSubVersion = false;
    bool gameIsPrintScriptLog = false;
    bool gameIsEncrypt = false;
    std::string gameLoginServerUrl = "unset";
    std::string gameLoginAuthUrl;
    std::string gameHotfixCheckUrl = "unset";
    std::string gameHotfixDownloadUrl = "unset";
    std::string gameHotfixEncryptUrl;
    std::string gameHotfixBgPath;
    std::string gameLoginLogoPath = "unset";
    std::string gameLoginBgPath = "unset";
    std::string gameCopyright;
    std::string gameUserAgreementUrl;
    std::string gameAgeStatementUrl;
    std::string gamePrivacyUrl;
    std::string gameOrderCreateUrl = "unset";
    std::string gameOrderConfirmUrl = "unset";
    std::string gameOrderNoticeUrl = "unset";
    std::string gameGameReportUrl;

    std::string gameResVersion = "1";
    std::string gameUid; ///< empty while nobody is logged in

    // The chosen server.
    std::string gameLastLoginSid = "1";
    std::map<std::string, std::string> gameServerList; ///< server id to root URL
    std::string gameLoginSidName = "s1";
    std::string gameServerRootUrl;
    std::string gameServerUrl;
    std::string gameLoginUrl;
};

extern AppState AppData;

} // namespace sortie
