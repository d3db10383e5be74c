#pragma once

#include "engine/core/Value.h"

#include <array>
#include <string_view>
#include <vector>

namespace sortie {

/// One key of a sort order. The field may be a path: "config.grade".
struct SortKey {
    std::string_view field;
    bool descending = false;
};

/// The keys of an order: a later one decides only between entries that are equal in all earlier ones.
class SortOrder {
public:
    static constexpr std::size_t MAX_KEYS = 6;

    template <std::same_as<SortKey>... Keys>
    constexpr explicit SortOrder(Keys... keys) : _keys{keys...}, _size(sizeof...(keys)) {}

    constexpr const SortKey* begin() const { return _keys.data(); }
    constexpr const SortKey* end() const { return _keys.data() + _size; }

private:
    std::array<SortKey, MAX_KEYS> _keys;
    std::size_t _size;
};

/// Stable sorts on named keys. Keys compare as numbers: digit texts are converted, true is 1, false and absent are 0.
namespace Sort {

/// The field name of an entry that is itself the number to compare.
inline constexpr std::string_view ITSELF = "";

constexpr SortKey asc(std::string_view field) {
    return {field, false};
}
constexpr SortKey desc(std::string_view field) {
    return {field, true};
}

/// An entry's keys in the order's sequence, negated where larger comes first.
using Rank = std::array<double, SortOrder::MAX_KEYS>;
/// Reads the keys from a record, either under their whole name or along their path.
Rank rankOf(const Value& record, const SortOrder& order);
/// The positions of the ranks, smallest rank first; equal ranks keep their order.
std::vector<std::size_t> positionsByRank(const std::vector<Rank>& ranks);

/// Sorts any records. `fields` gives the keys of one by name, and is asked once for each:
/// `Sort::by(friends, order, [](const Friend& f) { return Value{{"lv", f.lv}}; });`
template <class Entry, class Fields>
void by(std::vector<Entry>& entries, const SortOrder& order, Fields fields) {
    std::vector<Rank> ranks;
    for (const Entry& entry : entries) ranks.push_back(rankOf(fields(entry), order));
    std::vector<Entry> sorted;
    for (const std::size_t position : positionsByRank(ranks)) sorted.push_back(std::move(entries[position]));
    entries = std::move(sorted);
}

/// Sorts entries that hold their own keys: values, plain numbers or table rows.
template <class Entry>
void by(std::vector<Entry>& entries, const SortOrder& order) {
    by(entries, order, [&order](const Entry& entry) -> Value {
        if constexpr (std::is_convertible_v<Entry, Value>) {
            return entry;
        } else {
            Value fields;
            for (const SortKey& key : order) fields.set(key.field, entry[key.field]);
            return fields;
        }
    });
}

} // namespace Sort
} // namespace sortie
