/*
 * Fills one panel for each fixed store row and sends a purchase when its button is tapped. The
 * cost is worked out from ExpeditionData.expeditionStore whenever the panels are filled, and a
 * successful reply shows the goods, pushes a notice and refreshes the popup.
 */
#include "app/controller/StoreController.h"
#include "app/data/ExpeditionData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

/// The store rows of one die, ten dice, a stay card and a wish card.
constexpr Int oneDie = 2410001;
// The order decides the panel, counted from 1: 2410001 goes to pnl_offer1 and 2410004 to
// pnl_offer4.
constexpr Int offers[] = {oneDie, 2410002, 2410003, 2410004};

/// Sells the expedition's dice and cards.
class ExpeditionBuy final : public Screen {
    void controlRegister() override {
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
    }

    void refreshUI() override {
        for (int panel = 1; const Int code : offers)
            showOffer(widget("pnl_offer" + std::to_string(panel++)), StoreController::formatStore(SQL::getStore(code)));
    }

    void showOffer(Widget& panel, const StoreRow& offer) {
        const Int cost = StoreController::getCost(ExpeditionData.expeditionStore, offer.buyNum, offer);
        // Only the single die can appear reduced. With an original price of 50 and a cost of 30,
        // the price label shows 50 and the sale label 30; the other offers simply show their cost.
        const bool isOnSale = offer.code == oneDie && cost != offer.originalPrice;
        ItemCell::in(panel.widget("pnl_item")).show(offer.goods(), {.count = ""});
        panel.label("lbl_name").setText(fmt::format("{}x{}", itemName(offer.goods()) + " ", offer.buyNum));
        panel.label("lbl_price").setText(isOnSale ? offer.originalPrice : cost);
        panel.label("lbl_sale").setText(cost);
        panel.widget("pnl_sale").setVisible(isOnSale);
        onTap(panel.button("btn_buy"), [this, offer] { btnBuy(offer); });
    }

    void btnBuy(const StoreRow& offer) {
        // The goods are copied into the callback, as the reply comes after this call has returned.
        send("Expedition_ItemBuy", {{"num", offer.buyNum}, {"code", offer.code}}, [this, goods = offer.goods()] {
            SpecialEffects::showItemGot(std::vector{goods});
            Global::UIPushNotice(Notice::EXPEDITION_BUY_SUCCESS);
            refresh();
        });
    }
};

const ScreenEntry<ExpeditionBuy> entry{"ExpeditionBuy", {.layout = "JourneyBuy", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
