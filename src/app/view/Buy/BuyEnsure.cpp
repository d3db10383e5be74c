/*
 * The dialog adds the good's picture, name and stock to the shared stepping dialog and sends the
 * purchase once a store's own requirement is met. On success it shows the goods, tells the other
 * screens and closes.
 */
#include "app/data/OilfieldData.h"
#include "app/data/SpyActionData.h"
#include "app/data/UnionData.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Buy/BatchDialog.h"
#include "app/view/Store/StoreSales.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

/// The text that refuses a row whose second limit the player has not reached. Other stores check theirs on their pages.
std::optional<Int> unmetRequirement(const StoreRow& row) {
    // Reaching the limit exactly is enough: with a limit of 5, level 4 is refused and level 5
    // passes. The returned number is a text id, and the caller fills the limit into that text.
    if (row.storeType == STORE_TYPE::JTSD && UnionData.unionLv < row.limitOthers) return 4071;
    if (row.storeType == STORE_TYPE::ZBSD && OilfieldData.topFloor < row.limitOthers) return 4072;
    if (row.storeType == STORE_TYPE::DZSD && SpyActionData.hisTopStage < row.limitOthers) return 110172;
    return std::nullopt;
}

/// Asks how many batches of a good to buy, from any store.
class BuyEnsure final : public BatchDialog {
    void noticeRegister() override { refreshOn({Notice::RECHARGE_SUCCESS}); }

    void refreshUI() override {
        BatchDialog::refreshUI();
        const StoreRow& row = itemModel();
        // One call both draws the cell and yields the item's record, from which the grade colour
        // and the fallback name are taken.
        const Row item = BagController::createItemCellByCode(widget("pnl_item"), row.goods()).record().row;
        // The rows of an exchange event may come without a name: the goods then go by their own.
        const std::string name = row.goodName.empty() ? item["name"].toText() : row.goodName;
        label("lbl_name").setText(name).setColor(Colors::ofGrade(item["grade"].toInt()));
        label("lbl_own").setText(BagController::getItemNumInBagData(row.goodCode, row.goodType));

        const bool isExpedition = row.storeType == STORE_TYPE::YZSD, isUnlimited = StoreController::isUnlimited(row);
        // Being unlimited is tested first, so an unlimited expedition row gets the unlimited
        // caption.
        label("lbl_left_caption").setText(L(isUnlimited ? 4029 : isExpedition ? 110348 : 5015));
        label("lbl_refresh").setVisible(!isExpedition && !isUnlimited);
    }

    void buy() override {
        const StoreRow& row = itemModel();
        // The requirement is checked only on confirming, so the player can still open the dialog
        // and step through counts before being refused.
        if (const std::optional<Int> refusal = unmetRequirement(row))
            return void(Message::show(L(*refusal, {row.limitOthers})));
        const Goods goods{row.goodCode, row.goodType, _stepper.units()};
        const Purchase& purchase = data<Purchase>();
        // The request may carry a different activity id from the one used for counting and money.
        // When requestActId is absent, actId serves for both.
        const Value actId = purchase.requestActId.isPresent() ? purchase.requestActId : Value(purchase.actId);
        StoreSales::sendPurchase(row, goods.num, actId,
                                 [goods, leave = whileAlive([this] { close(); })](std::string_view successNotice) {
                                     SpecialEffects::showItemGot(std::vector{goods});
                                     Music::playEffect("storeBuy");
                                     Global::UIPushNotice(successNotice);
                                     Global::UIPushNotice(Notice::UPDATE_HOMECITY_INFO);
                                     Global::UIPushNotice(Notice::DROPGUIDE_REFRESH);
                                     leave();
                                 });
    }
};

const ScreenEntry<BuyEnsure> entry{"BuyEnsure", {.layout = "StoreNotice", .popup = true}};

} // namespace
} // namespace sortie
