/*
 * Shows one page per VIP level, turned by two arrows, with the level's privileges and, where there
 * is one, its gift to buy. refreshUI hands the page count and reloadItemCell to the recycling
 * view, which fills each page through the static helpers and showBuyButton. _curPage is the page
 * on show: onEnter and turnPage set it, and the arrows and btnVipView follow it. A purchase goes
 * either to the recharge path or to the store, and the store notices draw the pages again.
 */
#include "app/controller/PlayerController.h"
#include "app/data/PlayerData.h"
#include "app/data/RechargeData.h"
#include "app/data/StoreData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Pay/PriceTag.h"
#include "app/view/Store/StoreSales.h"
#include "app/view/VIP/VipViews.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr std::size_t giftSlots = 4;
constexpr double arrowLockSeconds = 0.3;

/// A page for each VIP level, with its privileges and its gift. `_param` may name the level to show first.
class VipInfo final : public Screen {
    void initWidget() override { VipViews::addBadgeGlow(*this); }

    void controlRegister() override {
        onTap("btn_left", [this] { turnPage(-1); });
        onTap("btn_right", [this] { turnPage(1); });
        onTap("btn_recharge", [this] { open("Recharge"); });
        ui_binding("btnVipView", [this](Widget&, const std::string& argument) { btnVipView(argument == "tip"); });
    }

    void noticeRegister() override {
        refreshOn({Notice::RECHARGE_SUCCESS, Notice::NORMAL_STORE_SUCCESS});
        // Goods paid for with real money are shown from this notice. For the other gifts btnStore
        // shows them in its own callback.
        on(Notice::REAL_MONEY_BUY_SUCCESS,
           [](const Value& delivery) { SpecialEffects::showItemGot(delivery["addItems"]); });
    }

    void onEnter() override {
        // Without a parameter the player's own level is shown. With levels 0 to 12, a parameter of
        // 15 opens page 12 and one of -1 opens page 0.
        _curPage = static_cast<int>(std::clamp<Int>(_param.toInt(PlayerData.vipLv), 0, lastPage()));
        refresh();
        // The pages must have been filled by refresh before the view can scroll to one. Dragging
        // is off because a drag would move the view without changing _curPage, on which the arrows
        // depend.
        pages().setDragEnabled(false).scrollToPage(_curPage, false);
        setBtnLRState();
    }

    void refreshUI() override {
        VipViews::refreshVipInfo(*this);
        // Level 0 has a page too, so there is one page more than the number of the last.
        pages().setItems(lastPage() + 1, [this](Widget& page, int level) { reloadItemCell(page, level); });
    }

    /// The arrows take no touches while a page glides in, so a quick second tap is neither heard nor acted on.
    void turnPage(int step) {
        _curPage = std::clamp(_curPage + step, 0, lastPage());
        pages().scrollToPage(_curPage);
        setBtnLRState();
        lockArrows(true);
        after(arrowLockSeconds, [this] { lockArrows(false); });
    }

    void lockArrows(bool isLocked) {
        for (const char* arrow : {"btn_left", "btn_right"}) widget(arrow).setTouchEnabled(!isLocked);
    }

    void setBtnLRState() {
        button("btn_left").setVisible(_curPage > 0);
        button("btn_right").setVisible(_curPage < lastPage());
    }

    void reloadItemCell(Widget& page, Int level) {
        page.label("lbl_gift_name").setText(L(101333, {level}));
        PrintOut::exchange(page.label("lbl_score"), L(110197, {SQL::getVip(level)["score"]}));
        page.widget("pnl_inherited").setVisible(level > 0);
        // Level 0 has no level below it whose name could be asked for, hence the check.
        if (level > 0) PrintOut::exchange(page.label("lbl_inherited"), L(110198, {SQL::getVip(level - 1)["name"]}));
        VipViews::showPrivileges(page.get<ListView>("lsv_vip"),
                                 VipController::getPrivileges(level, VipController::Listing::screen));

        const std::optional<VipController::Gift> gift = VipController::getGift(level);
        page.widget("pnl_gift").setVisible(gift.has_value());
        // The gift panel is already hidden here, and the rest would read an empty optional.
        if (!gift) return;
        showContents(page, gift->row);
        showPrice(page, *gift);
        showBuyButton(page.button("btn_buy"), *gift, level);
    }

    static void showContents(Widget& page, const StoreRow& gift) {
        std::vector<Goods> contents = Goods::parseList(SQL::getGiftBag(gift.goodCode)["fixedDrops"]);
        // The panel has room for giftSlots goods: of six, the first four are shown and the others
        // are left out.
        if (contents.size() > giftSlots) contents.resize(giftSlots);
        page.label("lbl_name").setText(gift.goodName);
        showRewards(page.widget("pnl_items"), contents, 96);
    }

    static void showPrice(Widget& page, const VipController::Gift& gift) {
        const StoreRow& row = gift.row;
        // A second gift has no former price to compare with, so those two widgets are shown only
        // for a first one.
        for (const char* name : {"pnl_costAgo", "lbl_gift_des12"}) page.widget(name).setVisible(!gift.isSecond);
        page.label("lbl_costAgo").setText(row.originalPrice);
        page.image("img_cost").setPicture(Asset::getMoneyIconByType(row.buyWay));
        // Red marks a first gift that costs more diamonds than the player has: a price of 300 is
        // red at 299 diamonds and white at 300. A second gift's price is white whatever the
        // balance.
        page.label("lbl_cost")
            .setText(gift.isSecond ? RechargeState::getCoinNum(row.price).toText() : std::to_string(row.price))
            .setColor(!gift.isSecond && row.price > PlayerData.diamond ? Colors::var_red : Colors::var_white);
    }

    void showBuyButton(Button& buy, const VipController::Gift& gift, Int level) {
        // Only a gift for real money that is not yet bought can carry a voucher text. In the other
        // cases, or when there are no vouchers, the button falls back to one of the two fixed
        // texts below.
        const auto vouchers = isForMoney(gift.row) && !gift.isBought
                                  ? PriceTag::vouchers(SQL::getRecharge(gift.row.rechargeId))
                                  : std::nullopt;
        buy.setText(vouchers.value_or(L(gift.isBought ? 4025 : 4011)));
        buy.setEnabled(level <= PlayerData.vipLv && !gift.isBought);
        RedPoint::reward(buy, PlayerController::checkVipReward(SQL::getStore(gift.row.code)),
                         {.dy = 10, .scale = 1.5f});
        // The row is copied into the handler because the gift is a local of reloadItemCell and is
        // gone by the time of a tap.
        onTap(buy, [row = gift.row] { btnStore(row); });
    }

    static void btnStore(const StoreRow& gift) {
        if (isForMoney(gift)) return void(TaskCodeHelp::recharge(SQL::getRecharge(gift.rechargeId)));
        StoreSales::sendPurchase(gift, gift.buyNum, {}, [goods = gift.goods()](std::string_view) {
            SpecialEffects::showItemGot(std::vector{goods});
        });
    }

    /// For a layout that offers a closer look at the gift on the page.
    void btnVipView(bool asTip) {
        const std::optional<VipController::Gift> gift = VipController::getGift(_curPage);
        if (!gift) return;
        if (asTip) return showItemTip(gift->row.goods());
        open("StoreVipView", {.param = {{"itemModel", SQL::getStore(gift->row.code).toValue()}}});
    }

    static bool isForMoney(const StoreRow& gift) { return gift.buyWay == BUY_WAY_REALMONEY; }
    // Levels count from 0, so 13 rows make page 12 the last. An empty table gives 0 rather than
    // -1, which keeps the upper bound of both clamps from falling below the lower.
    static int lastPage() { return std::max(static_cast<int>(SQL::getVip().count()) - 1, 0); }
    RecyclingView& pages() { return get<RecyclingView>("scv_updown"); }

    int _curPage = 0;
};

const ScreenEntry<VipInfo> entry{
    "VipInfo",
    {.layout = "VipInfo_2", .banner = true, .noBannerAni = true, .footer = false, .background = Background::common}};

} // namespace
} // namespace sortie
