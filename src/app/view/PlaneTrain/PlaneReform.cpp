/*
 * Shows a plane's present reform level beside the next one, with its level requirement and
 * materials, and carries out the step. A tap checks the level, then the materials, and sends the
 * request; the effects, the refresh and the result popup follow the reply in that order.
 */
#include "app/controller/HangerController.h"
#include "app/manager/core/GuideManager.h"
#include "app/view/PlaneTrain/ReformPanel.h"

namespace sortie {
namespace {

/// From here on a reform takes copies of the plane, which the hint line explains.
constexpr Int hintFromLevel = 35, hintFromReform = 3;

/// Compares a plane's reform level with the next, and takes that step.
class PlaneReform final : public ReformPanel {
public:
    explicit PlaneReform(Int planeId) : ReformPanel("PlaneReform2", planeId) {}

private:
    void refreshUI() override {
        const Plane& plane = unit();
        const Row next = GrowthRules::nextReform(plane);
        // False as well when there is no next step, which also hides the hint line.
        const bool levelMet = next && plane.lv >= next["planeLv"].toInt();
        showComparison(getAttrTbl(plane, 0), next ? std::optional(getAttrTbl(plane, 1)) : std::nullopt);
        widget("pnl_material").setVisible(bool(next));
        label("lbl_hint").setVisible(levelMet && plane.lv >= hintFromLevel && plane.reformLv >= hintFromReform);

        Label& limit = label("lbl_limit");
        if (next) {
            limit.setText(L(1046, {next["planeLv"]})).setTextColor(levelMet ? Colors::green : Colors::var_red);
            // The button is dimmed, while btnReform still has its own answer for a level that is
            // too low.
            button("btn_reform").setBright(levelMet);
            showCosts(GrowthRules::getMaterialList(next), [this](const Goods& cost) { btnDropGuide(cost); });
        } else if (GrowthRules::reformCap(plane)) {
            limit.setText(L(1047)).setTextColor(Colors::var_gold);
        } else {
            limit.setText(L(1048)).setTextColor(Colors::var_red);
        }
    }

    // Counts from the reform level of the plane passed in: at level 2, one step ahead gives level
    // 3 and its attributes. With the old record it therefore yields both sides of the result
    // popup.
    static GrowthColumn getAttrTbl(const Plane& plane, Int stepsAhead) {
        const Int level = plane.reformLv + stepsAhead;
        return {level, GrowthRules::reformAttributes(plane, level)};
    }

    void btnReform() override {
        const Row next = GrowthRules::nextReform(unit());
        if (!next) return;
        if (unit().lv < next["planeLv"].toInt()) {
            Message::show(L(1054, {next["planeLv"], unit().reformLv + 1}), {.area = Message::resultArea(), .kind = 0});
            Message::show(L(1055), {.area = Message::resultArea(), .kind = 1});
            return;
        }
        if (const auto lacking = firstShortOf(GrowthRules::getMaterialList(next))) return btnDropGuide(*lacking);

        // The row is captured now, because after the reply nextReform would give the step after
        // this one.
        sendStep("Plane_Reform", {{"planeId", curPlaneId}}, [this, next](const Plane& old, const Value&) {
            GuideManager::count();
            // The refresh waits for the effects to end, so the panel does not show the new level
            // before them.
            playReformShow([this, next, old] {
                refresh();
                showResult("reform", old, getAttrTbl(old, 0), getAttrTbl(old, 1), GrowthRules::getActivation(next));
            });
        });
    }

    bool reformDue() const override { return HangerController::checkPlaneReformHint(curPlaneId); }

    void btnDropGuide(const Goods& cost) {
        GuideManager::count(true);
        openDropGuide(cost);
    }
};

const GrowthPanelEntry<PlaneReform> entry{TOOL_TYPE::PLANE, TYPE_GZ};

} // namespace
} // namespace sortie
