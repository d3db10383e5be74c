#pragma once

#include "sandbox/core/Feature.h"

#include <span>

/// The costly steps in the making of a generated player, done once a process. The driver and the benchmarks start a
/// fresh sandbox for every journey, and each would fit out the same generated players again from scratch.
namespace sortie::sandbox::Kept {

using Fields = std::span<const char* const>;

/// Runs `step`, or repeats what it did when it ran before in this process on the same fields of the player record and,
/// with `takesIdsAndDraws`, from the same id counter and the same random numbers. `reads` names every field of the
/// record that the step reads and `writes` every field that it may change; it may take new ids and random numbers when
/// allowed to, and changes nothing else.
void run(Call& call, std::string_view name, Fields reads, Fields writes, bool takesIdsAndDraws, const Step& step);
/// A short text that stands for those fields of a record: the same for the same fields and, but for a chance of about
/// one in 2^100, another for others.
std::string fingerprint(const Value& record, Fields fields);
/// Drops what was kept, so that every step is worked out anew.
void forget();

} // namespace sortie::sandbox::Kept
