/*
 * Draws all numbers from one 64-bit state that `next` advances, so the order of calls decides what
 * each caller gets.
 */
#include "engine/core/Random.h"

#include <random>

namespace sortie {

Random& Random::shared() {
    static Random source(std::random_device{}());
    return source;
}

// SplitMix64: good numbers even from neighbouring seeds, which is how content is seeded.
std::uint64_t Random::next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

Int Random::between(Int low, Int high) {
    if (high <= low) return low;
    // Unsigned, as the distance may not fit an `Int`; the full range wraps to 0 and takes any
    // number. From 1 to 6 the span is 6, and a draw of 10 gives 1 + 4 = 5.
    const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    return static_cast<Int>(static_cast<std::uint64_t>(low) + (span == 0 ? next() : next() % span));
}

double Random::unit() {
    // The upper 53 bits are as many as a double holds exactly, so the largest result is 1 - 2^-53
    // and never rounds up to 1.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

} // namespace sortie
