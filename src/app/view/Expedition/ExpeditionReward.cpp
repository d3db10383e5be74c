/*
 * Switches one popup between a list of lap rewards and a preview list that two tabs share.
 * refreshUI fills the laps and then selects the tab that the "type" parameter names, whereas a tap
 * goes straight to btnReward and leaves the lap list as it is.
 */
#include "app/controller/ExpeditionRules.h"
#include "app/data/ExpeditionData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/view/common/ItemCell.h"

namespace sortie {
namespace {

// The values are also the suffixes of the tab buttons' names and the meaning of the "type"
// parameter, so they must keep counting from 1.
enum Tab { lapTab = 1, spotTab, startTab };

/// Shows the week's lap rewards, and what the reward spots and the start can give. Nothing is claimed here.
class ExpeditionReward final : public Screen {
    void controlRegister() override {
        for (const int tab : {lapTab, spotTab, startTab})
            onTap("btn_tab" + std::to_string(tab), [this, tab] { btnReward(tab); });
        onTap("panel_bg", Sound::windowClose, [this] { btnClose(); });
    }

    void refreshUI() override {
        label("lbl_laps").setText(L(111260, {ExpeditionData.myInfo["hsNum"].toInt()}));
        fillList("list_laps", SQL::getExpeditionReward().getAllData(), [](Widget& cell, Row reward) {
            const std::vector<Goods> goods = Goods::parseList(reward["rewards"]);
            cell.label("lbl_laps_needed").setText(L(731013, {reward["turns"]}));
            cell.label("lbl_goal").setText(fmt::format("本周累计圈数达到{}圈", reward["turns"].toInt()));
            // A cell has room for one item, so only the first of the parsed goods appears, and an
            // empty list leaves the item widget untouched.
            if (!goods.empty()) ItemCell::in(cell.widget("pnl_item")).show(goods.front());
        });
        // Without a type the popup opens on the laps.
        btnReward(static_cast<int>(_param["type"].toInt(lapTab)));
    }

    void btnReward(int tab) {
        markLitTab({"btn_tab1", "btn_tab2", "btn_tab3"}, tab - 1);
        widget("pnl_laps").setVisible(tab == lapTab);
        widget("pnl_preview").setVisible(tab != lapTab);
        // For the lap tab this choice and the next fall to the start's text and goods, while
        // pnl_preview stays hidden.
        label("lbl_des").setText(L(tab == spotTab ? 110358 : 110359));
        fillList("list_goods",
                 ExpeditionRules::preview(tab == spotTab ? ExpeditionData.SPOT_REWARD : ExpeditionData.SPOT_START),
                 [](Widget& cell, const Goods& goods) { ItemCell::in(cell).show(goods); });
    }
};

const ScreenEntry<ExpeditionReward> entry{"ExpeditionReward",
                                          {.layout = "JourneyReward", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
