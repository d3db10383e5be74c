/*
 * Carries the shared part of the refill dialogs, driven by a Supply record that names the texts,
 * pictures, store, pack and notice. refreshData picks the portion on sale, which both the drawing
 * and btnBuy then use, while showPurchasesLeft turns today's purchases into a remaining count and
 * a used-up state. Buying a portion and using a pack end in the hooks bought() and used(), which
 * derived dialogs fill in; a gift pack paid for with real money comes back as a notice instead.
 */
#include "app/view/Buy/RefillDialog.h"

#include "app/controller/BagController.h"
#include "app/controller/StoreLimits.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/view/Store/StoreSales.h"

#include <algorithm>

namespace sortie {

void RefillDialog::initText() {
    label("lbl_title").setText(L(_supply.title));
    widget(_supply.frame).setVisible(true);
    image("img_icon").setPicture(Asset::getItem84Icon(_supply.picture));
    label("lbl_des").setText(L(_supply.description));
    image("img_currency").setPicture(BagController::getGoodsIconPathByType(_supply.currency, BagData.GOODS_TYPE_ITEM));
}

void RefillDialog::controlRegister() {
    onTap("btn_buy_portion", "storeBuy", [this] { btnBuy(); });
    onTap("btn_use", Sound::none, [this] { btnUse(); });
}

void RefillDialog::noticeRegister() {
    on(_supply.refreshNotice, [this] { redraw(); });
    on(Notice::REAL_MONEY_BUY_SUCCESS, [this](const Value& delivery) {
        // The inner callback holds its own copy of the notice name and not `this`, so it touches
        // no member of the dialog when it runs.
        StoreSales::openDeliveredPack(*this, delivery, [notice = _supply.refreshNotice] {
            Global::UIPushNotice(Notice::UPDATE_HOMECITY_INFO);
            Global::UIPushNotice(notice);
        });
    });
}

void RefillDialog::refreshData() {
    const std::vector<StoreRow> portions = StoreController::getItemFromTempByLocation(_supply.storeType);
    // An empty store is reported and `_portion` keeps its earlier value, as front() on an empty
    // vector is undefined.
    if (portions.empty()) return diagnostic("The store of type {} sells nothing", _supply.storeType);
    _portion = portions.front();
}

void RefillDialog::refreshUI() {
    showPacksOwned();
    showPortion();
}

void RefillDialog::showPacksOwned() {
    label("lbl_packs").setText(L(4066, {BagController::getItemNumInBagData(_supply.packItem, TOOL_TYPE::GIFT)}));
}

void RefillDialog::showPortion() {
    showPurchasesLeft();
    label("lbl_portion").setText(L(_supply.portionName, {_portion.buyNum}));
    label("lbl_portion_cost").setText(StoreController::getNextCost(_portion));
    image("img_portion_cost").setPicture(Asset::getMoneyIconByType(_portion.buyWay));
}

void RefillDialog::showPurchasesLeft() {
    const Int limit = StoreController::getMaxBuyTimes(_portion, PlayerData.vipLv);
    // The clamp keeps the result between 0 and the limit. With a limit of 5, 2 purchases leave 3,
    // and 7 count as 5 and leave 0. The limit must not be negative, since std::clamp needs ordered
    // bounds.
    const Int left = limit - std::clamp<Int>(purchasesToday(), 0, limit);
    // Stores the new state and yields the old one, so the used-up animation plays on the change
    // and not at each redraw. The flag starts false, so a dialog that opens already used up plays
    // it once too.
    const bool wasUsedUp = std::exchange(_isUsedUp, left == 0);

    widget("btn_buy_portion").setEnabled(!_isUsedUp);
    widget("lbl_used_up").setVisible(_isUsedUp);
    widget("pnl_left").setVisible(!_isUsedUp && !StoreController::isUnlimited(_portion));
    label("lbl_left").setText(L(5048, {left}));
    if (!_isUsedUp)
        playTimeline({.to = 0});
    else if (!wasUsedUp)
        playTimeline();
}

// refreshUI does not call this; a derived dialog decides whether the gift panel appears.
void RefillDialog::showGift() {
    Widget& panel = widget("pnl_gift");
    StoreSales::showGood(panel, StoreController::formatStore(SQL::getStore(_supply.giftRow)));
    panel.setVisible(true);
}

void RefillDialog::btnBuy() {
    // These two requests count portions, not units.
    StoreSales::sendPurchase(_portion, 1, {}, whileAlive([this](std::string_view) { bought(); }));
}

void RefillDialog::btnUse() {
    // Looked up at the tap, because the request needs the id of the pack as it is in the bag now.
    // One tap uses one pack.
    const std::optional<BagItem> pack = BagController::getItemInfoByCodeType(_supply.packItem, TOOL_TYPE::GIFT);
    if (!pack || pack->num <= 0) return void(Message::show(L(25001)));
    send("Bag_Use", {{"index", 0}, {"num", 1}, {"id", pack->id}}, [this] { used(); });
}

} // namespace sortie
