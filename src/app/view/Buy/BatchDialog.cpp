/*
 * A purchase is turned into a stepper that holds the row, the remaining limit and the money at
 * hand. Each tap on a step button goes through the stepper, which may object, and the dialog then
 * redraws the count and cost. Confirming checks the money once more and hands over to buy(), which
 * the derived dialog supplies.
 */
#include "app/view/Buy/BatchDialog.h"

#include "app/controller/ActivityController.h"
#include "app/data/Codes.h"
#include "app/data/ExpeditionData.h"
#include "app/data/PlayerData.h"
#include "app/data/StoreData.h"
#include "app/lib/Asset.h"
#include "app/view/Store/StoreSales.h"

namespace sortie {
namespace {

// This way of paying draws on an activity's score only when the purchase names an activity;
// otherwise StoreController supplies the balance.
constexpr Int buyWayScore = 9;

BatchStepper stepperFor(const Purchase& purchase) {
    const StoreRow& row = purchase.itemModel;
    const Value& activity = ActivityController::getActData(purchase.actId);
    const Value& boughtTimes = purchase.actId ? activity["exchangeTimes"] : StoreData.storeBuyTimes;
    // Expedition rows are counted in their own table. A maximum of 10 with 3 already bought leaves
    // 7.
    const Value& counted = row.storeType == STORE_TYPE::YZSD ? ExpeditionData.expeditionStore : boughtTimes;
    const bool paysWithActivityScore = purchase.actId && row.buyWay == buyWayScore;
    return {.itemModel = row,
            .boughtTimes = boughtTimes,
            .limitBuyTimes = StoreController::getMaxBuyTimes(row, PlayerData.vipLv) - counted[row.code].toInt(),
            .ownMoney = paysWithActivityScore ? activity["score"].toInt() : StoreController::getMoney(row.buyWay)};
}

} // namespace

void BatchDialog::controlRegister() {
    constexpr std::pair<std::string_view, Int> steps[] = {
        {"btn_subten", -10}, {"btn_subone", -1}, {"btn_addone", 1}, {"btn_addten", 10}};
    // The step is copied into the handler, which runs long after the loop variable is gone.
    for (const auto& [name, step] : steps) onTap(name, Sound::baseButton, [this, by = step] { btnAdd(by); });
    onTap("btn_cancel", Sound::windowClose, [this] { btnClose(); });
    onTap("btn_ok", Sound::none, [this] { btnOK(); });
}

void BatchDialog::refreshData() {
    // The stepper is replaced whole, so a refresh also drops the count the player had stepped to.
    _stepper = stepperFor(data<Purchase>());
}

void BatchDialog::refreshUI() {
    image("img_cost").setPicture(Asset::getMoneyIconByType(itemModel().buyWay));
    label("lbl_left")
        .setText(std::max<Int>(0, _stepper.limitBuyTimes))
        .setVisible(!StoreController::isUnlimited(itemModel()));
    showCount();
}

void BatchDialog::showCount() {
    label("lbl_count").setText(_stepper.buyTimes);
    label("lbl_cost").setText(_stepper.cost());
}

void BatchDialog::btnAdd(Int step) {
    const BatchStepper::Objection objection = _stepper.add(step);
    showCount();
    if (objection == BatchStepper::Objection::dailyLimit) Message::show(L(4073));
    if (objection == BatchStepper::Objection::lackOfCurrency) promptLackOfCurrency();
}

void BatchDialog::btnOK() {
    if (_stepper.ownMoney < _stepper.cost()) return promptLackOfCurrency();
    buy();
}

void BatchDialog::promptLackOfCurrency() {
    StoreSales::btnCostLimit(StoreController::getDescriptionByType(itemModel().buyWay));
}

} // namespace sortie
