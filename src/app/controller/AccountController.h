#pragma once

#include "engine/core/Value.h"

#include <string>

/// Which account and server this device signs in with: the login screens ask, this keeps the answer.
namespace sortie::AccountController {

/// The id the player typed: it signs in next, and the next start on this device offers it again.
void chooseUser(const std::string& uid);
/// Without a channel login, a start signs in with the id last used on this device unless one is chosen already.
void resumeLastUser();
/// The channel's own id for the player, as its login server answered; forgotten when that server refuses.
void takeChannelUser(const Value& reply);
void forgetChannelUser();
/// The server chosen on the login screen, which the next start offers first.
void chooseServer(const Value& server);

} // namespace sortie::AccountController
