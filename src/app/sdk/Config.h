#pragma once

#include "engine/core/Value.h"

#include <functional>

namespace sortie {

/// The values that hold for the whole run.
struct ConfigState {
    /// Goes with every game command: the start time in seconds, until a CP login gives a key. Never log it.
    std::string RAN_KEY = "0";
    /// The channel account's roles by server.
    Value USERLIST = Value::list();
    Value SESSION = 0;
    std::string LANGUAGE = "en";
    /// Empty until a server is chosen.
    std::string LOG_URL;

    /// Derives the URLs of the server `AppData.gameLastLoginSid`, and takes its name if it has one.
    void initAccountData();
};

extern ConfigState Config;

/// Tells `Config` where server names come from, since the tables lie above it.
struct ServerNameSource {
    explicit ServerNameSource(std::function<std::optional<std::string>(Int serverId)> lookUp);
};

} // namespace sortie
