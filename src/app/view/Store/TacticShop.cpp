/*
 * Keeps a shop page in step with a stock that expires. Entering the page and the start of a new
 * day both fetch the stock before refreshing, and a clock counts down to the next change. When the
 * clock reaches zero, or the player pays for a refresh, a request goes out and its reply is pushed
 * as a notice that makes the page refresh. The offers come from `TacticData`, while `OfferShop`
 * supplies the rest of the page.
 */
#include "app/controller/TacticsController.h"
#include "app/data/TacticData.h"
#include "app/db/SQL.h"
#include "app/view/Store/OfferShop.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/TacticCell.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr Int shopType = TacticState::TACTIC_SHOP_TYPE;

/// Sells tactics for their fragments. The offers change every hour, or sooner for a price.
class TacticShop final : public OfferShop {
public:
    TacticShop()
        : OfferShop("Tactic_ShopBuy", Notice::TACTIC_SHOP_BUY_SUCCESS, Notice::TACTICMAIN_REFRESH_TACTIC_LIST) {}

private:
    void controlRegister() override {
        onTap("btn_refresh", std::string_view(), [this] { btnRefresh(); });
    }

    void noticeRegister() override {
        OfferShop::noticeRegister();
        // Fragments got through the where-to-get guide change what can be paid for.
        refreshOn({Notice::TACTIC_SHOP_REFRESH_SUCCESS, Notice::DROPGUIDE_REFRESH});
        // The day's refresh count, which prices the next refresh, comes only with the shop's own fetch.
        on(Notice::NEW_DAY, [this] { send("Tactic_ShopGetInfo", Value::map(), [this] { refresh(); }); });
    }

    void onEnter() override {
        // The page refreshes in the reply, once the fetch has been answered.
        send("Tactic_ShopGetInfo", Value::map(), [this] { refresh(); });
    }

    std::vector<Offer> getOffers() const override {
        std::vector<Offer> offers;
        for (const auto& [position, offer] : TacticData.shopList) {
            // The list holds only a code and a bought mark for each position; price and currency
            // come from the store row found by that code.
            const Int code = offer["code"].toInt();
            offers.push_back({position, code, StoreController::getMagShop(code, shopType), offer["isBought"] == 1});
        }
        return offers;
    }

    void refreshUI() override {
        OfferShop::refreshUI();
        // Prices are indexed from 0 by the refreshes already made. With 10 priced refreshes the
        // last index is 9, so after the tenth the label keeps that price rather than looking up
        // one that does not exist.
        const Int lastPriced = StoreController::getMagShopRefreshMaxTimes(shopType) - 1;
        const auto price =
            StoreController::getMagShopRefreshCost(std::min(TacticData.tacticShopRefreshTimes, lastPriced), shopType);
        label("lbl_price").setText(price.value_or(Goods()).num);
        widget("pnl_terms").setVisible(true);
        showCountdown();
        // Requested on each refresh, so the clock that `resetShopItem` stopped runs again once the
        // new stock is drawn.
        everySecond([this] { TacticShopTimer(); });
    }

    void setGoods(StoreCell& cell, const Goods& goods) override {
        // An offer carries only a code, so a tactic is built from it for the cell to draw.
        const Tactic tactic = Resource::initATacticData({{"id", goods.code}});
        TacticsController::createTacticCell(cell.itemBgImg, &tactic, TacticsController::TYPE_2);
        showGradeName(cell.nameLbl, SQL::getPlayerSkill(goods.code));
        Global::addTouch(cell.itemBgImg, {.onTap = [goods] { showItemTip(goods); }});
    }

    void showCountdown() { label("lbl_time").setText(ExWord::timeConvert2(TacticData.recoveryTime)); }

    void TacticShopTimer() {
        const Int left = TacticsController::tickRecoveryTime();
        showCountdown();
        if (left == 0) resetShopItem();
    }

    void resetShopItem() {
        // Stopped before the request goes out, so that no further tick can ask for another reset
        // while the reply is pending.
        stopEverySecond();
        send("Tactic_ShopAutoReset", Value::map(),
             [](const Value& reply) { Global::UIPushNotice(Notice::TACTIC_SHOP_REFRESH_SUCCESS, reply); });
    }

    void btnRefresh() {
        // Uses the uncapped count, unlike the label: no price for it means the day's refreshes are
        // used up, and the player is told so instead of a request being sent.
        if (!StoreController::getMagShopRefreshCost(TacticData.tacticShopRefreshTimes, shopType))
            return void(Message::show(L(17023)));
        send("Tactic_ShopRefresh", {{"shopType", shopType}}, [](const Value& reply) {
            Global::UIPushNotice(Notice::TACTIC_SHOP_REFRESH_SUCCESS, reply);
            Music::playEffect("storeRefresh");
        });
    }

    // Goes straight to the shortage prompt, without the recharge offer that the shared
    // `btnCostLimit` has for diamonds.
    void btnCostLimit(const StoreRow& row) override { StoreSales::lackMoney(costOf(row).code); }
};

const ScreenEntry<TacticShop> entry{"TacticShop", {.layout = "TacticShop", .bannerCoin = BannerCoin::TacticShop}};

} // namespace
} // namespace sortie
