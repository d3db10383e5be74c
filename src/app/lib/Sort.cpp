/*
 * Reduces each record to a fixed row of numbers, then orders positions by comparing those rows
 * from left to right.
 */
#include "app/lib/Sort.h"

#include "engine/core/Strings.h"

#include <algorithm>
#include <numeric>

namespace sortie::Sort {
namespace {

const Value& fieldOf(const Value& record, std::string_view path) {
    if (path == ITSELF) return record;
    // A field whose own name contains a dot wins over the path of the same spelling.
    if (record.has(path)) return record[path];
    const Value* found = &record;
    for (const std::string& step : Strings::split(path, ".")) found = &(*found)[step];
    return *found;
}

} // namespace

Rank rankOf(const Value& record, const SortOrder& order) {
    // Unused slots stay 0 in every rank, so they never decide a comparison.
    Rank rank{};
    auto slot = rank.begin();
    for (const SortKey& key : order) {
        const Value& field = fieldOf(record, key.field);
        // Negating makes one ascending comparison serve both directions: descending 5 and 3 become
        // -5 and -3, so 5 comes first.
        const double number = field.isBool() ? field.toBool() : field.toDouble();
        *slot++ = key.descending ? -number : number;
    }
    return rank;
}

std::vector<std::size_t> positionsByRank(const std::vector<Rank>& ranks) {
    std::vector<std::size_t> positions(ranks.size());
    std::iota(positions.begin(), positions.end(), 0);
    // Ranks 2, 1, 1 give positions 1, 2, 0.
    std::ranges::stable_sort(positions,
                             [&](std::size_t left, std::size_t right) { return ranks[left] < ranks[right]; });
    return positions;
}

} // namespace sortie::Sort
