/*
 * Previews a UAV as the next grade of its line and sends the upgrade once level and materials
 * allow it. The step comes from a table row looked up by the UAV's current code, so the panel
 * moves on to the following grade when it is redrawn after the reply. Without such a row, the
 * panel shows the current values alone and hides the limit, the costs and the next grade.
 */
#include "app/controller/UavRules.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/view/PlaneTrain/GrowthPanel.h"
#include "app/view/common/ItemCell.h"

#include <algorithm>

namespace sortie {
namespace {

// Both columns are built here so that their rows line up, with the damage bonus last. A bonus of 7
// becomes "7%".
GrowthColumn columnOf(Int level, const GrowthRules::Attributes& attributes, Int damageBonus) {
    GrowthColumn column{level, attributes};
    column.values.push_back(fmt::format("{}%", damageBonus));
    return column;
}

/// Turns a UAV into the next grade of its line.
class UAVUpgradeGrade final : public GrowthPanel {
public:
    explicit UAVUpgradeGrade(Int uavId) : GrowthPanel("PlaneUAVQuality", uavId) {}

private:
    void initText() override {
        label("lbl_name1").setText(L(110696));
        label("lbl_name2").setText(attackTypeName() + L(110405));
    }

    void controlRegister() override {
        onTap("btn_upgrade_top", [this] { btnUpgradeTop(); });
    }

    void noticeRegister() override { refreshOn({Notice::DROPGUIDE_REFRESH}); }

    void onEnter() override {
        refresh();
        addStepUI("img_tool_icon_01", "pnl_cost1");
        addStepUI("img_tool_icon_02", "pnl_cost2");
    }

    void refreshUI() override {
        const Plane& uav = unit();
        const Row step = nextStep();
        // Meaningful only while `step` holds a row, which is why its uses sit inside the test
        // below.
        const Int nextCode = step["nextCode"].toInt();
        std::optional<GrowthColumn> next;
        if (step) {
            // The preview swaps the code but keeps the UAV's level and reform level, so the
            // difference between the columns is due to the grade alone.
            next = columnOf(uav.lv, UavRules::attributesAs(uav, nextCode),
                            SQL::getUAVReform(nextCode, uav.reformLv)["harmIncrease"].toInt());
            showGrade("img_grade_next", nextCode);
            label("lbl_limit")
                .setText(L(111291, {step["limitLv"]}))
                .setTextColor(uav.lv >= step["limitLv"].toInt() ? Colors::green : Colors::var_red);
            showCosts(consumeList(), [this](const Goods& cost) { openDropGuide(cost); },
                      {.greysWhenNoneOwned = true, .countColours = {{Colors::var_red, Colors::var_green}}});
        }
        // Drawn in either case. At the top grade `next` is still empty, so there is no second
        // column.
        showComparison(columnOf(uav.lv, {uav.hp, uav.attack, uav.physicalDefense, uav.magicDefense}, uav.harmIncrease),
                       next);
        showGrade("img_grade", uav.code);
        for (const char* name : {"row_nextGrade", "lbl_limit", "pnl_material"}) widget(name).setVisible(bool(step));
    }

    void showGrade(std::string_view name, Int code) {
        image(name).setPicture(Asset::getItemGrade(SQL::getUAV(code)["grade"].toInt()));
    }

    void btnUpgradeTop() {
        const Value limit = nextStep()["limitLv"];
        if (unit().lv < limit.toInt()) return void(Message::show(L(111291, {limit})));
        // The costs are searched from the back, so if the first and the last are both short, the
        // message and the drop guide are about the last.
        std::vector<Goods> lastFirst = consumeList();
        std::ranges::reverse(lastFirst);
        if (const auto lacking = firstShortOf(lastFirst)) {
            Message::show(L(925007, {itemName(*lacking)}));
            return openDropGuide(lacking->code);
        }
        send("Plane_UAVUpgradeGrade", {{"id", curPlaneId}}, [this] {
            // The redraw comes before the notice, so this panel is up to date when other listeners
            // react.
            refresh();
            Music::playEffect("planeDraw2");
            Global::UIPushNotice(Notice::UPDATE_UAV_GRADE);
        });
    }

    /// No row at the top grade.
    Row nextStep() const { return SQL::getUAVUpgradeGrade(unit().code); }
    std::vector<Goods> consumeList() const { return Goods::parseList(nextStep()["consume"]); }
};

const GrowthPanelEntry<UAVUpgradeGrade> entry{TOOL_TYPE::UAV, TYPE_SP};

} // namespace
} // namespace sortie
