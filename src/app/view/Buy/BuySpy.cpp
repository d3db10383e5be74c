/*
 * The shared refill dialog is set up here with the energy supply, and its hooks are filled in for
 * the purchase count, the redraw and the two outcomes. After buying or using a pack, the hooks
 * announce the change through notices and then show a message, without calling redraw themselves.
 */
#include "app/data/BuyQuickData.h"
#include "app/data/Codes.h"
#include "app/view/Buy/RefillDialog.h"

namespace sortie {
namespace {

// The picture is given apart from the pack item, so changing one does not change the other.
constexpr RefillDialog::Supply energy{.currency = ATTR_CODE::SPY,
                                      .storeType = STORE_TYPE::SPYS,
                                      .packItem = BAG_CODE::SPY,
                                      .picture = 120017,
                                      .giftRow = 1010002,
                                      .frame = "Image_7diebao",
                                      .title = 9019,
                                      .portionName = 5020,
                                      .description = 5043,
                                      .refreshNotice = Notice::BUY_SPY_RESET_BUTTON_STATE};

/// Refills energy for raids, the arena and patrols.
class BuySpy final : public RefillDialog {
public:
    BuySpy() : RefillDialog(energy) {}

private:
    void onEnter() override { redraw(); }

    Int purchasesToday() const override { return BuyQuickData.buySpyTimes; }

    // The gift is shown on every redraw, whether or not the player has already refilled.
    void redraw() override {
        refresh();
        showGift();
    }

    void bought() override {
        Global::UIPushNotice(Notice::UPDATE_HOMECITY_INFO);
        Global::UIPushNotice(energy.refreshNotice);
        Message::show(L(5040));
    }

    // Using a pack tells more listeners than buying does: USE_SPY_SUCCESS and UPDATE_CHAPTER_INFO
    // are pushed only here.
    void used() override {
        Global::UIPushNotice(Notice::USE_SPY_SUCCESS);
        Global::UIPushNotice(Notice::UPDATE_HOMECITY_INFO);
        Global::UIPushNotice(Notice::UPDATE_CHAPTER_INFO);
        Global::UIPushNotice(energy.refreshNotice);
        Message::show(L(5042));
    }
};

const ScreenEntry<BuySpy> entry{"BuySpy", {.layout = "BuyOil_1", .popup = true}};

} // namespace
} // namespace sortie
