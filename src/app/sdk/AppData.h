#pragma once

#include "engine/core/Int.h"

#include <map>
#include <string>

namespace sortie {

class HostBridge;

/// What the client knows of its channel, device, SDK account and servers. It lives for the whole run.
struct AppState {
    static constexpr Int FALSE = 0;
    static constexpr Int TRUE = 1;

    HostBridge* sdk = nullptr;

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
    Int gameIsUseSDKPack = FALSE;
    Int gameIsUseSDKExit = FALSE;
    Int gameIsSimulate = FALSE;
    Int gameIsNeedHotfix = TRUE;
    Int gameIsSubVersion = FALSE;
    Int gameIsPrintScriptLog = FALSE;
    Int gameIsEncrypt = FALSE;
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
