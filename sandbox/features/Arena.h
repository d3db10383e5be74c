#pragma once

#include "sandbox/core/Call.h"

namespace sortie::sandbox::Arena {

/// The player's rank on the ladder.
Int position(const Call& call);
/// The record of whoever holds a rank.
const Value& holderOf(Call& call, Int rank);

} // namespace sortie::sandbox::Arena
