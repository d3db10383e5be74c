#include "init/InitGame.h"

#include "app/lib/Notices.h"
#include "app/network/Reports.h"
#include "app/sdk/AppData.h"
#include "app/sdk/AppInit.h"
#include "app/sdk/Config.h"
#include "app/sdk/DeviceProp.h"
#include "app/sdk/HostBridge.h"
#include "app/sdk/NativeHost.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Widgets.h"
#include "init/PreLoadSrc.h"
#include "minimal/GameVersion.h"
#include "minimal/HotUpdate.h"
#include "minimal/ResManager.h"
#include "minimal/libs/PromptBox.h"

namespace sortie::InitGame {
namespace {

// The player is told that the servers are away; where they were looked for is the deployer's business.
const AppInit::Fallback fallback{[](const std::string& endpoint, std::function<void()> retry) {
    Log::info("no channel configuration from {}", endpoint);
    PromptBox::showNetworkError(Lang::NO_CONFIGURATION, std::move(retry));
}};

/// Lets the version that a hot update applied whole hide the shipped files.
void addUpdateFolders() {
    ResManager::settle();
    Files::onUnreadable([](const std::string& path) {
        const std::string folder = HotUpdate::unpackedFolder();
        if (!folder.empty() && path.starts_with(folder)) HotUpdate::dropUnpacked();
    });
}

/// The game listens for the app's comings and goings under two pairs of names.
void relayAppState() {
    Notices& notices = stage().notices();
    notices.listen(EngineNotice::background, [&notices](const Value&) {
        notices.post(Notice::event_come_to_background);
        notices.post(Notice::APP_ENTER_BACKGROUND_EVENT);
    });
    notices.listen(EngineNotice::foreground, [&notices](const Value&) {
        notices.post(Notice::event_come_to_foreground);
        notices.post(Notice::APP_ENTER_FOREGROUND_EVENT);
        NativeHost::resume();
    });
}

void showLoadingUI() {
    Reports::installErrorHandler();
    PreLoadSrc::preload();
}

void setHotUpdateLogo() {
    Node& scene = stage().scene();
    scene.after(0, [&scene] {
        if (Files::exists(AppData.gameLoginLogoPath))
            scene.addChild(Layout::load("minimal/logo")).image("img_logo").setPicture(AppData.gameLoginLogoPath);
    });
}

void checkHotUpdate() {
    if (!AppData.gameIsNeedHotfix) return showLoadingUI();
    const bool is64Bit = DeviceProp::isAndroid() && bridge().getDeviceInfo("arch") == "64";
    // The URL is the server's, so it is never handed to a formatting function.
    AppData.gameHotfixCheckUrl = Strings::replaceFirst(AppData.gameHotfixCheckUrl, "%s", is64Bit ? "64" : "");
    HotUpdate::start(
        {AppData.deviceId, AppData.gameHotfixCheckUrl, AppData.gameHotfixDownloadUrl, AppData.gameHotfixBgPath},
        [](HotUpdate::Outcome) {
            AppData.gameResVersion = Store::getText(g_KEY_SCRIPT_VERSION);
            showLoadingUI();
        });
    setHotUpdateLogo();
}

} // namespace

void init() {
    addUpdateFolders();
    relayAppState();
    AppInit::getGameData([] {
        Config.RAN_KEY = std::to_string(Time::nowMs() / Time::msPerSecond);
        checkHotUpdate();
    });
}

} // namespace sortie::InitGame
