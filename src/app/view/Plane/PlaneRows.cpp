/*
 * Builds detail rows by copying templates out of one layout and appending them to a column widget.
 * The column is remembered between calls, so restart() has to come before the first add call, and
 * rows appear in the order of the calls. add() makes the row itself and the other methods fill in
 * its labels, pictures and colours.
 */
#include "app/view/Plane/PlaneRows.h"

#include "app/controller/BagController.h"
#include "app/controller/PlaneController.h"
#include "app/lib/Colors.h"
#include "app/lib/Text.h"
#include "app/manager/util/PrintOut.h"
#include "app/view/common/PlaneCell.h"

#include <fmt/format.h>

namespace sortie {
namespace {

// Caption id of position 1; the ids of later positions follow on, so position 3 reads 1043 + 3 - 1
// = 1045.
constexpr Int firstSkillCaption = 1043;

} // namespace

PlaneRows::PlaneRows() : _templates(Layout::load("PlaneDetailCell")) {}

PlaneRows& PlaneRows::restart(Widget& column) {
    column.removeAllChildren();
    _column = column;
    return *this;
}

Widget& PlaneRows::add(std::string_view templateName) {
    return _column->addChild(_templates->instantiate(templateName));
}

void PlaneRows::addTitle(const std::string& title) {
    add("Panel_3").label("lbl_section").setText(title);
}

// Returns the new row so that the caller can go on with it, for example by handing it to
// showProgress().
Widget& PlaneRows::addTip(Int code, Int type, Int grade) {
    const Row item = BagController::getItemRecordFromAllTblByCodeType(code, type).row;
    Widget& tip = add("Panel_0");
    PlaneCell::in(tip.widget("pnl_icon"), PlaneCell::TYPE_9).refreshCell(item);
    tip.label("lbl_tipName").setText(item["name"].toText()).setColor(Colors::ofGrade(grade));
    tip.label("lbl_num").setText(BagController::getItemNumInBagData(code, type));
    return tip;
}

void PlaneRows::showProgress(Widget& tip, Row fragment) {
    tip.widget("pnl_progress").setVisible(bool(fragment));
    if (!fragment) return;
    const Int held = BagController::getItemNumInBagData(fragment.id(), fragment["type"].toInt());
    const Int needed = fragment["needNum"].toInt();
    tip.label("lbl_progress").setText(L(111125, {held, needed}));
    // The bar stops at full when more are held than needed: 3 of 10 gives 30, 12 of 10 gives 100.
    // A need of 0 gives 0 instead of a division by zero.
    tip.bar("bar_progress").setPercent(needed > 0 ? 100.f * float(std::min(held, needed)) / float(needed) : 0);
}

void PlaneRows::addReformLevels(const std::vector<std::string>& bonuses, Int reached, const ReformLook& look) {
    Widget& grid = add("Panel_5");
    Int level = 0;
    for (const std::string& bonus : bonuses) {
        Widget& cell = grid.addChild(_templates->instantiate("pnl_level"));
        // The level is raised here, before the colour test below reads it, so the first bonus
        // counts as level 1. With reached = 2, the first two turn green and the third takes
        // look.unreached.
        cell.label("lbl_reform_des").setText(fmt::format("{}+{}{}", L(1031), ++level, look.colon));
        cell.label("lbl_reform_attr").setText(bonus).setColor(level <= reached ? Colors::var_green : look.unreached);
    }
}

void PlaneRows::addFetter(const std::string& markup, Color color) {
    PrintOut::exchange(add("Panel_4").label("lbl_link"), markup, {.color = color});
}

void PlaneRows::addSkill(Row skill, Int position, Int researchLv, const std::string& nameSuffix) {
    Widget& row = add("Panel_2");
    row.image("img_weapon").setPicture(fmt::format("ui/Plane/weapon{}.png", position));
    row.label("lbl_type").setText(L(firstSkillCaption + position - 1));
    // Without a skill the row still shows its weapon picture and type caption, so the positions
    // after it keep their place.
    if (!skill) return;
    row.label("lbl_skill").setText(skill["name"].toText() + nameSuffix);
    row.label("lbl_des")
        .setText(PlaneController::calcSkillDes(skill, researchLv, position))
        .setColor(Colors::var_green);
}

void PlaneRows::addDescription(const std::string& text) {
    if (!text.empty()) add("Panel_9").label("lbl_description").setText(text);
}

} // namespace sortie
