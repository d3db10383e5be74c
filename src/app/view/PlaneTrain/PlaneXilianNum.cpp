/*
 * Serves as one popup for two choices, with `type` in `_param` deciding whether the three rows
 * stand for batch sizes or reroll modes. Each row number is turned into a value by `valueOf`,
 * which both the drawing and the tap use, so a row sends what it shows. The choice goes back as a
 * notice carrying `type` and `num`, and the popup then closes.
 */
#include "app/controller/GrowthRules.h"
#include "app/data/PlayerData.h"
#include "app/manager/core/Screen.h"
#include "app/view/PlaneTrain/RerollChoice.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

constexpr int choices = 3;
constexpr float costSide = 88;

/// Chooses how many rerolls are made at once, or their mode.
class PlaneXilianNum final : public Screen {
    void controlRegister() override {
        // `choice` is captured by value, so each button keeps its own number after the loop has
        // moved on.
        for (int choice = 1; choice <= choices; ++choice) onTap(buttonOf(choice), [=, this] { btnChecked(choice); });
    }

    void refreshUI() override {
        label("lbl_title").setText(L(choosesCount() ? 110776 : 110778));
        for (int choice = 1; choice <= choices; ++choice) {
            Widget& row = buttonOf(choice);
            const Int value = valueOf(choice);
            const bool isPresent = _param["num"] == value;
            row.applyStyle(isPresent ? "list-row-on" : "list-row");
            row.widget("img_tick").setVisible(isPresent);
            // The value already in use is ticked and its row disabled, so it can't be chosen
            // again.
            row.setEnabled(!isPresent);
            row.widget("pnl_count").setVisible(choosesCount());
            row.widget("pnl_mode").setVisible(!choosesCount());
            if (choosesCount()) {
                const Int gate = GrowthRules::rerollVipLevel(value);
                row.label("lbl_count").setText(L(110777, {value}));
                // A gate of 0 means that the batch needs no VIP level, so the line is hidden.
                row.label("lbl_vip").setText(L(26207, {gate})).setVisible(gate > 0);
            } else {
                for (ItemCell* cell :
                     showRewards(row.widget("row_costs"), GrowthRules::rerollCosts(value, 1), costSide))
                    cell->onTap({});
            }
        }
    }

    void btnChecked(int choice) {
        // Modes get a gate of 0, so the VIP check below concerns batch sizes.
        const Int value = valueOf(choice), gate = choosesCount() ? GrowthRules::rerollVipLevel(value) : 0;
        // The alert names the batch that the player asked for, as the row does.
        if (PlayerData.vipLv < gate)
            return UIHelper::isGuideToRecharge(L(111146, {L(110777, {value})}) + L(111148, {gate}));
        Global::UIPushNotice(Notice::CULTIVATE_NUM, {{"type", _param["type"]}, {"num", value}});
        close();
    }

    bool choosesCount() const { return _param["type"] == RerollChoice::count; }
    // Rows count from 1 and the table from 0, so row 3 reads `REROLL_COUNTS[2]`. A mode is its own
    // row number.
    Int valueOf(int choice) const { return choosesCount() ? GrowthRules::REROLL_COUNTS[choice - 1] : choice; }
    Widget& buttonOf(int choice) { return widget(fmt::format("btn_choice{}", choice)); }
};

const ScreenEntry<PlaneXilianNum> entry{"PlaneXilianNum",
                                        {.layout = "PlaneXilianNum", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
