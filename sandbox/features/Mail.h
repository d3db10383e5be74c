#pragma once

#include "sandbox/core/Call.h"

namespace sortie::sandbox {

/// Puts a mail into the player's mailbox. `mail` gives its `code` and whichever of `params`, `loseInfo`, `mailTitle`
/// and `isGMSend` it needs; the rest is added.
void postMail(Call& call, const Value& mail);
/// Takes a mail out of the mailbox, and says whether it was there.
bool removeMail(Call& call, const Value& id);

} // namespace sortie::sandbox
