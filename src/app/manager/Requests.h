#pragma once

#include "app/lib/Callback.h"

namespace sortie {

/// The feedback code of success, in a reply's envelope and in its content alike.
constexpr Int FEEDBACK_OK = 1000;

/// Whether a reply's content or result says that it succeeded.
bool succeeded(const Value& result);

/// The front door to the game server. See docs/messages.md.
namespace Requests {

/// Sends the message `name` ("Plane_Upgrade"). Its callbacks run on a later frame, and only while `owner` lives.
///
/// `onReply` gets the result, once the client's state is up to date. There is one waiting `onReply` for each name: a
/// later one replaces it, and the first reply of that name that is not refused takes it.
/// `onFailure` gets the content of a refusal, or absent when the transport failed; the player may then still choose
/// to resend, so that `onReply` follows after all.
void send(std::string_view name, const Value& content, Life owner, Callback onReply, Callback onFailure = {});
/// For senders that never go away.
void send(std::string_view name, const Value& content = {}, Callback onReply = {}, Callback onFailure = {});

void registerCallback(std::string_view name, Callback onReply, Life owner = {});
/// Takes the callback key: the name followed by "_Callback".
void removeCallback(std::string_view key);
/// Ends the dispatch of a reply: the waiting callback, then the open screen's red dots, unless told not to, and its
/// resources.
void executeCallback(std::string_view key, const Value& result, bool checkRedDots = true);
/// Runs the failure handlers that wait for the message.
void fail(std::string_view name, const Value& refusal);

} // namespace Requests
} // namespace sortie
