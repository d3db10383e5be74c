/*
 * Draws the goods of the stores and takes a purchase from the tap to the reply. A cell gets its
 * name, price, limit text and button state from the row and its `LimitFlags`. On a tap `btnBuy`
 * works out the flags afresh and then refuses, asks for confirmation or buys. Real money goes
 * through the recharge, and every other purchase ends in `sendPurchase`, which picks the message
 * by store type.
 */
#include "app/view/Store/StoreSales.h"

#include "app/controller/EquipController.h"
#include "app/data/PlayerData.h"
#include "app/data/RechargeData.h"
#include "app/data/StoreData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/Screen.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Buy/Purchase.h"
#include "app/view/common/ItemCell.h"

namespace sortie {

StoreCell::StoreCell(Widget& cell)
    : root(cell), cellBgImg(cell.widget("img_bg")), itemBgImg(cell.widget("img_bg_icon")),
      nameLbl(cell.label("lbl_name")), costLbl(cell.label("lbl_cost")), limitDesLbl(cell.label("lbl_limit")),
      limitNumLbl(cell.label("lbl_limit_0")), costImg(cell.image("img_cost")), buyBtn(cell.button("btn_buy")),
      gotImg(cell.find<Widget>("img_sold")) {}

namespace StoreSales {
namespace {

using namespace StoreController;

bool isRealMoney(const StoreRow& row) {
    return row.buyWay == BUY_WAY_REALMONEY;
}

// The text is hidden when empty and the number when not given, so one call settles both labels. A
// closed limit is red and usually comes without a number.
void showLimit(StoreCell& cell, std::string_view text, bool isOpen, std::optional<Int> left = {}) {
    cell.limitDesLbl.setText(text).setColor(isOpen ? Colors::normal : Colors::var_red).setVisible(!text.empty());
    cell.limitNumLbl.setText(left.value_or(0)).setVisible(left.has_value());
}

void showWeekLimit(StoreCell& cell, const StoreRow& row) {
    // Whether the gift is meant for this player is asked first; the bought state matters only if
    // it is. An open gift always counts one purchase left.
    if (!isWeekGiftForPlayer(row)) return showLimit(cell, L(111421), false);
    if (isWeekGiftBought(row)) return showLimit(cell, L(13048), false);
    showLimit(cell, L(111420), true, 1);
}

/// An open refill dialog, which has first claim on a delivered pack. The dialogs are popups, so they are looked for
/// among the popups as well as on the stack.
const Component* refillDialog() {
    for (const std::string_view name : {"BuySpy", "BuyOil"})
        if (const Screen* dialog = Dialogs::find(name)) return dialog;
    return nullptr;
}

} // namespace

void setGoods(StoreCell& cell, const StoreRow& row) {
    const Row item = BagController::createItemCellByCode(cell.itemBgImg, row.goods()).record().row;
    cell.nameLbl.setText(row.goodName).setColor(EquipController::getEquipMaterialColor(item["grade"].toInt()));
}

void setCost(StoreCell& cell, const StoreRow& row, bool costLimit, Color plain) {
    const Int cost = getNextCost(row);
    // For real money `cost` is only a key into the recharge data, which turns it into the amount
    // to show; other currencies show the number itself.
    cell.costLbl.setText(isRealMoney(row) ? RechargeData.getCoinNum(cost).toText() : std::to_string(cost))
        .setColor(costLimit ? Colors::var_red : plain);
    const std::string icon = Asset::getMoneyIconByType(row.buyWay);
    // A way of paying without an icon hides the image, so that a picture set earlier does not stay
    // beside the price.
    cell.costImg.setVisible(!icon.empty());
    if (!icon.empty()) cell.costImg.setPicture(icon);
}

void setTimesLimitLbls(StoreCell& cell, const StoreRow& row) {
    // The order matters: goods without a limit show nothing, weekly gifts have texts of their own,
    // and only the rest count the purchases left.
    if (isUnlimited(row)) return showLimit(cell, {}, true);
    if (isWeekGift(row)) return showWeekLimit(cell, row);
    if (const Int left = getTimesLeft(row); left > 0) return showLimit(cell, L(13047), true, left);
    showLimit(cell, L(13048), false);
}

void setOtherLimitLbls(StoreCell& cell, const StoreRow& row, const OtherLimit& other) {
    const bool blocked = other.blocks(row);
    // The page's text counts the purchases left, which means nothing for a good that is never sold out.
    if (isUnlimited(row)) return showLimit(cell, blocked ? other.text(row.limitOthers, 0) : L(4029), !blocked);
    const Int left = getTimesLeft(row);
    // Blocked or sold out, the page's text turns red. With 2 left and no block it is shown in the
    // normal colour with no separate number, since the text contains it.
    showLimit(cell, other.text(row.limitOthers, left), left > 0 && !blocked);
}

void setCellBtnState(StoreCell& cell, const StoreRow& row, LimitFlags limits, std::function<void()> onBuy) {
    bool soldOut = false, bright = !limits.any();
    // A weekly gift ignores the flags: meant for another player it stays visible but dim, and once
    // bought it gets the mark and loses its button.
    if (cell.gotImg && isWeekGift(row)) {
        bright = isWeekGiftForPlayer(row);
        soldOut = bright && isWeekGiftBought(row);
    } else if (cell.gotImg) {
        // Only a good stopped by its times limit alone counts as sold out. If another limit holds
        // as well, the button stays, dimmed, so a tap can still explain it.
        soldOut = limits.timesLimit && !limits.otherLimit;
    }
    if (cell.gotImg) cell.gotImg->setVisible(soldOut);
    cell.buyBtn.setBright(bright).setVisible(!soldOut);
    // The tap is attached even to a dimmed button, because `onBuy` is what tells the player the
    // reason.
    Global::addTouch(cell.buyBtn, {.onTap = std::move(onBuy), .sound = std::string(Sound::baseButton)});
}

void showGood(Widget& cell, const StoreRow& row) {
    StoreCell widgets(cell);
    const LimitFlags limits = getLimitTbl(row);
    setGoods(widgets, row);
    setCost(widgets, row, limits.costLimit);
    setTimesLimitLbls(widgets, row);
    setCellBtnState(widgets, row, limits, [row] { btnBuy(row); });
}

void btnBuy(const StoreRow& row) {
    // The flags are computed again at the tap, since money and purchases may have changed after
    // the cell was drawn.
    const LimitFlags limits = getLimitTbl(row);
    // The times limit goes before the price: a player should not be sent to recharge for something
    // that is sold out.
    if (limits.timesLimit) return btnTimesLimit(row);
    if (limits.costLimit) return btnCostLimit(getDescriptionByType(row.buyWay));
    if (row.window == 0) return btnBuyDirectly(row);
    Dialogs::showDialog("BuyEnsure", {.data = Purchase{row}});
}

void btnTimesLimit(const StoreRow& row) {
    const Int listed = getMaxBuyTimes(formatStore(SQL::getStore(row.code)), PlayerData.vipLv);
    Message::show(L(listed >= getMaxBuyTimes(row, PlayerData.vipLv) ? 111421 : 13048));
}

void btnCostLimit(Int currencyCode) {
    // Only missing diamonds lead to the recharge screen; for any other currency a message names
    // what is lacking.
    if (currencyCode != ATTR_CODE::DIAMOND) return lackMoney(currencyCode);
    Alerts::showAlert(
        {.alertType = AlertType::TWO, .alertTitle = L(29032), .alertContent = L(10025), .yesCallback = [] {
             Dialogs::showDialog("Recharge");
         }});
}

void lackMoney(Int currencyCode) {
    Message::show(L(1058, {SQL::getItem(currencyCode)["name"]}));
}

void btnBuyDirectly(const StoreRow& row) {
    // A payment ends here for this function. The row's goods are not shown, as the delivery is
    // announced separately by a notice.
    if (isRealMoney(row)) return void(TaskCodeHelp::recharge(SQL::getRecharge(row.rechargeId)));
    sendPurchase(row, row.buyNum, {}, [goods = row.goods()](std::string_view successNotice) {
        GuideManager::count(true);
        SpecialEffects::showItemGot(std::vector{goods});
        Music::playEffect("storeBuy");
        Global::UIPushNotice(successNotice);
        Global::UIPushNotice(Notice::UPDATE_HOMECITY_INFO);
    });
}

void sendPurchase(const StoreRow& row, Int units, const Value& actId, std::function<void(std::string_view)> onBought) {
    const std::optional<Protocol> protocol = getProtocol(row.storeType);
    // A store type without a protocol is reported and nothing is sent, so `onBought` never runs.
    if (!protocol) return diagnostic("No message buys from the store of type {}", row.storeType);
    Value content{{"code", row.code}, {"num", units}};
    // The activity's id goes into the message only when the caller has one; the normal stores pass
    // an empty value.
    if (actId.isPresent()) content.set("actId", actId);
    Requests::send(protocol->request, content, [onBought, notice = protocol->notice] { onBought(notice); });
}

void openDeliveredPack(Component& listener, const Value& delivery, Callback onOpened) {
    const std::vector<Goods> packs = Goods::parseList(delivery["addItems"]);
    const Component* dialog = refillDialog();
    // If a refill dialog is open, only that dialog may open the pack. With `BuyOil` on top of the
    // store both may hear of the delivery, and without this test the pack would be used twice.
    if (packs.empty() || (dialog && dialog != &listener)) return;
    // Only the first delivered pack is opened, and one unit of it. `onOpened` runs after the
    // reply, once the contents are being shown.
    Requests::send("Bag_Use", {{"index", 0}, {"num", 1}, {"id", packs.front().code}}, [onOpened](const Value& result) {
        SpecialEffects::showItemGot(result["addItems"], {}, true);
        onOpened();
    });
}

} // namespace StoreSales
} // namespace sortie
