#pragma once

#include "engine/core/Int.h"

#include <iterator>
#include <utility>

namespace sortie {

/// A small random source that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// The client's own source, seeded from the system until a test assigns another.
    static Random& shared();

    std::uint64_t next();
    /// Where it stands: `Random(state())` goes on with the same numbers.
    std::uint64_t state() const { return _state; }
    /// A whole number from `low` to `high`, both included; `low` when the range is empty.
    Int between(Int low, Int high);
    /// A number from 0 up to, but not including, 1.
    double unit();
    double real(double low, double high) { return low + (high - low) * unit(); }
    bool chance(double probability) { return unit() < probability; }

    /// One member of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return *std::next(std::begin(list), between(0, std::ssize(list) - 1));
    }

    template <class List>
    void shuffle(List& list) {
        for (Int i = std::ssize(list) - 1; i > 0; --i) std::swap(list[i], list[between(0, i)]);
    }

private:
    std::uint64_t _state;
};

} // namespace sortie
