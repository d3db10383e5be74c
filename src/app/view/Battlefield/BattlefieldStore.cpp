#include "app/data/BattlefieldData.h"
#include "app/data/Codes.h"
#include "app/lib/Asset.h"
#include "app/lib/Music.h"
#include "app/view/Store/OfferShop.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr Int shopType = BattlefieldState::BATTLEFIELD_SHOP_TYPE;

/// The battlefield's coin shop: offers dealt by the server, bought once each, and dealt afresh for coins.
class BattlefieldStore final : public OfferShop {
public:
    BattlefieldStore() : OfferShop("Battlefield_ShopBuy", Notice::BATTLEFIELD_SHOP_BUY_SUCCESS) {}

private:
    void controlRegister() override {
        onTap("btn_refresh", std::string_view(), [this] { btnRefresh(); });
    }

    void noticeRegister() override {
        OfferShop::noticeRegister();
        refreshOn({Notice::BATTLEFIELD_SHOP_REFRESH_SUCCESS, Notice::VIP_LV_UP});
        // The day's refresh count, which prices the next refresh, comes only with the shop's own fetch.
        on(Notice::NEW_DAY, [this] { send("Battlefield_GetShopInfo", Value::map(), [this] { refresh(); }); });
    }

    void onEnter() override {
        widget("pnl_terms").setVisible(false);
        send("Battlefield_GetShopInfo", Value::map(), [this] { refresh(); });
    }

    std::vector<Offer> getOffers() const override {
        std::vector<Offer> offers;
        for (const auto& [position, offer] : BattlefieldData.battlefieldShopItemList)
            offers.push_back({position, offer.code, StoreController::getMagShop(offer.code, shopType), offer.isBought});
        return offers;
    }

    void refreshUI() override {
        OfferShop::refreshUI();
        // Past the last priced refresh the price of that one still shows; the button then says why it is refused.
        const Int lastPriced = StoreController::getMagShopRefreshMaxTimes(shopType) - 1;
        const auto price = StoreController::getMagShopRefreshCost(
            std::min(BattlefieldData.battlefieldShopCurrentRefreshTimes, lastPriced), shopType);
        label("lbl_price").setText(price.value_or(Goods()).num);
        widget("pnl_terms").setVisible(true);
    }

    void btnRefresh() {
        if (!StoreController::getMagShopRefreshCost(BattlefieldData.battlefieldShopCurrentRefreshTimes, shopType))
            return void(Message::show(L(17023)));
        send("Tactic_ShopRefresh", {{"shopType", shopType}}, [](const Value& reply) {
            Global::UIPushNotice(Notice::BATTLEFIELD_SHOP_REFRESH_SUCCESS, reply);
            Music::playEffect("storeRefresh");
        });
    }
};

const ScreenEntry<BattlefieldStore> entry{"BattlefieldStore",
                                          {.layout = "Battlefield_store", .bannerCoin = BannerCoin::BattlefieldStore}};

} // namespace
} // namespace sortie
