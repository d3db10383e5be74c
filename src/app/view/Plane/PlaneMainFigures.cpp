/*
 * Fills the labels about the chosen unit, using one set of widgets for planes and UAVs.
 * refreshUI() picks refreshPlaneInfo() or refreshUAVInfo() by the kind of unit; both go through
 * refreshAttributes() for the common figures and for switching between the link and buff panels.
 * refreshForceByAni() stands apart: it answers a notice and animates the power label from the
 * figure it shows.
 */
#include "app/controller/PlaneController.h"
#include "app/db/SQL.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/view/Plane/PlaneMain.h"
#include "app/view/Plane/PlaneTexts.h"
#include "app/view/common/PlaneCell.h"
#include "app/view/common/UavBuffGrid.h"

// What the hub says of the chosen unit: name, power, growth, attributes and fetters.
namespace sortie {
namespace {

// Lines are looked up by name, from `pnl_link1` to `pnl_link4`. Fetters beyond the fourth are not
// listed.
constexpr std::size_t fetterRows = 4;

void showGrowth(Label& label, const std::string& text, bool isOpen) {
    label.setText(text).setColor(isOpen ? Colors::var_gold : Colors::grey);
}

} // namespace

void PlaneMain::refreshPlaneInfo(const Plane& plane, Row row) {
    refreshAttributes(plane, row);
    label("lbl_lv_des").setText(L(7025));
    label("lbl_lv").setText(plane.lv);
    label("lbl_attr_title").setText(L(110422));
    label("lbl_link_title").setText(L(1032));
    refreshFetters(plane);
}

void PlaneMain::refreshUAVInfo(const Plane& uav, Row row) {
    refreshAttributes(uav, row);
    label("lbl_lv_des").setText(L(111277));
    label("lbl_lv").setText(fmt::format("{}%", uav.harmIncrease));
    label("lbl_attr_title").setText(L(111285));
    label("lbl_link_title").setText(L(111286));
    // refreshFetters() doesn't run for a UAV, so what it left visible for the last plane is hidden
    // here.
    widget("btn_dataLink").setVisible(false);
    widget("lbl_noLink").setVisible(false);
    FormationController::addUavBuffBg(widget("pnl_UAVcell"), row["defaultPlace"].toInt(), row);
}

void PlaneMain::refreshAttributes(const Plane& unit, Row row) {
    PlaneController::createNameBoard(widget("pnl_name"), row, 1, unit.hangerPlace == 1);
    // Stops actions left on the label from the unit before, which could otherwise go on changing
    // the new figure.
    label("lbl_force").setText(unit.force).stopAllActions();
    refreshStrength(unit);
    label("lbl_name_atk").setText(PlaneTexts::attackName(row) + L(110405));
    label("lbl_attr_atk").setText(PlaneTexts::attackOf(unit, row));
    label("lbl_attr_hp").setText(unit.hp);
    label("lbl_attr_pdf").setText(unit.physicalDefense);
    label("lbl_attr_mdf").setText(unit.magicDefense);
    widget("pnl_links").setVisible(unit.isPlane());
    widget("pnl_buffs").setVisible(unit.isUAV());
}

void PlaneMain::refreshFetters(const Plane& plane) {
    const Rows fetters = PlaneController::getFettersByCode(plane.code);
    const auto active = PlaneController::getPlaneOpenFetters(plane.code, plane.place < 0);
    widget("btn_dataLink").setVisible(!fetters.empty());
    widget("lbl_noLink").setVisible(fetters.empty());
    for (std::size_t index = 0; index < fetterRows; ++index) {
        Widget& line = widget(fmt::format("pnl_link{}", index + 1));
        line.setVisible(index < fetters.size());
        if (!line.visible()) continue;
        const Row fetter = fetters[index];
        const Color color = active.contains(fetter.id()) ? Colors::var_green : Colors::grey;
        line.label("lbl_name").setText(fetter["name"].toText() + "：").setColor(color);
        line.label("lbl_bonus").setText(PlaneController::getDataLink(fetter)).setColor(color);
    }
}

// Gold marks a growth that is open. Reform and star need both the unlock and an entry in their
// tables for this unit; research needs the unlock alone. The star and the UAV level are written
// for either kind of unit, and visibility then picks one.
void PlaneMain::refreshStrength(const Plane& unit) {
    showGrowth(label("lbl_reform"), fmt::format("{}+{}", L(1031), unit.reformLv),
               Unlock::isPlaneReform() && !SQL::getPlaneReform(unit.code).empty());
    showGrowth(label("lbl_research"), fmt::format("{}+{}", L(110410), unit.researchLv), Unlock::isComminution());
    showGrowth(label("lbl_star"), L(1619, {unit.star, unit.subStar}),
               Unlock::isPlaneUpgradeStar() && SQL::getPlaneRisingStar(unit.code, unit.star, unit.subStar));
    showGrowth(label("lbl_uavLv"), fmt::format("{}{}", L(26018), unit.lv), true);
    label("lbl_star").setVisible(unit.isPlane());
    label("lbl_uavLv").setVisible(unit.isUAV());
}

void PlaneMain::refreshForceByAni() {
    if (!curPlane()) return;
    Label& force = label("lbl_force");
    // Counts from the number the label shows now, so its text must still be the old power: with
    // "1200" showing and a force of 1500, it runs from 1200 to 1500.
    SpecialEffects::runPlaneForceAni(force, Value(force.text()).toInt(), curPlane().force);
}

} // namespace sortie
