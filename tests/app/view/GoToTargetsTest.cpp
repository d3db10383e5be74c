/*
 * Checks how drop sources are parsed and ranked for the player's progress, how many sources a part
 * has, and that targets naming a registered screen have an entry to open them. Progress is set
 * directly in the shared player and war data, without a client.
 */
#include "app/view/DropGuide/GoToTargets.h"

#include "app/data/PlayerData.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/manager/core/ScreenRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sortie {
namespace {

// With 100005 as the highest chapter, 100008 and 100009 are closed and go last. Among the open
// ones 100001 leads with its three stars, 100004 comes before 100003, and 100002 falls behind them
// because its tries for the day are used up. The unknown 9999 yields no source.
TEST(DropSources, TheMostUsefulComeFirst) {
    PlayerData.lv = 1;
    WarData.highestInstanceCode = 100005;
    WarData.instanceStars.set(100001, 3);
    WarData.instanceStars.set(100002, 3);
    WarData.instanceTimes.set(100002, SQL::getInstanceWave(100002)["timesPerDay"].toInt());

    std::vector<std::pair<Int, bool>> order;
    for (const DropSource& source :
         DropSources::parse("101,100009|100002|100003|100008|100004|100001;201;9999;301;105"))
        order.emplace_back(source.chapter ? source.chapter->code : source.type, source.state);
    const std::vector<std::pair<Int, bool>> expected = {{301, true},    {100001, true},  {100004, true},
                                                        {100003, true}, {100002, true},  {201, false},
                                                        {105, false},   {100008, false}, {100009, false}};
    EXPECT_EQ(order, expected);
}

TEST(DropSources, APartIsRaidedOnlyWhileAFragmentOfItIsToBeHad) {
    const auto count = [](Int fragment) {
        return DropSources::of(SQL::getEquip(SQL::getEquipFragment(fragment)["equipCode"])).size();
    };
    EXPECT_EQ(count(151163011), 2u);
    EXPECT_EQ(count(151165011), 1u);
}

TEST(GoToTargets, EverySourceLeadsToAnOperationOfItsScreen) {
    const std::vector<std::string> screens = ScreenRegistry::names();
    for (const Row source : SQL::getDropGuid()) {
        const std::string_view target = GoToTargets::targetOf(source.id());
        EXPECT_FALSE(target.empty()) << source.id();
        const std::size_t colon = target.find(':');
        // Targets without a colon, or whose part before it is no registered screen, need no entry
        // and are passed over.
        if (colon == std::string_view::npos || std::ranges::count(screens, target.substr(0, colon)) == 0) continue;
        EXPECT_TRUE(GoToEntry::has(target)) << target << " needs a GoToEntry in its screen's file";
    }
}

} // namespace
} // namespace sortie
