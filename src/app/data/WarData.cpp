/*
 * Holds the campaign state and registers it under its name; the lookups answer a missing code or
 * wave with a neutral value.
 */
#include "app/data/WarData.h"

#include "app/sdk/StateRegistry.h"

namespace sortie {

WarState WarData;

namespace {
const StateEntry entry{"WarData", WarData};
} // namespace

CodeCounts CodeCounts::from(const Value& map) {
    CodeCounts counts;
    for (const auto& [code, count] : map.entries()) counts.set(code.toInt(), count.toInt());
    return counts;
}

Int CodeCounts::operator[](Int code) const {
    const auto found = _counts.find(code);
    return found == _counts.end() ? 0 : found->second;
}

const StageRecord& SectionRecord::wave(Int position) const {
    static const StageRecord none;
    // Position 3 is `waves[2]`; with ten waves, 0 and 11 both give `none`.
    return position >= 1 && position <= std::ssize(waves) ? waves[position - 1] : none;
}

} // namespace sortie
