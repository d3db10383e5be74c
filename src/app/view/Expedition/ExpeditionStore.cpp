/*
 * Lists the goods of one store spot and sells them to a pawn that stands there. Filling a cell
 * works out how many purchases are left and sets its colours, button and tap handler accordingly.
 * A tap on goods still in stock goes through btnBuy, which ends in a recharge question, a message,
 * the BuyEnsure screen or a direct request. A successful direct purchase pushes
 * BUY_EXPEDITION_SUCCESS, to which this screen itself listens in order to redraw.
 */
#include "app/controller/ExpeditionRules.h"
#include "app/controller/StoreController.h"
#include "app/data/ExpeditionData.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Buy/Purchase.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

/// Nothing for goods without a limit.
std::optional<Int> purchasesLeft(const StoreRow& row) {
    // Only the first entry is tested here: a missing one, or one of 0 or less, means no limit.
    if (row.limitPerDay.empty() || row.limitPerDay.front() <= 0) return std::nullopt;
    // The limit depends on the player's VIP level, and some levels may have none.
    const Int limit = StoreController::getMaxBuyTimes(row, PlayerData.vipLv);
    if (limit == StoreController::UNLIMITED) return std::nullopt;
    // With a limit of 5 and 3 already bought, 2 are left.
    return limit - ExpeditionData.expeditionStore[row.code].toInt();
}

/// The goods of the store spot that is its parameter. Anybody may look, but only a pawn on the spot buys.
class ExpeditionStore final : public Screen {
    void controlRegister() override {
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
    }

    void noticeRegister() override { refreshOn({Notice::BUY_EXPEDITION_SUCCESS}); }

    void refreshUI() override {
        fillList("list", ExpeditionRules::goodsOnSale(_param.toInt()),
                 [this](Widget& cell, const StoreRow& row) { showGoods(cell, row); });
    }

    void showGoods(Widget& cell, const StoreRow& row) {
        const std::optional<Int> left = purchasesLeft(row);
        const bool isSoldOut = left && *left <= 0;
        showGradeName(cell.label("lbl_name"), ItemCell::in(cell.widget("pnl_item")).show(row.goods()).record().row);
        cell.label("lbl_originalPrice").setText(row.originalPrice);
        // A price equal to the player's diamonds is still affordable, by the same comparison as in
        // btnBuy.
        cell.label("lbl_price")
            .setText(row.price)
            .setTextColor(row.price > PlayerData.diamond ? Colors::var_red : Colors::g_yellow);
        cell.widget("pnl_limit").setVisible(left.has_value());
        cell.label("lbl_limit")
            .setText(L(isSoldOut ? 13048 : 110348))
            .setTextColor(isSoldOut ? Colors::var_red : Colors::normal);
        cell.label("lbl_left").setText(left.value_or(0)).setVisible(!isSoldOut);
        // Limited goods light the button while some are left, wherever the pawn is; unlimited
        // goods light it only when the pawn is on the spot. btnBuy therefore tests the pawn's
        // place again.
        cell.button("btn_buy").setBright(left ? !isSoldOut : isPawnHere());
        // The sold-out state is captured as the cell is filled, so it stays right only because a
        // purchase's notice fills the list anew.
        onTap(cell.button("btn_buy"), [this, row, isSoldOut] {
            if (isSoldOut)
                Message::show(L(110360));
            else
                btnBuy(row);
        });
    }

    void btnBuy(const StoreRow& row) {
        // The order matters: a player short of diamonds is offered a recharge even when the pawn
        // is elsewhere.
        if (row.price > PlayerData.diamond)
            confirm(L(29032), L(10025), [this] { open("Recharge"); });
        else if (!isPawnHere())
            Message::show(L(110361));
        else if (row.window == 1)
            open("BuyEnsure", {.data = Purchase{row}});
        else
            buyOne(row);
    }

    void buyOne(const StoreRow& row) {
        send("Expedition_ItemBuy", {{"code", row.code}, {"num", row.buyNum}}, [goods = row.goods()] {
            SpecialEffects::showItemGot(std::vector{goods});
            Music::playEffect("storeBuy");
            Global::UIPushNotice(Notice::BUY_EXPEDITION_SUCCESS);
        });
    }

    bool isPawnHere() const { return ExpeditionData.expeditionIdx == _param.toInt(); }
};

const ScreenEntry<ExpeditionStore> entry{"ExpeditionStore",
                                         {.layout = "JourneyStore", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
