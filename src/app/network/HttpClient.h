#pragma once

#include "engine/core/Value.h"

#include <functional>

/// Carries every message that does not go over the socket.
namespace sortie::HttpClient {

/// The `responseCode` of a login that is no longer valid.
constexpr Int loginExpired = 301;

/// "p=" and the scramble of the params.
std::string getRequestParams(const Value& params);
std::string serverUrl(std::string_view root, std::string_view uid, std::string_view ran, std::string_view resver,
                      std::string_view sid);

/// What the player is offered when a command's reply is lost, beside the way back to the login.
enum class AfterLoss {
    resend, ///< the same command again, for one that only reads
    check,  ///< what the server now holds, for one that may have spent or granted: never a second purchase
};

/// Posts {messageId, content} to the game server behind the waiting overlay, and routes the reply. When the exchange
/// fails the player is offered a resend or a check; `onFailure` runs whenever no reply is routed.
void doSendUserCommand(const Value& params, std::function<void()> onFailure = {},
                       AfterLoss afterLoss = AfterLoss::check);
/// Likewise, but to the login endpoint, whose replies carry no response codes.
void doLoginCommand(const std::string& url, const Value& params, std::function<void()> onFailure = {});

/// The plain post of the CP login and the orders, without resend. The callback gets the decoded reply, whatever its
/// status; when there is none, after thirty seconds at the latest, `onFailure` runs instead.
void doPost(const std::string& url, const Value& params, std::function<void(const Value&)> callback, bool showLoading,
            std::function<void()> onFailure = {});

} // namespace sortie::HttpClient
