/*
 * Gives free oil through btn_get and offers missed windows for a price in up to two panels.
 * refreshData finds the running node and its oil entry, refreshUI asks BuyOilController what is
 * open and what was missed, and both kinds of button end in claim, where window 0 stands for the
 * free oil and another number for a missed window. The page also refreshes when its node's data or
 * the server's hour changes.
 */
#include "app/controller/BuyOilController.h"
#include "app/data/Codes.h"
#include "app/data/ServerCalendar.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Activity/ActivityPage.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

using namespace ActivityController;

constexpr int makeUpPanels = 2;
constexpr Int lunchWindow = 1;

/// Free oil at lunch and at dinner; a window that was missed can be made up later the same day, for a price.
class ActOil final : public ActivityPage {
    void controlRegister() override {
        onTap("btn_get", Sound::none, [this] {
            // The check picks the sound and nothing else; claim(0) follows in both cases.
            Music::playEffect(BuyOilController::isCanGetOil(0, _node) ? "baseButton" : "screenTip");
            claim(0);
        });
    }

    void noticeRegister() override {
        on(Notice::UPDATE_ACT_DATA, [this](const Value& changed) {
            if (_node && changed.has(*_node)) refresh();
        });
        // A meal's window opens and closes on the hour.
        refreshOnChange([] { return std::to_string(ServerCalendar::now().hour); });
    }

    void refreshData() override {
        // The node comes first, as the detail is looked up by it; it can be empty, which is why
        // the notice handler tests it before reading it.
        _node = getCurAct(showId(), "OilAct");
        _oil = getActDetail(_node)[ATTR_CODE::OIL];
    }

    void refreshUI() override {
        button("btn_get").setBright(BuyOilController::isCanGetOil(0, _node));
        const std::vector<Int> missed = BuyOilController::getOvertimeList(_node);
        const Goods oil{_oil["id"].toInt(), _oil["type"].toInt(), _oil["num"].toInt()};
        for (int panel = 1; panel <= makeUpPanels; ++panel) {
            Widget& offer = widget(fmt::format("pnl_overtime{}", panel));
            // With one window missed, panel 1 shows and panel 2 hides. The early exit below for a
            // hidden panel keeps missed[panel - 1] within the list.
            offer.setVisible(panel <= std::ssize(missed));
            offer.label("lbl_price").setText(_oil["overtimeCost"].toText());
            if (!offer.visible()) continue;
            const Int window = missed[panel - 1];
            ItemCell::in(offer.widget("pnl_item")).show(oil);
            offer.label("lbl_des").setText(L(window == lunchWindow ? 111153 : 111154));
            onTap(offer.button("btn_buy"), Sound::none, [this, window] { claim(window); });
        }
    }

    void claim(Int window) {
        // Built before the request goes out, so the reply shows the amount that was on offer at
        // the tap even if a refresh has replaced _oil meanwhile.
        const Goods oil{ATTR_CODE::OIL, _oil["type"].toInt(), _oil["num"].toInt()};
        send("BuyQuick_GetOil", {{"actId", _node}, {"overtimeIndex", window}}, [this, oil] {
            Global::UIPushNotice(Notice::UPDATE_HOMECITY_INFO);
            SpecialEffects::showItemGot(std::vector{oil});
            Music::playEffect("storeBuy");
            refresh();
        });
    }

    ActId _node;
    Value _oil;
};

const ScreenEntry<ActOil> entry{"ActOil", {.layout = "Act_oil"}};

} // namespace
} // namespace sortie
