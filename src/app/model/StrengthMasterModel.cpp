/*
 * Turns the lowest level among a set of pieces into a master level, and a master level into the
 * requirement for the next one. The strengthening kinds divide by a fixed step, the other two
 * search the requirements in the table. Both ways read their rows through `rowsOf`, which loads,
 * sorts and groups the table once.
 */
#include "app/model/StrengthMasterModel.h"

#include "app/data/BagData.h"
#include "app/db/SQL.h"

#include <algorithm>

namespace sortie::StrengthMasterModel {
namespace {

constexpr Int equipLevelsPerMasterLv = 10;
constexpr Int partLevelsPerMasterLv = 5;

/// The rows of a kind, lowest level first.
const Rows& rowsOf(Int kind) {
    // Built at the first call and kept, so later changes to the table are not seen. Sorting before
    // grouping leaves each kind in level order.
    static const std::map<Int, Rows> kinds = [] {
        Rows rows = SQL::getStrengthMaster().getAllData();
        std::ranges::stable_sort(rows, {}, [](Row row) { return row["level"].toInt(); });
        std::map<Int, Rows> sorted;
        for (const Row row : rows) sorted[row["type"].toInt()].push_back(row);
        return sorted;
    }();
    static const Rows none;
    const auto found = kinds.find(kind);
    return found == kinds.end() ? none : found->second;
}

Int levelByFormula(Int kind, Int lowest, Int step) {
    const Rows& rows = rowsOf(kind);
    // The last row caps the level. If it requires 100, a `lowest` of 47 gives 47 / 10 = 4 and 137
    // gives 100 / 10 = 10.
    return rows.empty() ? 0 : std::min(lowest, rows.back()["requirement"].toInt()) / step;
}

Int levelByTable(Int kind, Int lowest) {
    Int level = 0;
    for (const Row row : rowsOf(kind)) {
        // The last row that is met wins, which is the highest level because of the sorting. With
        // none met the level stays 0.
        if (row["requirement"].toInt() <= lowest) level = row["level"].toInt();
    }
    return level;
}

/// The pieces can grow no further, though the table may go on.
bool isComplete(Int kind, Int masterLv) {
    return (kind == EQUIP_TRANS && masterLv == BagState::EQUIP_TRANS_MAX) ||
           (kind == PARTS_STREN && masterLv == BagState::COMPONENT_UPGRADE_MAX) ||
           (kind == PARTS_TRANS && masterLv == BagState::COMPONENT_TRANS_MAX);
}

} // namespace

Int getEquipStrenMasterLvFromTemp(Int lowest) {
    return levelByFormula(EQUIP_STREN, lowest, equipLevelsPerMasterLv);
}
Int getEquipTransMasterLvFromTemp(Int lowest) {
    return levelByTable(EQUIP_TRANS, lowest);
}
Int getPartsStrenMasterLvFromTemp(Int lowest) {
    return levelByFormula(PARTS_STREN, lowest, partLevelsPerMasterLv);
}
Int getPartsTransMasterLvFromTemp(Int lowest) {
    return levelByTable(PARTS_TRANS, lowest);
}

std::optional<Requirement> getNextRequirementByTypeAndLv(Int kind, Int masterLv) {
    const Row next = getMasterRecordFromTempByTypeAndLv(kind, masterLv + 1);
    // When there is no next row or the pieces are complete, the present row answers as the top.
    // Without that row either, there is no requirement.
    if (next && !isComplete(kind, masterLv)) return Requirement{next["requirement"].toInt(), false};
    const Row present = getMasterRecordFromTempByTypeAndLv(kind, masterLv);
    if (!present) return std::nullopt;
    return Requirement{present["requirement"].toInt(), true};
}

Row getMasterRecordFromTempByTypeAndLv(Int kind, Int masterLv) {
    for (const Row row : rowsOf(kind)) {
        if (row["level"] == masterLv) return row;
    }
    // The empty row tests as false, which `getNextRequirementByTypeAndLv` relies on.
    return {};
}

} // namespace sortie::StrengthMasterModel
