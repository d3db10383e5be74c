#pragma once

#include "sandbox/core/Call.h"

// The battle reports that a role may replay through `Arena_PlayBack`, whichever mode fought them.
namespace sortie::sandbox {

/// Keeps a report among the role's latest and returns the code that replays it.
Int keepPlayback(Call& call, const Value& process);
/// The report of that code, or absent once it has been dropped.
Value findPlayback(const Call& call, const Value& code);

} // namespace sortie::sandbox
