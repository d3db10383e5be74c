#include "app/platform/AppBridge.h"

#include "app/data/PlayerData.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "app/platform/SDK.h"
#include "app/sdk/AppData.h"
#include "app/sdk/DeviceProp.h"
#include "app/sdk/StateRegistry.h"
#include "engine/scene/Stage.h"

namespace sortie::AppBridge {
namespace {

constexpr double settleSeconds = 0.1;

bool refreshing = false;
const StateEntry entry{"AppBridge", refreshing};

void showRefreshedState() {
    refreshing = false;
    Global::UIPushNotice("UPDATE_HOMECITY_INFO");
    if (!TaskCodeHelp::isSameDay(PlayerData.KAV_SERVER_TIME, PlayerData.lastLoadTime) &&
        Dialogs::getCurDialogName() == "ActivityParent")
        Global::UIPushNotice("UPDATE_ACTIVITY");
    Dialogs::checkUIRedPoint();
    Dialogs::refreshUIResource();
}

void refresh() {
    refreshing = !DeviceProp::isDesktop() && !AppData.gameUid.empty() && SDK::ACTION != SDK::ACTION_PAY;
    if (refreshing)
        Requests::send("User_RefreshData", {{"sid", AppData.gameLastLoginSid}}, showRefreshedState,
                       [] { refreshing = false; });
}

} // namespace

void start() {
    stage().notices().listen("APP_ENTER_FOREGROUND_EVENT", [](const Value&) {
        if (!std::exchange(refreshing, true)) stage().timers().after(settleSeconds, refresh);
    });
}

} // namespace sortie::AppBridge
