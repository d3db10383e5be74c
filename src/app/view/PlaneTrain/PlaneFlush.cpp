/*
 * Lets the player reroll a plane's bonuses and decide whether to keep the result. The chosen count
 * and mode live in PlaneData.curCultivate, which sets both the price and the request. A popup
 * changes that choice and reports it through a notice. A reroll leaves its changes on the plane's
 * record as an offer, and each refresh reads them to decide which buttons show; accepting sends a
 * second message.
 */
#include "app/controller/PlaneController.h"
#include "app/manager/core/GuideManager.h"
#include "app/view/PlaneTrain/GrowthPanel.h"
#include "app/view/PlaneTrain/RerollChoice.h"

#include <algorithm>

namespace sortie {
namespace {

// Modes count from 1, so mode 1 takes the first name. The lookup uses at, which throws for a mode
// outside 1 to 3.
constexpr std::array modeNames{26210, 26211, 26212};

/// Rerolls a plane's four bonuses. The changes that are drawn stay on offer until they are accepted or drawn again.
class PlaneFlush final : public GrowthPanel {
public:
    explicit PlaneFlush(Int planeId) : GrowthPanel("PlaneXilian_2", planeId) {}

private:
    void controlRegister() override {
        onTap("btn_count", [this] { choose(RerollChoice::count, PlaneData.curCultivate.num); });
        onTap("btn_type", [this] { choose(RerollChoice::mode, PlaneData.curCultivate.type); });
        // Its sound says whether the reroll goes ahead.
        onTap("btn_flush", Sound::none, [this] { btnCultivate(); });
        for (const char* name : {"btn_replace", "btn_change"}) onTap(name, Sound::none, [this] { btnChange(); });
    }

    // One notice serves both pickers; its type field tells whether the number is a count or a
    // mode.
    void noticeRegister() override {
        on(Notice::CULTIVATE_NUM, [this](const Value& choice) {
            PlaneController::chooseReroll(choice["type"] == RerollChoice::count, choice["num"].toInt());
            refresh();
        });
    }

    // The attack goes by the name that the other growth tabs give it.
    void initText() override { widget("row_attr2").label("lbl_caption").setText(attackTypeName() + L(110405)); }

    void onEnter() override {
        refresh();
        addStepUI("Btn_flush", "btn_flush");
        addStepUI("Btn_change", "btn_change");
    }

    void refreshUI() override {
        const auto bonuses = GrowthRules::rerollBonuses(unit()), caps = GrowthRules::rerollCaps(unit());
        // Holds just when all the bonuses equal their caps. The changes then count as zero, so no
        // arrows show, and the controls give way to the capped label.
        const bool capped = bonuses == caps;
        const auto changes = capped ? GrowthRules::Attributes{} : GrowthRules::rerollChanges(unit());
        for (std::size_t index = 0; index < bonuses.size(); ++index)
            showAttribute(widget(fmt::format("row_attr{}", index + 1)), bonuses[index], caps[index], changes[index]);
        label("lbl_capped").setVisible(capped);
        widget("pnl_controls").setVisible(!capped);
        if (capped) return;

        // Nobody should throw away a pure gain by rerolling once too often.
        const auto [lowest, highest] = std::ranges::minmax(changes);
        // Changes of 3, 0, 0 and 5 are a pure gain, which leaves accepting as the one choice. With
        // 4, -2, 0 and 0 the player may reroll or replace. Four zeros mean nothing to accept, so
        // reroll shows and replace is disabled.
        const bool gainsOnly = lowest >= 0 && highest > 0;
        button("btn_change").setVisible(gainsOnly);
        button("btn_flush").setVisible(!gainsOnly);
        button("btn_replace").setEnabled(lowest < 0).setVisible(!gainsOnly);
        showChoices();
    }

    static void showAttribute(Widget& row, Int bonus, Int cap, Int change) {
        row.label("lbl_value").setText(fmt::format("{}/{}", bonus, cap));
        // A cap of 0 is raised to 1 to avoid dividing by zero. A bonus of 30 under a cap of 120
        // fills 25 percent.
        row.bar("bar_value").setPercent(100. * double(bonus) / double(std::max<Int>(cap, 1)));
        row.widget("img_up").setVisible(change > 0);
        row.widget("img_down").setVisible(change < 0);
        // The format writes the sign of gains too, as in +5 and -3. A zero would read +0, so the
        // label is hidden for it.
        Label& signedChange = row.label("lbl_change").setText(fmt::format("{:+}", change));
        signedChange.setTextColor(change < 0 ? Colors::var_red : Colors::var_green).setVisible(change != 0);
    }

    void showChoices() {
        const auto [count, mode] = PlaneData.curCultivate;
        const std::string countText = L(26201, {count, GrowthRules::rerollVipLevel(count)});
        // For a single reroll the text is cut at its first comma, which drops the part about the
        // VIP level. A text without a comma stays whole, because substr then takes everything.
        button("btn_count").setText(count == 1 ? countText.substr(0, countText.find(',')) : countText);
        button("btn_type").setText(L(modeNames.at(mode - 1)));
        showCosts(costs(), [this](const Goods& cost) { openDropGuide(cost.code); }, {.showsGoldOwned = true});
    }

    // Worked out afresh from the current choice on each call, so the slots on show and the check
    // in btnCultivate follow the same rule.
    static std::vector<Goods> costs() {
        return GrowthRules::rerollCosts(PlaneData.curCultivate.type, PlaneData.curCultivate.num);
    }

    void choose(Int what, Int present) { open("PlaneXilianNum", {.param = {{"type", what}, {"num", present}}}); }

    // The first cost that falls short stops the reroll. Missing diamonds lead to the recharge
    // screen after a question, and other lacks open the drop guide.
    void btnCultivate() {
        if (const auto lacking = firstShortOf(costs())) {
            Music::playEffect(Sound::baseButton);
            if (lacking->code != ATTR_CODE::DIAMOND) return openDropGuide(lacking->code);
            confirm(L(29032), L(10025), [this] { open("Recharge"); });
            return;
        }
        Music::playEffect("planeGrow");
        const auto [count, mode] = PlaneData.curCultivate;
        send("Plane_Flush", {{"planeId", curPlaneId}, {"flushType", mode}, {"times", count}}, [this] {
            refresh();
            GuideManager::count(true);
        });
    }

    void btnChange() {
        send("Plane_FlushConfirm", {{"planeId", curPlaneId}}, [this](const Value& reply) {
            // The new record has to be stored before the refresh, which reads the bonuses and
            // changes back through unit().
            PlaneController::updatePlaneData(curPlaneId, reply["updatePlane"]);
            refresh();
            GuideManager::count(true);
        });
    }
};

const GrowthPanelEntry<PlaneFlush> entry{TOOL_TYPE::PLANE, TYPE_PY};

} // namespace
} // namespace sortie
