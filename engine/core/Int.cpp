/*
 * Rounds, clamps and divides so that results which do not fit an `Int` end at a bound instead of
 * overflowing.
 */
#include "engine/core/Int.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sortie {
namespace {

Int saturate(double whole) {
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (std::isnan(whole)) return 0;
    // The largest `Int`, 2^63 - 1, has no exact double, so 2^63 itself must be caught here:
    // casting it would be undefined.
    if (whole >= limit) return std::numeric_limits<Int>::max();
    // The lower bound is one above the smallest `Int`, so that a saturated result can still be
    // negated.
    if (whole <= -limit) return -std::numeric_limits<Int>::max();
    return static_cast<Int>(whole);
}

} // namespace

Int floorToInt(double number) {
    return saturate(std::floor(number));
}

Int ceilToInt(double number) {
    return saturate(std::ceil(number));
}

Int clampAmount(Int amount) {
    return std::clamp<Int>(amount, 0, largestAmount);
}

Int clampMagnitude(Int number) {
    return std::clamp(number, -largestAmount, largestAmount);
}

Int floorDiv(Int dividend, Int divisor) {
    if (divisor == 0) return 0;
    if (divisor == -1 && dividend == std::numeric_limits<Int>::min()) return std::numeric_limits<Int>::max();
    // C++ division cuts towards zero: -7 / 2 gives -3 with remainder -1, and the differing signs
    // take it down to -4.
    const bool roundedUp = dividend % divisor != 0 && (dividend < 0) != (divisor < 0);
    return dividend / divisor - (roundedUp ? 1 : 0);
}

Int floorMod(Int dividend, Int divisor) {
    // The smallest `Int` % -1 overflows just as the division does, though the remainder by -1 is 0
    // for any dividend.
    if (divisor == 0 || divisor == -1) return 0;
    const Int remainder = dividend % divisor;
    return remainder != 0 && (remainder < 0) != (divisor < 0) ? remainder + divisor : remainder;
}

} // namespace sortie
