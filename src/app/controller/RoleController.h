#pragma once

#include "engine/core/Value.h"

/// Keeps the chat and push socket alive.
namespace sortie::RoleController {

/// Starts the heartbeat, if the socket login has succeeded.
void LoginCallback(const Value& envelope);

} // namespace sortie::RoleController
