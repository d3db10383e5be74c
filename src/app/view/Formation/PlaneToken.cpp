/*
 * Fills the cell that stands for an aircraft on the grid. Both entry points share fill() for
 * picture, name and class, and then add what differs: the mark of the main plane, or an enemy's
 * flag and turned picture.
 */
#include "app/view/Formation/PlaneToken.h"

#include "app/controller/PlaneController.h"
#include "app/lib/Asset.h"
#include "app/lib/Colors.h"
#include "app/view/common/ItemCell.h"
#include "app/view/common/PlaneCell.h"

namespace sortie {
namespace {

constexpr float usualScale = 1.5f, bossScale = 3;

} // namespace

PlaneToken::PlaneToken(std::string nodeName) : NodeCell("PlaneToken", std::move(nodeName)) {}

void PlaneToken::reloadPlaneCell(const Plane& unit) {
    const bool isMain = unit.hangerPlace == 1;
    fill(PlaneController::getUnitRow(unit.code), isMain, usualScale);
    setMark("img_main", isMain);
}

void PlaneToken::showEnemy(Row plane, bool isBoss) {
    constexpr float noseDown = 180;
    fill(plane, false, isBoss ? bossScale : usualScale);
    // The picture alone is turned half round, so the name stays upright.
    image("img_plane").setRotation(noseDown);
    // An enemy has no main mark, so that image carries the flag of its nation.
    setImage("img_main", Asset::getPlaneFlag(plane["nation"].toInt()));
}

void PlaneToken::fill(Row unit, bool isMain, float iconScale) {
    // Without a row the cell keeps whatever it showed before.
    if (!unit) return;
    setImage("img_plane", Asset::getPlaneIconTop(unit["picture"]));
    image("img_plane").setScale(iconScale);
    showGradeName(label("lbl_name"), unit);
    widget("img_planeform").setBackground(Asset::path("ui/VS3/planemain_", isMain ? 1 : 2));
    PlaneController::showType(label("lbl_planeform").setColor(isMain ? Colors::p_main : Colors::p_wing),
                              unit["type"].toInt());
}

} // namespace sortie
