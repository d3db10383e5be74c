#pragma once

#include "app/lib/Hook.h"
#include "engine/core/Value.h"

namespace sortie {

/// Runs once a day, on the first tick after local midnight, before an open activity screen is told to redraw.
using DayChangeHook = Hook<struct DayChange>;
/// Runs at the end of every tick of the user timer, that is, once a second while a player is logged in.
using UserTickHook = Hook<struct UserTick>;

/// The player's session: takes in the login reply, keeps the server clock running and refreshes the state each day.
namespace UserController {

/// Run every `LoginStep` on the reply.
void LoginCallback(const Value& reply);
void RefreshDataCallback(const Value& reply);
/// Forgets the player, and stops the user timer.
void resetAllData();

/// One second of the session: the server clock, recovery of oil and energy, and the change of hour and day.
void UserTimer();

/// Keys a server map by number.
std::map<Int, Value> ToArrayIndexNoSerial(const Value& map);

} // namespace UserController
} // namespace sortie
