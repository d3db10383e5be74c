/*
 * Works out which places of the formation the player's level opens, and which grid cells a UAV's
 * buffs cover. The login step fills `FormationData._plansOpen`, and the checks for a further unit
 * read it, so they depend on that step having run. Places and grid cells are numbered from 1,
 * while the arrays behind them start at 0.
 */
#include "app/controller/FormationController.h"

#include "app/controller/PlaneController.h"
#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/manager/core/Message.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie::FormationController {
namespace {

constexpr Int unitsAlwaysAllowed = 3;

void mapFormation(const LoginReply& login) {
    if (login.isRefresh) return;
    PlaneController::formatPlanesOn();
    formatPlaneOpen();
}
const LoginStep step{LoginOrder::formation, mapFormation};

} // namespace

void formatPlaneOpen() {
    // The reset leaves 0 as the needed level of the first three places, which opens them at any
    // level.
    FormationData._plansOpen = {};
    for (Int k = unitsAlwaysAllowed + 1; k <= FormationState::MAX_PLACE; ++k) {
        const Rows levels = SQL::getLevel().getArrDataByField("battlePlanePlace", k);
        if (!levels.empty()) FormationData._plansOpen[k - 1] = levels.front().id();
    }
}

bool isOpenedPlaneOn(Int k) {
    return k >= 1 && k <= FormationState::MAX_PLACE && PlayerData.lv >= FormationData._plansOpen[k - 1];
}

bool isOpenedHelper(Int position) {
    return position <= SQL::getLevel(PlayerData.lv)["battleHelperPlanePlace"].toInt();
}

Admission isOpenedPlane(const Value& onPlanes) {
    // k is the place that the next unit would take: three units with a place above 0 make it 4.
    const Int k = 1 + std::ranges::count_if(onPlanes.toInts(), [](Int place) { return place > 0; });
    if (k > FormationState::MAX_PLACE) return {};
    if (isOpenedPlaneOn(k)) return {.isOpen = true};
    return {.neededLv = FormationData._plansOpen[k - 1]};
}

bool admitsOneMore(const Value& onPlanes) {
    const Admission admission = isOpenedPlane(onPlanes);
    if (!admission) Message::show(admission.neededLv ? L(1631, {*admission.neededLv}) : L(110392));
    return admission.isOpen;
}

std::vector<Int> getBuffCells(std::string_view buff, Int cell) {
    constexpr Int columns = FormationState::GRID_COLUMNS;
    std::vector<Int> cells;
    const std::size_t bar = buff.find('|');
    if (bar == std::string_view::npos) return cells;
    // Each piece is a column offset and a row offset from the UAV's cell. On a grid three wide,
    // cell 5 is column 1, row 1, so an offset of 1 and -1 leads to column 2, row 0, which is cell
    // 3.
    for (const std::string& text : Strings::split(buff.substr(bar + 1), ";")) {
        const std::vector<Int> offset = Strings::splitInts(text);
        if (offset.size() != 2) continue;
        const Int column = (cell - 1) % columns + offset[0];
        const Int row = (cell - 1) / columns + offset[1];
        // Column and row are tested separately, or a cell past the right edge would wrap into the
        // next row.
        if (column >= 0 && column < columns && row >= 0 && row < FormationState::GRID_ROWS)
            cells.push_back(row * columns + column + 1);
    }
    return cells;
}

std::map<Int, Int> getUavBuffReach(Int cell, Row uav) {
    std::map<Int, Int> images{{cell, 0}};
    Int image = 0;
    for (const char* buff : {"bigBuff", "midBuff", "smallBuff"}) {
        ++image;
        // Later buffs overwrite earlier ones, so a cell within both the big and the small buff
        // shows 3.
        for (const Int reached : getBuffCells(uav[buff].toText(), cell)) images[reached] = image;
    }
    return images;
}

// Neither place is checked, so both must lie within the line.
void swapMainPlaces(Int source, Int target) {
    std::swap(FormationData.planesOn.main[source - 1], FormationData.planesOn.main[target - 1]);
}

} // namespace sortie::FormationController
