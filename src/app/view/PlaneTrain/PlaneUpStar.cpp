/*
 * Draws the star tab of a plane and runs its steps: fitting tools into slots, then paying for the
 * next step. What it shows follows from two rows, the plane's current star step and the one after
 * it, both looked up again on each use. Tapping a slot opens the tool popup, whose notice brings a
 * redraw here. An upgrade goes from btnUpgrade to the server and back to risen, which shows either
 * the star popup or the progress animation.
 */
#include "app/controller/HangerController.h"
#include "app/lib/Asset.h"
#include "app/view/PlaneTrain/GrowthPanel.h"
#include "app/view/PlaneTrain/StarToolMode.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlaneEffects.h"

#include <algorithm>

namespace sortie {
namespace {

using HangerController::ToolState;

constexpr Int toolSlots = PlaneState::MAX_MATERIAL_NUM, lastSubStar = PlaneState::PLANE_STAR_UP_EVERY_LEVEL_MAX;
constexpr Int middleSubStar = 4;
constexpr RedPoint::Placement slotDot{3, 3};

/// The bonus of a whole star, which is the same for all four attributes.
GrowthColumn starBonus(Int star) {
    // Indexed by star, from 0 to 5; at() throws for anything beyond. Star 2 gives "+8%", repeated
    // once for each attribute column.
    constexpr std::array percents{0, 4, 8, 13, 18, 24};
    return {star, std::vector(GrowthRules::ATTRIBUTE_COLUMNS.size(), fmt::format("+{}%", percents.at(star)))};
}

/// Takes a plane through five stars of ten steps. Each step needs four tools fitted, and has its price.
class PlaneUpStar final : public GrowthPanel {
public:
    explicit PlaneUpStar(Int planeId) : GrowthPanel("PlaneUpgradeStar_2", planeId) {}

private:
    void controlRegister() override {
        onTap("btn_equipAll", [this] { btnEquipAll(); });
        // The tap itself is silent because btnUpgrade picks the sound by the outcome.
        onTap("btn_upgrade", Sound::none, [this] { btnUpgrade(); });
        // Each handler copies its slot number, as the loop variable is gone by the time of a tap.
        for (Int slot = 1; slot <= toolSlots; ++slot) onTap(slotAt(slot), [=, this] { btnEquip(slot); });
    }

    void noticeRegister() override { refreshOn({Notice::PLANE_UPGRADESTAR_EQUIP_PUTON, Notice::DROPGUIDE_REFRESH}); }

    // The attack goes by the name that the other growth tabs give it.
    void initText() override { widget("row_attack").label("lbl_caption").setText(attackTypeName() + L(110405)); }

    void refreshUI() override {
        showStars();
        // Without a record there are no tools, costs or level limit to read, so the method stops
        // after hiding their widgets.
        const bool noRecord = !step();
        label("lbl_noRecord").setVisible(noRecord);
        for (const char* name : {"pnl_material", "pnl_tools", "lbl_limit"}) widget(name).setVisible(!noRecord);
        if (noRecord) return;

        for (Int slot = 1; slot <= toolSlots; ++slot) showSlot(slot);
        // Two things can block a step: there is no further one, or the plane's level is below the
        // limitLv of the current row. Either one empties the cost list and hides the upgrade
        // button.
        const bool canStep = hasNext() && unit().lv >= step()["limitLv"].toInt();
        showCosts(canStep ? costs() : std::vector<Goods>{}, [this](const Goods& cost) { openDropGuide(cost); });
        showLimit(canStep);
        button("btn_upgrade").setVisible(canStep);
        button("btn_equipAll").setVisible(!allFitted());
        // The dot needs all tools fitted and all costs covered, which is stricter than the
        // visibility of the button.
        RedPoint::hint(button("btn_upgrade"), allFitted() && !firstShortOf(costs()));
    }

    void showStars() {
        const Plane& plane = unit();
        for (Int star = 1; star <= PlaneState::PLANE_STAR_UP_MAX_LEVEL; ++star) {
            // At star 3, icons 1 to 3 are lit and tinted, and the rest are grey pictures with a
            // neutral white tint.
            const char* picture = star <= plane.star ? "StarWhite" : "StarWhiteGray";
            Image& icon = image(fmt::format("img_star{}", star)).setPicture(Asset::getCommonImg(picture));
            icon.setColor(star <= plane.star ? Colors::skill_yellow : Colors::white);
        }
        bar("bar_subStar").setPercent(100 * starFraction());
        label("lbl_star").setText(L(26100, {plane.star, plane.subStar}));
        int line = 1;
        for (const Int bonus : GrowthRules::attributesOf(step()))
            label(fmt::format("lbl_value{}", line++)).setText(fmt::format("+{}", bonus));
    }

    /// An empty slot shows a ghost of the tool that belongs there, under the sign of what can be done about it.
    void showSlot(Int slot) {
        constexpr int ghostOpacity = 70;
        Widget& frame = slotAt(slot);
        const bool fitted = isFitted(slot);
        const ToolState state = HangerController::getStateAndRecordToolsByCode(toolAt(slot));
        ItemCell& cell =
            ItemCell::in(frame.widget("pnl_tool")).show({toolAt(slot), TOOL_TYPE::CL}, {.tappable = false});
        // Opacity runs to 255, so a ghost at 70 is a little over a quarter opaque.
        cell.setOpacity(fitted ? 255 : ghostOpacity);
        Image& sign = frame.image("img_sign");
        // A missing tool gets the same add sign as a held one; the grey frame below is what tells
        // them apart.
        sign.setPicture(state == ToolState::composable ? Asset::PLANE_UPSTAR_COMPOSE_IMG : Asset::BT_ADD);
        sign.setVisible(!fitted);
        frame.setGrey(!fitted && state == ToolState::missing);
        RedPoint::hint(frame, HangerController::checkPlaneStarEquipHint(curPlaneId, slot), slotDot);
    }

    void showLimit(bool canStep) {
        Label& limit = label("lbl_limit");
        // The order of the cases counts. Without a next step canStep is false as well, so testing
        // it first would show the level message to a plane at the top. The last case hides the
        // label, and refreshUI makes it visible again before the next call.
        if (!hasNext())
            limit.setText(L(26112)).setTextColor(Colors::var_gold);
        else if (!canStep)
            limit.setText(L(26115, {step()["limitLv"], unit().star + 1})).setTextColor(Colors::blackgreen);
        else if (unit().subStar == middleSubStar || unit().subStar == lastSubStar)
            limit.setText(L(111361)).setTextColor(Colors::orangeyellow);
        else
            limit.setVisible(false);
    }

    void btnEquip(Int slot) {
        // The mode is worked out at the tap and passed as "from", which the popup uses to choose
        // its buttons.
        open("PlaneUpgradeStarEquip", {.param = {{"position", slot},
                                                 {"toolid", toolAt(slot)},
                                                 {"from", StarToolMode::of(toolAt(slot), isFitted(slot))},
                                                 {"planeId", curPlaneId}}});
    }

    void btnEquipAll() {
        send("Plane_RisingPutOnAllTools", {{"planeId", curPlaneId}}, [this] { refresh(); });
    }

    void btnUpgrade() {
        const std::optional<Goods> lacking = firstShortOf(costs());
        // The growth sound plays only when the step is really going to be sent.
        Music::playEffect(hasNext() && !lacking ? "planeGrow" : Sound::baseButton);
        if (!hasNext())
            Message::show(L(26112));
        else if (lacking && lacking->code == ATTR_CODE::GOLD)
            openDropGuide(lacking->code);
        else if (lacking)
            openDropGuide(*lacking);
        else
            sendStep("Plane_Rising", {{"planeId", curPlaneId}}, [this](const Plane& old, const Value&) { risen(old); });
    }

    void risen(const Plane& old) {
        // The redraw comes first, so the popup or the animation plays over the new state.
        refresh();
        // Only a reply that brings a new star opens the star popup: not one that leaves the record as it was, at the
        // top.
        const bool gainedStar = unit().star > old.star && old.star < PlaneState::PLANE_STAR_UP_MAX_LEVEL;
        // Going from star 2 to 3 compares "+8%" with "+13%". The early return leaves out the bar
        // animation and the held force change, which belong to a step within a star.
        if (gainedStar) return showResult("upgradeStar", old, starBonus(old.star), starBonus(old.star + 1));
        PlaneController::playPlaneUpAnimation(widget("img_exp_bg"), starFraction());
        showHeldForceChange();
    }

    Row step() const { return GrowthRules::starStep(unit()); }
    bool hasNext() const { return bool(GrowthRules::nextStarStep(unit())); }
    std::vector<Goods> costs() const { return GrowthRules::starCosts(step()); }
    // The cast makes this a fraction from 0 to 1; whole-number division would give 0 until the
    // last step. The bar multiplies it by 100, the animation takes it as it is.
    float starFraction() const { return float(unit().subStar) / lastSubStar; }
    Int toolAt(Int slot) const { return step().cell("toolCode", slot).toInt(); }
    // Fitted tools are matched by code, not by slot position.
    bool isFitted(Int slot) const { return std::ranges::count(unit().starTools, toolAt(slot)) > 0; }
    Widget& slotAt(Int slot) { return widget(fmt::format("pnl_slot{}", slot)); }

    bool allFitted() const {
        for (Int slot = 1; slot <= toolSlots; ++slot)
            if (!isFitted(slot)) return false;
        return true;
    }
};

const GrowthPanelEntry<PlaneUpStar> entry{TOOL_TYPE::PLANE, TYPE_SX};

} // namespace
} // namespace sortie
