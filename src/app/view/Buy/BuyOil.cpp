#include "app/data/BuyQuickData.h"
#include "app/data/Codes.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/Buy/RefillDialog.h"

namespace sortie {
namespace {

constexpr RefillDialog::Supply oil{.currency = ATTR_CODE::OIL,
                                   .storeType = STORE_TYPE::OILS,
                                   .packItem = BAG_CODE::OIL,
                                   .picture = BAG_CODE::OIL,
                                   .giftRow = 1010001,
                                   .frame = "Image_7yuanyou",
                                   .title = 9023,
                                   .portionName = 5013,
                                   .description = 5044,
                                   .refreshNotice = Notice::RECHARGE_SUCCESS};

/// Refills oil when a fight was refused for lack of it. The gift pack is offered only once the player has refilled
/// or cannot buy any more.
class BuyOil final : public RefillDialog {
public:
    BuyOil() : RefillDialog(oil) {}

private:
    void onEnter() override {
        refresh();
        if (isUsedUp()) showGift();
        for (const std::string_view part : {"pnl_purchases", "pnl_actions", "pnl_des"})
            widget(part).setVisible(_param == "BUYOIL");
    }

    void btnClose() override {
        after(0, [this] { close(); });
    }

    Int purchasesToday() const override { return BuyQuickData.buyOilTimes; }

    void redraw() override {
        refreshData();
        showGift();
        showPortion();
        TaskCodeHelp::showResChangeAni(label("lbl_packs"), [this] { showPacksOwned(); });
    }

    void bought() override {
        // The stage panel beneath counts its sweeps by the oil.
        Global::UIPushNotice(Notice::UPDATE_CHAPTER_INFO);
        redraw();
        Message::show(L(5039));
    }

    void used() override {
        Global::UIPushNotice(Notice::UPDATE_HOMECITY_INFO);
        Global::UIPushNotice(Notice::UPDATE_CHAPTER_INFO);
        redraw();
        Message::show(L(5041));
    }
};

const ScreenEntry<BuyOil> entry{"BuyOil", {.layout = "BuyOil_1", .popup = true}};

} // namespace
} // namespace sortie
