/*
 * Sends one heartbeat request at the first login, then one for every thirty further steps, a step
 * being a clock call or another login.
 */
#include "app/controller/RoleController.h"

#include "app/lib/extend/Clock.h"
#include "app/manager/Requests.h"
#include "app/sdk/StateRegistry.h"

namespace sortie::RoleController {
namespace {

constexpr char CLOCK_KEY[] = "RoleController";
constexpr Int HEARTBEAT_TICKS = 30;

/// Counts on across logins, so reconnecting does not add heartbeats.
Int ticks = 0;
const StateEntry entry{"RoleController", ticks, StateScope::run};

void heartbeatStep() {
    // Sending resets the count to 1, so 29 silent steps follow before 30 divides it again.
    if (ticks % HEARTBEAT_TICKS != 0) {
        ++ticks;
        return;
    }
    ticks = 1;
    Requests::send("Role_HeartBeat", Value::map());
}

} // namespace

void LoginCallback(const Value& envelope) {
    if (!succeeded(envelope)) return;
    heartbeatStep();
    Clock::addTimeFun(CLOCK_KEY, heartbeatStep);
}

} // namespace sortie::RoleController
