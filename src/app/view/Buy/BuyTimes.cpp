#include "app/view/Buy/BatchDialog.h"
#include "app/view/Store/StoreSales.h"

namespace sortie {
namespace {

/// Asks how many extra attempts at a mode to buy.
class BuyTimes final : public BatchDialog {
    // A recharge from the dialog's own prompt leads back here with more diamonds.
    void noticeRegister() override { refreshOn({Notice::RECHARGE_SUCCESS}); }

    void refreshUI() override {
        BatchDialog::refreshUI();
        label("lbl_left_caption").setVisible(!StoreController::isUnlimited(itemModel()));
    }

    void buy() override {
        StoreSales::sendPurchase(itemModel(), _stepper.units(), {},
                                 [leave = whileAlive([this] { close(); })](std::string_view successNotice) {
                                     Music::playEffect("storeBuy");
                                     Global::UIPushNotice(successNotice);
                                     Message::show(L(4024));
                                     leave();
                                 });
    }
};

const ScreenEntry<BuyTimes> entry{"BuyTimes", {.layout = "BuyTimes", .popup = true}};

} // namespace
} // namespace sortie
