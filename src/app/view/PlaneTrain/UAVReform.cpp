/*
 * Draws a UAV's current reform level beside the next one, and sends the request for that step once
 * level and materials suffice. Drawing and tapping both look up the next row afresh from `unit()`,
 * and an empty row means that no further reform exists. After a successful step the show plays
 * first, and then the panel is redrawn and the result is presented.
 */
#include "app/controller/HangerController.h"
#include "app/controller/UavRules.h"
#include "app/db/SQL.h"
#include "app/manager/core/GuideManager.h"
#include "app/view/PlaneTrain/ReformPanel.h"

#include <optional>

namespace sortie {
namespace {

/// Compares a UAV's reform level with the next, and takes that step.
class UAVReform final : public ReformPanel {
public:
    explicit UAVReform(Int uavId) : ReformPanel("PlaneUAVReform", uavId) {}

private:
    void refreshUI() override {
        const Row next = UavRules::nextReform(unit());
        Label& limit = label("lbl_limit");
        // A level that is met leaves the line in the caption colour that the layout gives it.
        if (!_captionColour) _captionColour = limit.textColor();
        // Without a next row the second column is left out and the current level stands alone.
        showComparison(getAttrTbl(unit(), 0), next ? std::optional(getAttrTbl(unit(), 1)) : std::nullopt);
        widget("pnl_material").setVisible(bool(next));
        if (!next) {
            limit.setText(L(1047)).setTextColor(Colors::var_gold);
            return;
        }
        const bool levelMet = unit().lv >= next["needLv"].toInt();
        limit.setText(L(111296, {next["needLv"]})).setTextColor(levelMet ? *_captionColour : Colors::var_red);
        button("btn_reform").setBright(levelMet);
        showCosts(UavRules::getMaterialList(next), [this](const Goods& cost) { btnDropGuide(cost.code); });
    }

    static GrowthColumn getAttrTbl(const Plane& uav, Int stepsAhead) {
        // At reform level 4, a `stepsAhead` of 1 builds the column of level 5. The damage bonus is
        // appended last, and `btnReform` depends on that when it takes `values.back()`.
        const Int level = uav.reformLv + stepsAhead;
        GrowthColumn column{level, GrowthRules::reformAttributes(uav, level)};
        column.values.push_back(SQL::getUAVReform(uav.code, level)["harmIncrease"].toText() + "%");
        return column;
    }

    void btnReform() override {
        const Row next = UavRules::nextReform(unit());
        if (!next) return;
        // The level is checked before the materials, so a UAV that lacks both gets the level
        // messages and no drop guide.
        if (unit().lv < next["needLv"].toInt()) {
            Message::show(L(1054, {next["needLv"], unit().reformLv + 1}), {.area = Message::resultArea(), .kind = 0});
            Message::show(L(1055), {.area = Message::resultArea(), .kind = 1});
            return;
        }
        if (const auto lacking = firstShortOf(UavRules::getMaterialList(next))) return btnDropGuide(lacking->code);

        sendStep("Plane_UAVReform", {{"uavId", curPlaneId}}, [this](const Plane& old, const Value&) {
            GuideManager::count();
            // `old` is copied into the callback because it arrives as a reference and is needed
            // after the show. Counted from it, 0 steps is the level left behind and 1 step the
            // level reached.
            playReformShow([this, old] {
                refresh();
                const GrowthColumn after = getAttrTbl(old, 1);
                showResult("reform", old, getAttrTbl(old, 0), after, {L(111268) + "+" + after.values.back()});
            });
        });
    }

    bool reformDue() const override { return HangerController::checkUAVReformHint(curPlaneId); }

    void btnDropGuide(Int code) {
        GuideManager::count(true);
        openDropGuide(code);
    }

    // Taken on the first draw, before the label is recoloured here. Reading it later could pick up
    // the red or gold of an earlier draw.
    std::optional<Color> _captionColour;
};

const GrowthPanelEntry<UAVReform> entry{TOOL_TYPE::UAV, TYPE_GZ};

} // namespace
} // namespace sortie
