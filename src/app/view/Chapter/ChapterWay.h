#pragma once

/// Where the sections lie along the campaign's path. The path is cut into way panels of seven slots, whose two kinds
/// alternate. Ways, slots and sections count from 1, and from the bottom.
namespace sortie::ChapterWay {

inline constexpr int WAY_SLOTS = 7, WAY_KINDS = 2;
/// Slots left empty before the first section.
inline constexpr int LEAD_SLOTS = 1;

/// Enough for the path to go on two or three ways beyond that of the newest open section.
constexpr int getWayCellNum(int openedSections) {
    constexpr int pattern = WAY_SLOTS * WAY_KINDS;
    const int slots = openedSections + LEAD_SLOTS;
    int ways = (slots / pattern + 1) * WAY_KINDS;
    int rest = slots % pattern;
    for (int kind = 0; kind < WAY_KINDS && rest + (WAY_SLOTS + 1) / 2 > 0; ++kind, rest -= WAY_SLOTS) ++ways;
    return ways;
}

constexpr int kindOf(int way) {
    return (way - 1) % WAY_KINDS + 1;
}

/// Below 1 for a lead slot.
constexpr int sectionAt(int way, int slot) {
    return (way - 1) * WAY_SLOTS + slot - LEAD_SLOTS;
}

struct Place {
    int way = 0, slot = 0;
};

constexpr Place placeOf(int section) {
    const int slotsBefore = section + LEAD_SLOTS - 1;
    return {slotsBefore / WAY_SLOTS + 1, slotsBefore % WAY_SLOTS + 1};
}

/// The section's slot as the list counts it: from the top of the whole path.
constexpr int getVirtualIndex(int section, int ways) {
    return ways * WAY_SLOTS - section + 1 - LEAD_SLOTS;
}

} // namespace sortie::ChapterWay
