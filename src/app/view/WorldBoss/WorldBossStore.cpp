/*
 * Sets up the shared store for boss coins with two tabs, where the rewards tab adds a limit by
 * fights made and a price badge.
 */
#include "app/data/Codes.h"
#include "app/data/WorldBossData.h"
#include "app/view/Store/SuperStore.h"

#include <cmath>

namespace sortie {
namespace {

constexpr Int goodsTab = 1, rewardsTab = 2;

/// The boss-coin shop. Its rewards tab sells goods that open up with the number of boss fights made.
class WorldBossStore final : public SuperStore {
public:
    WorldBossStore() : SuperStore(STORE_TYPE::BSSD, {{goodsTab, 110963}, {rewardsTab, 110551}}) {}

private:
    void noticeRegister() override {
        // The base class registers its own notices here; leaving the call out would drop them.
        SuperStore::noticeRegister();
        refreshOn({Notice::WORLDBOSS_FIGHTEND_SUCCESS});
    }

    std::optional<OtherLimit> getOtherLimit() const override {
        // The function words the number of fights required, and the second value is the number the
        // player has made.
        return OtherLimit{[](Int fights, Int) { return L(15023, {fights}); }, WorldBossData.bossFightAllTimes};
    }

    void setLimitLbls(StoreCell& cell, const StoreRow& row) override {
        if (curTab() == rewardsTab)
            StoreSales::setOtherLimitLbls(cell, row, *getOtherLimit());
        else
            StoreSales::setTimesLimitLbls(cell, row);
    }

    void setOtherCellNodes(StoreCell& cell, const StoreRow& row) override {
        Label& badge = cell.root.label("img_discount");
        badge.setVisible(curTab() == rewardsTab && row.originalPrice > 0);
        // Runs only when the original price is above 0, which keeps the division valid. A price of
        // 75 against 100 gives 7.5, tenths of the original price.
        if (badge.visible()) badge.setText(L(101517, {std::round(100. * row.price / row.originalPrice) / 10}));
    }
};

const ScreenEntry<WorldBossStore> entry{"WorldBossStore",
                                        {.layout = "WorldBossStore", .bannerCoin = BannerCoin::WorldBossStore}};

} // namespace
} // namespace sortie
