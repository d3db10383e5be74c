#pragma once

#include "engine/core/Value.h"

/// The one connection that carries chat, the heartbeat and the server's pushes.
namespace sortie::SocketClient {

/// Opens the connection unless there is one; with `stop`, closes it instead.
void start(bool stop = false);
/// Connects to the address that the login reply named, and logs the role in at every connection.
void connect();
void close();
bool connected();
/// False when the frame was dropped because the connection is down.
bool doSendMsg(const Value& content, Int messageId);

} // namespace sortie::SocketClient
