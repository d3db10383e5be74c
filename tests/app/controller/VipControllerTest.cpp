/*
 * Checks the wording of crit chances and the order and choice of privilege rows for a VIP level.
 */
#include "app/controller/VipController.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace sortie {
namespace {

using namespace VipController;

TEST(Vip, WordsTheCritChancesFromTheSmallestMultiple) {
    // Pairs are multiple and chance in hundredths of a percent, so 1250 reads 12.5%. They are
    // sorted by multiple, and multiple 1 is left out, which makes a list of nothing else empty.
    EXPECT_EQ(getCritRate("3,1250;1,5750;2,3000"), "Strengthen equipment ×2 crit 30%, ×3 crit 12.5%");
    EXPECT_EQ(getCritRate("1,10000"), "");
    EXPECT_EQ(getCritRate(""), "");
}

TEST(Vip, ListsWhatIsNewBeforeWhatIsCarriedOver) {
    EXPECT_TRUE(std::ranges::none_of(getPrivileges(0, Listing::screen), &Privilege::isNew));

    const std::vector<Privilege> screen = getPrivileges(2, Listing::screen);
    // Partitioned means that no carried-over row stands before a new one.
    EXPECT_TRUE(std::ranges::is_partitioned(screen, &Privilege::isNew));
    EXPECT_EQ(std::ranges::count(screen, Privilege{"Stage resets a day", "4", true}), 1);
    EXPECT_EQ(std::ranges::count(screen, Privilege{"Salutes a day", "2", false}), 1);

    const Privilege battlefield{"Battlefield attempts a day", "1"};
    EXPECT_EQ(std::ranges::count(screen, battlefield), 1);
    EXPECT_EQ(std::ranges::count(getPrivileges(2, Listing::popup), battlefield), 0);
}

} // namespace
} // namespace sortie
