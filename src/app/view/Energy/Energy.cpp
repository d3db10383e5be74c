/*
 * Offers spies, oil and gold for sale and opens the packs that refill the first two. Each row of
 * the refills table becomes one list cell, where showOffer fills in the store's goods, price and
 * purchases left, and showPacks the packs held. Buying is left to the BuyEnsure dialog, and the
 * notices in noticeRegister redraw the list when counts change. Using a pack sends a request from
 * here and redraws on its answer.
 */
#include "app/controller/BagController.h"
#include "app/controller/StoreLimits.h"
#include "app/data/BuyQuickData.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/view/Buy/Purchase.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

/// One of the things that can be refilled.
struct Refill {
    // Chooses the store rows and also the scene picture, so a new type needs a picture of that
    // number.
    Int storeType = 0;
    Int picture = 0;
    // A function and not a number, because the table is constant while the day's count changes; it
    // is called anew at each drawing.
    Int (*purchasesToday)() = nullptr;
    // UI texts
    Int caption = 0, buyLabel = 0, usedToast = 0;
    /// The bag item that refills it too.
    Int pack = 0;
};
// Gold gives neither toast nor pack. Both stay 0, and showPacks hides the panel for it.
constexpr Refill refills[] = {
    {STORE_TYPE::SPYS, 1200171, [] { return BuyQuickData.buySpyTimes; }, 5043, 2019, 5042, BAG_CODE::SPY},
    {STORE_TYPE::OILS, 1700161, [] { return BuyQuickData.buyOilTimes; }, 5044, 2020, 5041, BAG_CODE::OIL},
    {STORE_TYPE::GOLD, 1000021, [] { return PlayerData.player["buyGoldTimes"].toInt(); }, 80012, 2013},
};

/// Gold that is sold out for the day shows what tomorrow's first purchase costs.
constexpr Int firstGoldPrice = 10;

/// Sells energy, oil and gold within the day's limits, and opens the packs that the player holds.
class Energy final : public Screen {
    void noticeRegister() override {
        refreshOn({Notice::BUY_GOLD_RESET_BUTTON_STATE, Notice::BUY_OIL_RESET_BUTTON_STATE,
                   Notice::BUY_SPY_RESET_BUTTON_STATE, Notice::BUY_SPY_SUCCESS, Notice::BUY_OIL_SUCCESS});
    }

    void btnClose() override {
        Global::UIPushNotice(Notice::USE_OIL_UPDATE_BUTTON_STATE);
        close();
    }

    void refreshUI() override {
        fillList("lsv_recharge", refills, [this](Widget& cell, const Refill& refill) {
            cell.image("img_scene").setPicture(Asset::path("ui/Refill/", refill.storeType, ".jpg"));
            cell.image("img_icon").setPicture(Asset::getItemIcon(refill.picture));
            showOffer(cell, refill);
            showPacks(cell, refill);
        });
    }

    void showOffer(Widget& cell, const Refill& refill) {
        const std::vector<StoreRow> rows = StoreController::getItemFromTempByLocation(refill.storeType);
        // Only the offer is skipped: the caller still goes on to showPacks, so packs can be used
        // when the store has no row.
        if (rows.empty()) return diagnostic("The store of type {} sells nothing", refill.storeType);
        const StoreRow& row = rows.front();
        cell.label("lbl_name").setText(itemName(row.goods()));
        cell.label("lbl_caption").setText(L(refill.caption, {row.buyNum}));
        cell.image("img_amount").setPicture(itemIcon(row.goods()));
        cell.label("lbl_amount").setText(fmt::format("+{}", row.buyNum));

        const Int limit = StoreController::getMaxBuyTimes(row, PlayerData.vipLv);
        // The clamp keeps the result between 0 and the limit: with a limit of 5, 3 purchases leave
        // 2, and 7 leave 0 instead of -2.
        const Int left = limit - std::clamp<Int>(refill.purchasesToday(), 0, limit);
        // Unlimited goods can be bought but show no count of purchases left.
        cell.label("lbl_times").setText(L(111316, {left})).setVisible(left > 0 && !StoreController::isUnlimited(row));
        cell.label("lbl_sold_out").setColor(Colors::var_red).setVisible(left == 0);

        // Only gold swaps its price when sold out; spies and oil go on showing getNextCost.
        const bool isGoldSoldOut = left == 0 && refill.storeType == STORE_TYPE::GOLD;
        cell.image("img_price").setPicture(Asset::getMoneyIconByType(row.buyWay));
        cell.label("lbl_price")
            .setText(fmt::format("x{}", isGoldSoldOut ? firstGoldPrice : StoreController::getNextCost(row)));
        Button& buy = cell.button("btn_buy");
        buy.setText(L(refill.buyLabel)).setEnabled(left > 0);
        // The row is captured by value, as the list that it comes from ends with this method.
        onTap(buy, "storeBuy", [this, row] { open("BuyEnsure", {.data = Purchase{row}}); });
    }

    void showPacks(Widget& cell, const Refill& refill) {
        cell.widget("pnl_packs").setVisible(refill.pack != 0);
        if (refill.pack == 0) return;
        const Int held = BagController::getItemNumInBagData(refill.pack, TOOL_TYPE::GIFT);
        cell.label("lbl_held").setText(held).setColor(held > 0 ? Colors::var_green : Colors::var_red);
        // With no packs the button is only dimmed and can still be tapped, which brings up the
        // message in usePack. It has no tap sound because usePack plays one for either outcome.
        onTap(cell.button("btn_use").setBright(held > 0), Sound::none, [this, refill] { usePack(refill); });
    }

    void usePack(const Refill& refill) {
        // Looked up at the tap, since the request needs the id of a pack held now and the count on
        // the cell may be old.
        const std::optional<BagItem> pack = BagController::getItemInfoByCodeType(refill.pack, TOOL_TYPE::GIFT);
        if (!pack) {
            Music::playEffect("screenTip");
            Message::show(L(25001));
            return;
        }
        // One pack is used per tap, and everything that shows success waits for the answer. The
        // refill is copied into the callback, which outlives this call.
        send("Bag_Use", {{"index", 0}, {"num", 1}, {"id", pack->id}}, [this, refill] {
            // Only oil has this extra notice.
            if (refill.storeType == STORE_TYPE::OILS) Global::UIPushNotice(Notice::UPDATE_CHAPTER_INFO);
            Music::playEffect(Sound::baseButton);
            refresh();
            Message::show(L(refill.usedToast));
        });
    }
};

const ScreenEntry<Energy> entry{
    "Energy",
    {.layout = "Energy", .banner = true, .noBannerAni = true, .footer = false, .background = Background::common}};

} // namespace
} // namespace sortie
