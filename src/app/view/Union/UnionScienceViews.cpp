/*
 * Turns guild science records and database rows into the states, bonuses, texts and remaining
 * times that the tree and the popup draw.
 */
#include "app/view/Union/UnionScienceViews.h"

#include "app/data/PlayerData.h"
#include "app/lib/Text.h"

#include <algorithm>

namespace sortie::UnionScienceViews {

namespace {
constexpr Int lastPlainAttribute = 5;
constexpr double hundredths = 100;
} // namespace

GuildScience recordOf(Int scienceId) {
    const auto held = UnionData.guildScience.find(scienceId);
    return held != UnionData.guildScience.end() ? held->second : GuildScience{.id = scienceId};
}

// An end time of 0 means that no upgrade runs. A passed end still counts as upgrading until the
// record changes.
NodeState stateOf(const GuildScience& science) {
    if (!science.isOpen) return closed;
    return science.upgradeTime == 0 ? ready : upgrading;
}

Int valueAt(const Row& row, Int level) {
    return level >= 1 && level <= TOP_LEVEL ? row[fmt::format("pro{}", level)].toInt() : 0;
}

std::string valueText(Int attrType, double value) {
    if (attrType <= lastPlainAttribute) return Value(value).toText();
    // A stored 250 is shown as 2.5.
    return L(110068, {value / hundredths});
}

Int msLeft(const GuildScience& science) {
    return std::max<Int>(0, science.upgradeTime - PlayerData.KAV_SERVER_TIME);
}

} // namespace sortie::UnionScienceViews
