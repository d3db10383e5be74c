/*
 * Builds the list of privileges for a VIP level and finds the gift that the level sells.
 * `getPrivileges` joins feature unlocks, critical chances and daily counts, marks what differs
 * from the level before, and moves those lines to the front. `getGift` reads the store rows by
 * position and moves on to a level's second gift once the first is bought.
 */
#include "app/controller/VipController.h"

#include "app/data/Codes.h"
#include "app/data/StoreData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <fmt/format.h>

namespace sortie::VipController {
namespace {

/// A store type or a column of the VIP table, with the text that names its count.
constexpr std::pair<Int, Int> quickBuys[] = {{STORE_TYPE::OILS, 110199}, {STORE_TYPE::SPYS, 110200}};
constexpr std::pair<std::string_view, Int> countColumns[] = {{"buyMainResetTimes", 110201},
                                                             {"buyTowerResetTimes", 110202},
                                                             {"guildWorship", 110203},
                                                             {"magicShopRefreshTimes", 110204},
                                                             {"battlefieldTimes", 111323}};

// Level 0 is its own predecessor, so comparing it with the level before finds nothing new.
Int levelBefore(Int level) {
    return std::max<Int>(level - 1, 0);
}

// The daily limits are indexed by level from 0, and just the first row of the store type counts.
// Without a row, or for a level beyond its limits, the text is empty.
std::string quickBuyLimit(Int storeType, Int level) {
    const std::vector<StoreRow> rows = StoreController::getItemFromTempByLocation(storeType);
    if (rows.empty() || level < 0 || level >= std::ssize(rows.front().limitPerDay)) return {};
    return std::to_string(rows.front().limitPerDay[level]);
}

std::vector<Privilege> getVipUnlock(Int level) {
    std::vector<Privilege> unlocks;
    if (level == 0) return unlocks;
    for (const Row feature : SQL::getUnlockByVipLevel(level))
        unlocks.push_back({feature["note"].toText(), L(110035), true, true});
    return unlocks;
}

// The quick buys are listed even when their limit is empty or 0; the listing mode affects the
// table columns alone. "New" means different from the level before, not necessarily higher.
std::vector<Privilege> getVipTimes(Int level, Listing listing) {
    std::vector<Privilege> counts;
    for (const auto& [storeType, text] : quickBuys) {
        const std::string limit = quickBuyLimit(storeType, level);
        counts.push_back({L(text), limit, limit != quickBuyLimit(storeType, levelBefore(level))});
    }
    const Row now = SQL::getVip(level), before = SQL::getVip(levelBefore(level));
    for (const auto& [column, text] : countColumns) {
        // The screen drops counts of 0. A popup keeps them but leaves out `battlefieldTimes`.
        const bool isListed = listing == Listing::screen ? now[column].toInt() > 0 : column != "battlefieldTimes";
        if (isListed) counts.push_back({L(text), now[column].toText(), now[column] != before[column]});
    }
    return counts;
}

bool isBought(const StoreRow& gift) {
    return std::ranges::count(StoreData.vipGiftBuy, gift.code) > 0;
}

} // namespace

// A weight of 100 is one percent. "1,5000;3,200;2,1000" loses its multiple 1 and is worded as 2 at
// 10 percent, then 3 at 2 percent.
std::string getCritRate(std::string_view crit) {
    constexpr double weightPerPercent = 100;
    std::vector<std::vector<Int>> chances;
    for (const std::string& chance : Strings::split(crit, ";")) chances.push_back(Strings::splitInts(chance));
    // Pieces with fewer than two numbers go as well, because the loop below reads `chance[1]`.
    std::erase_if(chances, [](const std::vector<Int>& chance) { return chance.size() < 2 || chance[0] == 1; });
    std::ranges::sort(chances);
    std::string line;
    for (const std::vector<Int>& chance : chances)
        line += (line.empty() ? L(110206) + " " : ", ") + L(110207, {chance[0], chance[1] / weightPerPercent});
    return line;
}

std::vector<Privilege> getPrivileges(Int level, Listing listing) {
    std::vector<Privilege> privileges = getVipUnlock(level);
    const std::string crit = SQL::getVip(level)["crit"].toText();
    // Compares the raw cells, so a changed weight also makes the line new.
    const bool isCritNew = crit != SQL::getVip(levelBefore(level))["crit"].toText();
    if (const std::string line = getCritRate(crit); !line.empty())
        privileges.push_back({line, {}, isCritNew, isCritNew});
    for (Privilege& count : getVipTimes(level, listing)) privileges.push_back(std::move(count));
    // The partition is stable: within the new lines and within the rest, unlocks stay before the
    // critical line and that before the counts.
    std::ranges::stable_partition(privileges, &Privilege::isNew);
    return privileges;
}

// The list holds one first gift for each row of the VIP table, then the second gifts in the same
// order. With 16 rows, level 3 sells index 3 and, once that is bought, index 19. If there is no
// such index, the first gift stays and shows as bought. A level outside the list has no gift.
std::optional<Gift> getGift(Int level) {
    const std::vector<StoreRow> gifts =
        StoreController::getItemFromTempByLocation(STORE_TYPE::PTSD, StoreState::ITEM_LOCATION_VIP);
    if (level < 0 || level >= std::ssize(gifts)) return std::nullopt;
    const Int second = level + SQL::getVip().count();
    const bool isSecond = isBought(gifts[level]) && second < std::ssize(gifts);
    const StoreRow& row = gifts[isSecond ? second : level];
    return Gift{row, isSecond, isBought(row)};
}

} // namespace sortie::VipController
