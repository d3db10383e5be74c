#pragma once

#include "engine/core/Value.h"

#include <functional>

namespace sortie {

namespace AppUtil {

/// Posts the bare scramble of the params. The callback gets the reply with `status` 200, or, when there is no usable
/// reply, {`status` 403, `sid` 1, `servers` "{}"}.
void sendPostJson(const std::string& url, const Value& params, std::function<void(const Value&)> callback);

} // namespace AppUtil

/// The requests that tell the client where it is deployed.
namespace AppInit {

/// Fetches the channel configuration into `AppData`. Without a reply the fallback takes over, and the continuation
/// runs only if the player then retries with success.
void getGameData(std::function<void()> continuation);
/// Fetches the server list; the continuation runs after a failure too, with the list empty.
void getServerList(std::function<void()> continuation);
/// On the desktop, lays the development preset over `AppData`.
void initLocal2OnlineData();

/// Shows what a configuration endpoint that does not answer shows: its address, and Retry.
void showNotAnswering(const std::string& endpoint, std::function<void()> retry);

/// Registers `game/main`, which takes over when the configuration endpoint does not answer.
struct Fallback {
    using Function = void (*)(const std::string& endpoint, std::function<void()> retry);
    explicit Fallback(Function function);
};

} // namespace AppInit
} // namespace sortie
