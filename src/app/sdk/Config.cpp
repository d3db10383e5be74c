/*
 * Holds the run-wide `Config` and derives the URLs of the chosen server. `initAccountData` works
 * from the server list and last server id in `AppData`, so both must be set before it runs.
 */
#include "app/sdk/Config.h"

#include "app/sdk/AppData.h"
#include "app/sdk/Deployment.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

ConfigState Config;

namespace {

const StateEntry entry{"Config", Config, StateScope::run};

// A static inside a function is ready on first use, even for a `ServerNameSource` constructed in
// another file. Until one is given, look-ups find no name.
auto& serverName() {
    static std::function<std::optional<std::string>(Int)> lookUp = [](Int) { return std::nullopt; };
    return lookUp;
}

} // namespace

ServerNameSource::ServerNameSource(std::function<std::optional<std::string>(Int)> lookUp) {
    serverName() = std::move(lookUp);
}

void ConfigState::initAccountData() {
    const auto listed = AppData.gameServerList.find(AppData.gameLastLoginSid);
    const std::string root =
        listed != AppData.gameServerList.end() ? listed->second : Deployment::setting("defaultServerRoot").toText();
    AppData.gameServerRootUrl = root;
    // The parts are joined without a separator, so the root has to end in a slash.
    AppData.gameServerUrl = root + "hr?";
    AppData.gameLoginUrl = root + "login";
    // Replaces the `order_create_url` that came with the channel configuration.
    AppData.gameOrderCreateUrl = root + "createOrder";
    LOG_URL = root + "logReport?";
    if (auto name = serverName()(Value(AppData.gameLastLoginSid).toInt())) AppData.gameLoginSidName = *name;
}

} // namespace sortie
