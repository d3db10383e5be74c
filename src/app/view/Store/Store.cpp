/*
 * Adapts the common store page to three tabs: it chooses the opening tab for a sought good, adds
 * the marks that depend on the tab to each cell, and opens packs that arrive after a payment.
 * Rows, limits and purchases come from `SuperStore`, `StoreSales` and `StoreController`.
 */
#include "app/data/Codes.h"
#include "app/data/StoreData.h"
#include "app/db/SQL.h"
#include "app/network/Reports.h"
#include "app/view/Pay/PriceTag.h"
#include "app/view/Store/StoreSales.h"
#include "app/view/Store/SuperStore.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr Int itemsTab = StoreState::ITEM_LOCATION_TOOL, packsTab = StoreState::ITEM_LOCATION_ARM;

/// The normal store: items for diamonds, packs for money, and the weekly gifts.
class NormalStore final : public SuperStore {
public:
    NormalStore()
        : SuperStore(STORE_TYPE::PTSD,
                     {{itemsTab, 110884}, {packsTab, 110887}, {StoreState::ITEM_LOCATION_WEEK, 111418}}) {}

private:
    /// Unlike the other shops, a price that the player can pay is white.
    void setCost(StoreCell& cell, const StoreRow& row) override {
        StoreSales::setCost(cell, row, getLimitTbl(row).costLimit, Colors::var_white);
    }

    void noticeRegister() override {
        SuperStore::noticeRegister();
        refreshOn({Notice::RECHARGE_SUCCESS});
        on(Notice::REAL_MONEY_BUY_SUCCESS, [this](const Value& delivery) {
            Music::playEffect("storeBuy");
            // The page passes itself as the listener, so that `openDeliveredPack` can stand back
            // when a refill dialog is open and the pack belongs to that.
            StoreSales::openDeliveredPack(*this, delivery);
        });
    }

    /// The packs, unless the sought good is an item. One that is sold out there is looked for among the packs.
    Int getDropGuideSubType() const override {
        Int tab = packsTab;
        const std::optional<Int> code = soughtCode();
        // Without a sought good there is nothing to look for, and the packs tab opens.
        if (!code) return tab;
        for (const Int location : {itemsTab, packsTab}) {
            const std::vector<StoreRow> rows = StoreController::getItemFromTempByLocation(STORE_TYPE::PTSD, location);
            const auto row = std::ranges::find(rows, *code, &StoreRow::goodCode);
            if (row == rows.end()) continue;
            tab = location;
            // The items are searched first. A good still on sale there ends the search; one that
            // is sold out keeps the items tab unless the packs list it too, in which case that tab
            // wins, sold out or not.
            if (!getLimitTbl(*row).timesLimit) break;
        }
        return tab;
    }

    void setOtherCellNodes(StoreCell& cell, const StoreRow& row) override {
        const bool isPack = curTab() == packsTab;
        ItemCell& item = ItemCell::in(cell.itemBgImg);
        item.setMark("img_need", false);
        // Row and tab are captured by value, so the tap reports the pack that this cell was drawn
        // for.
        item.onTap([row, isPack] {
            showItemTip(row.goods());
            if (isPack) G_PIVOTAL_REPORT(fmt::format("5{}", row.rechargeId), row.goodName);
        });
        const auto vouchers = isPack ? PriceTag::vouchers(SQL::getRecharge(row.rechargeId)) : std::nullopt;
        // A pack that has a price in vouchers shows it on the button; all other rows get the
        // common caption.
        cell.buyBtn.setText(vouchers.value_or(L(4065)));
        cell.root.label("img_discount").setText(L(111500)).setVisible(isPack);
        // The old price and the discount mark are switched at every drawing, for the same cell may
        // show a gift at one time and a plain item at another.
        cell.root.widget("pnl_costAgo").setVisible(StoreController::isWeekGift(row));
        cell.root.label("lbl_costAgo").setText(row.originalPrice);
    }
};

const ScreenEntry<NormalStore> entry{"Store", {.layout = "StorePage"}};

} // namespace
} // namespace sortie
