/*
 * Reduces timing samples to one figure by nearest rank and prints the results as Markdown tables,
 * detail rows in a second one.
 */
#include "tools/bench/Results.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace sortie::bench {

double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Ranks count from one: for 200 samples a share of 0.95 takes index 189. With no samples the
    // index wraps round and `at` throws.
    return samples.at(static_cast<std::size_t>(std::ceil(share * samples.size())) - 1);
}

void printTable(const Results& results) {
    for (const bool details : {false, true}) {
        if (std::ranges::none_of(results, [&](const Result& result) { return result.detail == details; })) continue;
        fmt::print("\n| what | target | measured | |\n|---|---|---|---|\n");
        for (const auto& [what, measured, target, unit, detail] : results)
            if (detail == details)
                fmt::print("| {0} | {1} {3} | {2:.1f} {3} | {4} |\n", what, target, measured, unit,
                           measured <= target ? "met" : "**missed**");
    }
}

} // namespace sortie::bench
