#pragma once

#include <cstdint>

namespace sortie {

/// Ids, amounts and times are all this wide.
using Int = std::int64_t;

/// Rounds towards minus infinity. Numbers beyond the range saturate, and not-a-number gives 0.
Int floorToInt(double number);
Int ceilToInt(double number);

/// Beyond any real amount, and exact in a double, so that sums and differences of amounts neither overflow nor round.
constexpr Int largestAmount = 1'000'000'000'000'000;
/// A count or total read from outside, brought between 0 and `largestAmount`.
Int clampAmount(Int amount);
/// A number read from outside that may be below 0, brought within plus or minus `largestAmount`.
Int clampMagnitude(Int number);

/// Division that rounds towards minus infinity; a divisor of 0 gives 0.
Int floorDiv(Int dividend, Int divisor);

/// The remainder of `floorDiv`, which has the divisor's sign; a divisor of 0 gives 0.
Int floorMod(Int dividend, Int divisor);

} // namespace sortie
