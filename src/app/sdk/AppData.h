#pragma once

#include "engine/core/Value.h"

#include <string>

namespace sortie {

/// What is known about the channel, the device, the SDK account and the chosen server. It lasts for the whole run.
struct AppState {
    // The package
    std::string apkChannel = "local";
    std::string apkChannelName = "本地";
    std::string apkPackage = "com.local.test";
    std::string apkVersion = "1.0.0";

    // The device
    std::string deviceId = "localDeviceId";
    std::string deviceBuildVersion = "localBuildVersion";
    std::string deviceBuildModel = "localBuildModel";
    std::string deviceRatio = "localRatio";

    // The channel account
    std::string sdkUserId; ///< Empty while nobody is logged in to the channel.
    std::string sdkUserToken = "unset";
    std::string sdkAppId = "unset";
    std::string sdkUserAge = "-1";
    std::string sdkUserName;
    std::string sdkAuthUrl; ///< Empty skips the token check.

    // The channel configuration
    bool gameIsUseSDKPack = false; ///< Log in through the channel SDK rather than with a typed user id.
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
    Int gameResVersion = 1;

    // The user and the server
    std::string gameUid; ///< Empty while nobody is logged in.
    std::string gameLastLoginSid = "1";
    Value gameServerList; ///< Server id to its root URL.
    std::string gameLoginSidName = "s1";
    std::string gameServerRootUrl;
    std::string gameServerUrl;
    std::string gameLoginUrl;
};
extern AppState AppData;

} // namespace sortie
