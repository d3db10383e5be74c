#include "app/controller/UserController.h"

#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/lib/extend/Clock.h"
#include "app/lib/extend/Scheduler.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/sdk/AppData.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <utility>

namespace sortie::UserController {
namespace {

constexpr char CLOCK_KEY[] = "UserController";
/// The refresh waits for the server to finish its own day change, and then some more so that clients spread out.
constexpr Int REFRESH_AFTER_MIDNIGHT_MS = 10 * Time::msPerSecond;
constexpr Int REFRESH_MIN_DELAY = 2;
constexpr Int REFRESH_MAX_DELAY = 300;

/// The last local dates whose two daily steps have run. Dates are compared, rather than the clock watched for an
/// exact reading, because a reply may move the clock across midnight in either direction.
Int dayChangedOn = 0;
Int refreshStartedOn = 0;
/// The local date of the server clock when the last login or refresh reply was mapped.
Int mappedOn = 0;
/// Owns the tick and a refresh that is still waiting, so that both end at logout.
Owner session;

const StateEntry entry{"UserController", StateScope::player, [] {
                           session.renewLife();
                           dayChangedOn = 0;
                           refreshStartedOn = 0;
                           mappedOn = 0;
                       }};

void recover(Int& amount, Int& toNextPoint, Int& toFull, Int period) {
    const bool gains = toNextPoint <= 1 && toFull >= 1;
    if (toNextPoint > 1)
        --toNextPoint;
    else
        toNextPoint = toFull > 1 ? period : 0;
    if (gains) {
        ++amount;
        Global::UIPushNotice(Notice::UPDATE_HOMECITY_INFO);
    }
    toFull = toFull >= 1 ? toFull - 1 : 0;
}

// The hub, and the main city's event icons, follow the events that the day has ended or the refresh has brought.
void redrawOpenActivities() {
    const std::string shown = Dialogs::getCurDialogName();
    if (shown == "ActivityParent" || shown == "MainCity") Global::UIPushNotice(Notice::UPDATE_ACTIVITY);
}

void requestRefresh() {
    Requests::send("User_RefreshData", {{"sid", AppData.gameLastLoginSid}},
                   [](const Value&) { redrawOpenActivities(); });
}

void watchDate(Int now) {
    if (const Int today = Time::dayNumber(now - REFRESH_AFTER_MIDNIGHT_MS); today > refreshStartedOn) {
        refreshStartedOn = today;
        const auto delay = static_cast<double>(Random::shared().between(REFRESH_MIN_DELAY, REFRESH_MAX_DELAY));
        Scheduler::performWithDelayGlobal(requestRefresh, delay, &session);
    }
    if (const Int today = Time::dayNumber(now); today > dayChangedOn) {
        dayChangedOn = today;
        DayChangeHook::run();
        redrawOpenActivities();
    }
}

void startTimer(const LoginReply& login) {
    if (!login.isRefresh) dayChangedOn = refreshStartedOn = Time::dayNumber(PlayerData.KAV_SERVER_TIME);
    UserTimer();
    Clock::addTimeFun(CLOCK_KEY, UserTimer, session);
}
const LoginStep step{LoginOrder::userTimer, startTimer};

// A refresh that brings a new day resets the day's counts, limits and stocks: whatever is open is drawn again from
// them, once the whole reply is mapped, as it would be if it were opened now. The screens whose counts the refresh
// does not carry are told, so that they fetch them again.
void redrawNewDay(const LoginReply& login) {
    const Int today = Time::dayNumber(PlayerData.KAV_SERVER_TIME);
    const bool isNewDay = std::exchange(mappedOn, today) != today;
    if (!login.isRefresh || !isNewDay) return;
    Dialogs::refreshShown();
    Global::UIPushNotice(Notice::NEW_DAY);
}
const LoginStep redraw{LoginOrder::openOrder, redrawNewDay};

} // namespace

void UserTimer() {
    PlayerData.KAV_SERVER_TIME += Time::msPerSecond;
    if (PlayerData.KAV_SERVER_TIME % Time::msPerHour < Time::msPerSecond) Dialogs::checkUIRedPoint();
    recover(PlayerData.energy, PlayerData.energyRecoverTime, PlayerData.cardFullTime,
            PlayerState::ENERGY_RECOVERY_TIME);
    recover(PlayerData.oil, PlayerData.oilRecoverTime, PlayerData.oilFullTime, PlayerState::OIL_RECOVERY_TIME);
    watchDate(PlayerData.KAV_SERVER_TIME);
    UserTickHook::run();
}

} // namespace sortie::UserController
