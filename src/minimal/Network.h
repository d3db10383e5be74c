#pragma once

#include <functional>
#include <optional>
#include <string>

/// The HTTP layer of the start-up screens: one request at a time, behind a waiting overlay of its own.
namespace sortie::Network {

/// A request of the update screens, which run before the game's own network.
struct Request {
    std::string url;
    /// With a body the request is a POST.
    std::optional<std::string> body;
    /// Shows the waiting overlay.
    bool force = false;
    std::optional<std::string> text;
    std::function<void(int status, const std::string& response)> callback;
};

/// A request made while another is in flight is dropped. One that has no whole reply after thirty seconds ends with
/// status 0.
void sendRequest(const Request& request);
/// Takes all touches at once, shows after half a second, and goes by itself after thirty.
void displayLoadingUI(const std::optional<std::string>& text = {});
void stopLoadingUI();

} // namespace sortie::Network
