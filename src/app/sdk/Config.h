#pragma once

#include "engine/core/Value.h"

#include <string>

namespace sortie {

/// The values that hold for the whole run.
struct ConfigState {
    /// Sent with every game request: the start time in seconds, until the CP login hands out a key.
    Value RAN_KEY;
    Value USERLIST = Value::list(); ///< The player's roles by server.
    Value SESSION = 0;
    std::string LANGUAGE = "cn";
    std::string LOG_URL; ///< The chosen server's log-report endpoint; empty until one is chosen.
};
extern ConfigState Config;

} // namespace sortie
