/*
 * Collects the numbers of tapped buttons as digits and, at the fourth, compares them with the
 * sequences in the deployment setting to run the matching switches. Each switch is a plain
 * function in one table, which the tap handler walks.
 */
#include "app/view/Login/HiddenTaps.h"
#include "app/controller/PlayerController.h"

#include "app/data/PlayerData.h"
#include "app/manager/core/Message.h"
#include "app/sdk/AppData.h"
#include "app/sdk/Config.h"
#include "app/sdk/Deployment.h"
#include "app/sdk/DeviceProp.h"
#include "app/sdk/HostBridge.h"
#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "tool/DebugConsole.h"

namespace sortie {
namespace {

constexpr std::size_t sequenceLength = 4;

#ifdef NDEBUG
constexpr bool isRelease = true;
#else
constexpr bool isRelease = false;
#endif

void closeGuide() {
    PlayerController::endTutorial();
    Message::show("close guide");
}

void showStatistics() {
    host::setStatisticsShown(true);
    Message::show("test id login");
}

void showPackageFacts() {
    const bool android = DeviceProp::isAndroid();
    // The values are owned strings because some come back from calls as temporaries, whereas the
    // captions are literals that a view may point to.
    const std::pair<std::string_view, std::string> facts[] = {
        {"包名:", android ? AndroidBridge::getPackageName() : AppData.apkPackage},
        {"语言:", Config.LANGUAGE},
        {"版本号:", AppData.apkVersion},
        {"渠道标识:", android ? bridge().getDeviceInfo("channel") : AppData.apkChannel},
        {"ulogEnable:", android ? bridge().getDeviceInfo("ulogEnable") : "-"},
        {"登录服地址:", AppData.gameServerUrl},
        {"热更版本号:", AppData.gameResVersion},
        {"热更地址:", AppData.gameHotfixCheckUrl},
        {"是否热更:", AppData.gameIsNeedHotfix ? "1" : "0"},
        {"是否加密:", "false"}, // the engine reads plain files only
        {"是否是release:", isRelease ? "true" : "false"},
        {"设备号:", AppData.deviceId},
    };
    for (const auto& [caption, value] : facts) DebugConsole::say(std::string(caption) + value);
}

void logEverything() {
    if (DeviceProp::isAndroid()) Log::showDebugLines(true);
    Message::show(DeviceProp::isAndroid() ? "print = release_print" : "Platform Is Not Android !!! :)");
}

// The names are the keys looked up under hiddenTaps, so renaming one here cuts it off from its
// sequence.
constexpr std::pair<std::string_view, void (*)()> switches[] = {
    {"closeGuide", closeGuide},
    {"statistics", showStatistics},
    {"packageFacts", showPackageFacts},
    {"debugLog", logEverything},
};

} // namespace

// Taps on 1, 3, 2 and 2 build "1322". Button numbers must have one digit, because the length of
// the text serves as the tap count. A configured sequence of any other length never matches, and
// switches that share a sequence all run, in table order.
void HiddenTaps::tap(int button) {
    if (_taps.size() == sequenceLength) return;
    _taps += std::to_string(button);
    if (_taps.size() < sequenceLength) return;
    for (const auto& [name, effect] : switches)
        if (Deployment::setting("hiddenTaps")[name].toText() == _taps) effect();
}

} // namespace sortie
