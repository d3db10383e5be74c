#pragma once

#include "app/data/Goods.h"
#include "sandbox/core/Call.h"

namespace sortie::sandbox {

/// After a won arena fight or raid: lets the player claim one card, and puts the nonce for that into the reply.
void offerRewardCards(Call& call);
/// What one card shows. A sweep gives it without asking.
Goods drawRewardCard(Call& call);

} // namespace sortie::sandbox
