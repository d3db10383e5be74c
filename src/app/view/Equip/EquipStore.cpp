#include "app/data/Codes.h"
#include "app/data/OilfieldData.h"
#include "app/db/SQL.h"
#include "app/view/Store/SuperStore.h"

namespace sortie {
namespace {

/// The store's four tabs, each a location of its rows in the store table.
namespace EquipStoreData {
constexpr Int EQUIP_STORE_TYPE_ITEM = 0, EQUIP_STORE_TYPE_PURPLE = 1, EQUIP_STORE_TYPE_ORANGE = 2,
              EQUIP_STORE_TYPE_RED = 3;
/// A material of this grade is sold on the first tab, and each grade above on the next.
constexpr Int FIRST_TAB_GRADE = 3;
} // namespace EquipStoreData

using namespace EquipStoreData;

/// The tower's store: equipment materials and other goods for tech points, on a tab for each grade. Its better goods
/// wait for the tower's best height.
class EquipStore final : public SuperStore {
public:
    EquipStore()
        : SuperStore(STORE_TYPE::ZBSD, {{EQUIP_STORE_TYPE_ITEM, 110575},
                                        {EQUIP_STORE_TYPE_PURPLE, 110574},
                                        {EQUIP_STORE_TYPE_ORANGE, 110573},
                                        {EQUIP_STORE_TYPE_RED, 110576}}) {}

private:
    void noticeRegister() override {
        SuperStore::noticeRegister();
        // The tower screen closes: a best height raised meanwhile unlocks its goods.
        refreshOn({Notice::SCIENCE_DROPGUIDE_REFRESH});
    }

    /// The tab of the sought material's grade. Grades start below the first tab's, so a grade with no tab, or a code
    /// that is no material, opens the first tab.
    Int getDropGuideSubType() const override {
        const std::optional<Int> code = soughtCode();
        if (!code) return EQUIP_STORE_TYPE_ITEM;
        const Row material = SQL::getEquipMaterial(*code);
        const Int tab = material ? material["grade"].toInt() - FIRST_TAB_GRADE : -1;
        return tab >= EQUIP_STORE_TYPE_ITEM && tab <= EQUIP_STORE_TYPE_RED ? tab : EQUIP_STORE_TYPE_ITEM;
    }

    std::optional<OtherLimit> getOtherLimit() const override {
        return OtherLimit{[](Int needed, Int) { return L(10020, {needed}); }, OilfieldData.topFloor};
    }

    /// A good whose height has been reached shows its daily count like any other.
    void setLimitLbls(StoreCell& cell, const StoreRow& row) override {
        if (row.limitOthers != 0 && getOtherLimit()->blocks(row))
            StoreSales::setOtherLimitLbls(cell, row, *getOtherLimit());
        else
            StoreSales::setTimesLimitLbls(cell, row);
    }
};

const ScreenEntry<EquipStore> entry{"EquipStore", {.layout = "StorePage", .bannerCoin = BannerCoin::EquipStore}};

} // namespace
} // namespace sortie
