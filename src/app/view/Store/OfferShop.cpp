/*
 * Turns a list of dealt offers into store rows and carries out their purchase. `refreshData` takes
 * the offers from the derived page, and the rows made of them hold just a position and a code;
 * price, goods and bought state are looked up again through `offerOf` whenever a cell is drawn or
 * tapped. After a purchase the reply handler settles the price and pushes the notice that makes
 * the page redraw.
 */
#include "app/view/Store/OfferShop.h"

#include "app/controller/PlayerController.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr Int noStoreType = 0;

// Player attributes and bag items are kept by different controllers, whose parameters also differ
// in order: the number comes first for an attribute, the code first for an item.
void takeOff(const Goods& cost) {
    if (cost.type == TOOL_TYPE::ATTR)
        PlayerController::updateAttibuteByCode(cost.num, cost.code);
    else
        BagController::consumeAnItemOfCurrentBag(cost.code, cost.num, cost.type);
}

} // namespace

OfferShop::OfferShop(std::string buyMessage, std::string_view boughtNotice, std::string_view ownedNotice)
    : SuperStore(noStoreType), _buyMessage(std::move(buyMessage)), _boughtNotice(boughtNotice),
      _ownedNotice(ownedNotice) {}

void OfferShop::noticeRegister() {
    refreshOn({_boughtNotice});
}

void OfferShop::refreshData() {
    // The offers have to be renewed before the base refreshes, since `getDataList` builds its rows
    // from `_offers`.
    _offers = getOffers();
    SuperStore::refreshData();
}

std::vector<StoreRow> OfferShop::getDataList() const {
    std::vector<StoreRow> rows(_offers.size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // An offer at position 3 for code 501 gives a row with `code` 3 and `goodCode` 501. The
        // position is the key because the same good could be dealt twice.
        rows[index].code = _offers[index].position;
        rows[index].goodCode = _offers[index].code;
    }
    return rows;
}

OfferShop::Offer OfferShop::offerOf(const StoreRow& row) const {
    const auto offer = std::ranges::find(_offers, row.code, &Offer::position);
    // A row whose position is no longer among the offers gets an empty offer: no record and not
    // bought.
    return offer == _offers.end() ? Offer() : *offer;
}

Goods OfferShop::costOf(const StoreRow& row) const {
    return offerOf(row).record.value_or(MagShopGood()).cost;
}

LimitFlags OfferShop::getLimitTbl(const StoreRow& row) const {
    const Goods cost = costOf(row);
    return {.timesLimit = offerOf(row).isBought,
            .costLimit = BagController::getItemNumInBagData(cost.code, cost.type) < cost.num};
}

void OfferShop::setCellItem(StoreCell& cell, const StoreRow& row) {
    const std::optional<MagShopGood> record = offerOf(row).record;
    // Visibility is set in both directions, so a cell that showed an unknown code before comes
    // back complete when it gets a known one.
    cell.itemBgImg.setVisible(record.has_value());
    cell.costImg.setVisible(record.has_value());
    cell.costLbl.setVisible(record.has_value());
    cell.limitDesLbl.setVisible(false);
    cell.limitNumLbl.setVisible(false);
    setDropGuideAni(cell, row);
    // An unknown code is shown by number in red and cannot be bought; the code below may then rely
    // on the record.
    if (!record) {
        cell.nameLbl.setText(fmt::format("{} {}", L(4063), row.goodCode)).setColor(Colors::var_red);
        cell.buyBtn.setVisible(false);
        if (cell.gotImg) cell.gotImg->setVisible(false);
        return;
    }
    const LimitFlags limits = getLimitTbl(row);
    setGoods(cell, record->goods);
    cell.costImg.setPicture(itemIcon(record->cost));
    cell.costLbl.setText(record->cost.num).setColor(limits.costLimit ? Colors::var_red : Colors::var_white);
    StoreSales::setCellBtnState(cell, row, limits, [this, row] { btnBuy(row); });
}

void OfferShop::setGoods(StoreCell& cell, const Goods& goods) {
    showGradeName(cell.nameLbl, ItemCell::in(cell.itemBgImg).show(goods).record().row);
}

void OfferShop::btnCostLimit(const StoreRow& row) {
    StoreSales::btnCostLimit(costOf(row).code);
}

void OfferShop::btnBuyDirectly(const StoreRow& row) {
    const std::optional<MagShopGood> record = offerOf(row).record;
    if (!record) return;
    // Only the display is tied to the page's life; it is skipped if the page has gone by the time
    // the reply comes.
    const auto show = whileAlive([this, record] { showBought(record->goods); });
    // The price has to come off even when the page has been left meanwhile.
    Requests::send(_buyMessage, {{"position", row.code}},
                   [record, show, notice = _boughtNotice, owned = _ownedNotice](const Value& reply) {
                       // The price comes off before the notice, so that a redraw on the notice
                       // compares prices with what the player has left.
                       takeOff(record->cost);
                       Global::UIPushNotice(notice, reply);
                       if (!owned.empty()) Global::UIPushNotice(owned);
                       Music::playEffect("storeBuy");
                       show();
                   });
}

void OfferShop::showBought(const Goods& goods) {
    const Value gifts = Value::list({goods.toValue()});
    const auto showItems = [gifts] { SpecialEffects::showItemGot(gifts); };
    // A new aircraft is shown off first.
    if (goods.type == TOOL_TYPE::PLANE)
        open("GetPlane", {.param = {{"giftList", gifts}}, .callback = showItems});
    else
        showItems();
}

} // namespace sortie
