/*
 * Shows a dealt set of offers together with the ways to have them dealt again: free, by card or
 * for diamonds. `MysShopController` decides which way applies; the footer shows it, and a tap on
 * the refresh button acts on the same answer. Replies to a refresh are pushed as a notice, and
 * that notice is what redraws the page. Buying is left to `OfferShop`, which this page supplies
 * with offers, a message name and a notice.
 */
#include "app/controller/MysShopController.h"
#include "app/data/Codes.h"
#include "app/manager/core/GuideManager.h"
#include "app/view/Store/OfferShop.h"

#include <algorithm>

namespace sortie {
namespace {

using MysShopController::RefreshWay;

constexpr Int shopType = MysShopState::MYSSHOP_SHOP_TYPE;

/// The black market: planes, fragments and materials, dealt anew for a free refresh, a card or diamonds.
class MysShop final : public OfferShop {
public:
    MysShop() : OfferShop("MysShop_Buy", Notice::MYS_SHOP_BUY_SUCCESS) {}

private:
    void controlRegister() override {
        onTap("btn_refresh", std::string_view(), [this] { btnRefresh(); });
    }

    void noticeRegister() override {
        OfferShop::noticeRegister();
        // A recharge brings the diamonds that the fragments cost.
        refreshOn(
            {Notice::MYS_SHOP_REFRESH_SUCCESS, Notice::VIP_LV_UP, Notice::DROPGUIDE_REFRESH, Notice::RECHARGE_SUCCESS});
        // The day's paid refreshes come only with the shop's own fetch.
        on(Notice::NEW_DAY, [this] { send("MysShop_GetInfo", Value::map(), [this] { refresh(); }); });
    }

    void onEnter() override {
        send("MysShop_GetInfo", Value::map(), [this] {
            // The first drawing waits for the reply, and the guide check comes after it because
            // the guide points at cells that exist only once the list is filled.
            refresh();
            GuideManager::checkShow("ShopsLead");
        });
    }

    void addGuide() override {
        for (const int index : {0, 1})
            if (Widget* cell = goodsList().cellAt(index))
                addStepUI(fmt::format("Btn_buy{}", index + 1), cell->widget("btn_buy"));
        addStepUI("Btn_refresh", "btn_refresh");
    }

    std::vector<Offer> getOffers() const override {
        std::vector<Offer> offers;
        // The entry's position goes along because `OfferShop` finds and buys an offer by it, not
        // by its code.
        for (const MysShopController::Entry& entry : MysShopController::getDataList())
            offers.push_back({entry.position, entry.offer.code, entry.record, entry.offer.isBought});
        return offers;
    }

    void refreshUI() override {
        // The base redraws first: `addGuide` further down looks up the buy buttons in the list's
        // cells.
        OfferShop::refreshUI();
        // Dragging is off during a guide, so the cells that its steps point at stay in place.
        goodsList().setDragEnabled(!GuideManager::isGuideStart());
        refreshFooter();
        addGuide();
        MysShopController::restartRecovery();
        // Called once directly, so that the time is right at once and not only after the first
        // second.
        MysShopTimer();
        everySecond([this] { MysShopTimer(); });
    }

    void refreshFooter() {
        const Int free = MysShopData.magicShopFreeRefreshTimes;
        const RefreshWay way = MysShopController::getRefreshWay();
        // The refreshes that still have a price, as far as the VIP level allows them today.
        const Int priced =
            StoreController::getMagShopRefreshMaxTimes(shopType) - MysShopData.magicShopCurrentRefreshTimes;
        // The smaller of the two limits counts, and never less than zero. With 10 priced
        // refreshes, 4 used today and 3 left by the other count, the label says 3; with 12 used,
        // the first term is -2 and it says 0.
        const Int paidLeft = std::max<Int>(0, std::min(priced, MysShopController::getPaidRefreshesLeft()));
        widget("pnl_free").setVisible(true);
        label("lbl_free").setText(free).setColor(free > 0 ? Colors::var_green : Colors::var_red);
        label("lbl_free_max").setText(fmt::format("/{}", MysShopState::REFRESH_FREE_TIMES));
        label("lbl_left").setText(L(4026, {paidLeft})).setVisible(way != RefreshWay::free);
        widget("pnl_diamond").setVisible(way == RefreshWay::diamonds);
        label("lbl_price").setText(MysShopController::getRefreshPrice());
        // The card panel also stands in when the VIP level is too low, so the player still sees
        // the card count although the tap will lead to the recharge offer.
        widget("pnl_card").setVisible(way == RefreshWay::card || way == RefreshWay::vipTooLow);
        label("lbl_cards").setText(MysShopController::getCardCount());
    }

    void MysShopTimer() {
        // Reading the time goes through `tickRecoveryTime` and comes before the visibility test,
        // so the test sees the number of free refreshes as it is after the tick.
        label("lbl_time").setText(ExWord::timeConvert2(MysShopController::tickRecoveryTime()));
        widget("pnl_time").setVisible(MysShopData.magicShopFreeRefreshTimes < MysShopState::REFRESH_FREE_TIMES);
    }

    void btnRefresh() {
        switch (MysShopController::getRefreshWay()) {
        case RefreshWay::free:
        case RefreshWay::card: return requestOffers(true);
        case RefreshWay::diamonds: return refreshForDiamonds();
        case RefreshWay::vipTooLow: return offerRecharge();
        }
    }

    void refreshForDiamonds() {
        // Once the player has agreed, later refreshes skip the question. The effect is played here
        // at the tap because `requestOffers(false)` plays none.
        if (MysShopData.hasAskedForDiamonds) {
            Music::playEffect("storeRefresh");
            return requestOffers(false);
        }
        confirm(L(4028), L(4027, {MysShopController::getRefreshPrice()}), [this] {
            // The consent is recorded when the player confirms, before the request goes out, so it
            // stands whatever the reply is.
            MysShopController::agreeToDiamonds();
            requestOffers(false);
        });
    }

    void offerRecharge() {
        alert({.alertType = AlertType::TWO,
               .alertTitle = L(4028),
               .alertContent = L(111147),
               .yesBtnTitle = L(3015),
               .yesCallback = [this] { open("Recharge"); }});
    }

    // The flag stays on the client: the message carries only the shop type, and free and card
    // refreshes send exactly the same thing. It decides whether the guide is advanced and whether
    // the effect sounds with the reply.
    void requestOffers(bool withoutDiamonds) {
        send("Tactic_ShopRefresh", {{"shopType", shopType}}, [withoutDiamonds](const Value& reply) {
            if (withoutDiamonds) GuideManager::count(true);
            Global::UIPushNotice(Notice::MYS_SHOP_REFRESH_SUCCESS, reply);
            if (withoutDiamonds) Music::playEffect("storeRefresh");
        });
    }

    void showBought(const Goods& goods) override {
        // The guide moves on before the base opens any popup for the goods.
        GuideManager::count();
        OfferShop::showBought(goods);
    }
};

const ScreenEntry<MysShop> entry{"MysShop", {.layout = "MysShop", .bannerCoin = BannerCoin::MysShop}};

} // namespace
} // namespace sortie
