/*
 * Builds one list for a unit: its progress, its attributes, then its skills. The rows are added
 * through the shared _rows, so they stand in the order of the calls in refreshUI. An id that finds
 * no unit leaves the list as it was.
 */
#include "app/controller/PlaneController.h"
#include "app/db/SQL.h"
#include "app/manager/core/Screen.h"
#include "app/view/Plane/PlaneRows.h"
#include "app/view/Plane/PlaneTexts.h"

namespace sortie {
namespace {

/// Every attribute and skill of the owned unit `_param["planeId"]`.
class PlaneAttrDetail final : public Screen {
    void refreshUI() override {
        const Plane& unit = PlaneData.find(_param["planeId"].toInt());
        if (!unit) return;
        const Row row = PlaneController::getUnitRow(unit.code);
        _rows.restart(get<ListView>("lsv_main").content());
        PlaneRows::showProgress(_rows.addTip(unit.code, unit.type, row["grade"].toInt()),
                                SQL::getPlaneFragment(row["fragment"]));
        reloadAttr(unit, row);
        reloadSkill(unit, row);
    }

    // The unit is taken by value because a UAV's single attack is written into one of two fields
    // for display, and the stored unit must not change. A physical UAV with an attack of 120 shows
    // 120 physical and 0 magic.
    void reloadAttr(Plane unit, Row row) {
        if (unit.isUAV()) {
            const bool isPhysical = row["attackType"] == ATTACK_TYPE::PHYSICAL;
            unit.physicalAttack = isPhysical ? unit.attack : 0;
            unit.magicAttack = isPhysical ? 0 : unit.attack;
        }
        _rows.addTitle(L(111010));
        Widget& panel = _rows.add("pnl_attributes");
        const Value record = unit.toValue();
        // Each line is named after its field of the record.
        for (Widget* line : panel.childWidgets()) {
            const Int value = record[line->name()].toInt();
            line->label("lbl_value").setText(value);
            // Only attack lines with a value of 0 turn grey, such as the kind of attack a UAV
            // lacks.
            if (value != 0 || !line->name().ends_with("Attack")) continue;
            for (const char* part : {"lbl_caption", "lbl_value"}) line->label(part).setColor(Colors::grey);
        }
    }

    void reloadSkill(const Plane& unit, Row row) {
        _rows.addTitle(L(110700));
        Int position = 0;
        for (const Row skill : PlaneTexts::skillsOf(row)) {
            // Counted before the test, so a gap keeps its number: with the second of three skills
            // absent, the others are 1 and 3.
            ++position;
            if (skill) _rows.addSkill(skill, position, unit.researchLv, fmt::format("  Lv.{}", unit.researchLv));
        }
    }

    PlaneRows _rows;
};

const ScreenEntry<PlaneAttrDetail> entry{"PlaneAttrDetail",
                                         {.layout = "PlaneAttrDetail", .popup = true, .chatButton = false}};

} // namespace
} // namespace sortie
