#pragma once

#include "app/db/Row.h"

/// The master levels that a plane earns when all the pieces it wears have reached a common level.
namespace sortie::StrengthMasterModel {

/// The four masteries: the `type` of a master row.
inline constexpr Int EQUIP_STREN = 1, EQUIP_TRANS = 2, PARTS_STREN = 3, PARTS_TRANS = 4;

// Each turns the lowest level among the pieces into a master level.
Int getEquipStrenMasterLvFromTemp(Int lowest);
Int getEquipTransMasterLvFromTemp(Int lowest);
Int getPartsStrenMasterLvFromTemp(Int lowest);
Int getPartsTransMasterLvFromTemp(Int lowest);

/// The level that every piece needs for the next master level or, at the top, for the present one.
struct Requirement {
    Int level = 0;
    bool isTop = false;
    bool operator==(const Requirement&) const = default;
};
std::optional<Requirement> getNextRequirementByTypeAndLv(Int kind, Int masterLv);
Row getMasterRecordFromTempByTypeAndLv(Int kind, Int masterLv);

} // namespace sortie::StrengthMasterModel
