#pragma once

#include "engine/core/Int.h"

#include <optional>
#include <vector>

/// The red dots of the hangar. A rule answers no when a record or a row that it needs is missing.
namespace sortie::HangerController {

bool checkCityHangarHint();

// ---- A hangar slot 1 to 6

bool checkHangerPlane(Int slot);
/// The slot is empty and could take a plane.
bool checkPlaneOnHint(Int slot);
bool checkPlaneRuneBtnHint(Int slot);
bool checkPlaneEquipBtnHint(Int slot);
bool checkPlaneEnhanceBtnHint(Int slot);

// ---- What a plane of the formation wears

bool checkPlaneRuneHint(Int planeId, Int runeSlot);
bool checkPlaneEquipHint(Int planeId, Int position);
bool checkEquipReplaceHint(Int planeId, Int equipId);
bool checkEquipStrengthHint(Int planeId, Int equipId);
bool checkEquipTransformHint(Int planeId, Int equipId);

/// One of a unit's six equipment positions.
struct EquipPosition {
    Int slotType = 0;
    Int position = 0;
    Int fittedType = 0; ///< The slot type again, or 0 while the position is empty.
    Int equipId = 0;
};
/// Absent for a unit that is not owned.
std::optional<EquipPosition> isExistEquipThisPosition(Int position, Int planeOrAttackType, Int planeId);
Int getPartMaxLv(Int partGrade, Int planeLv);

/// An experience item the player may feed, and how many of it are chosen.
struct ExpItem {
    Int exp = 0; ///< Of one item.
    Int num = 0;
    Int useNum = 0;
    Int code = 0; ///< For the caller, to find the item again.
};
/// Sorts the items, largest first, and chooses `useNum` of each to reach the target. Returns their experience.
Int getTotalExpByExpItemList(std::vector<ExpItem>& items, Int target);

// ---- The growth of a plane

bool checkEnhancePlaneHint(Int planeId);
bool checkPlaneUpgradeHint(Int planeId);
bool checkPlaneReformHint(Int planeId);
bool checkPlaneCultivateHint(Int planeId);
bool checkPlaneResearchHint(Int planeId);
bool checkPlaneUpgradeStarHint(Int planeId);
bool checkPlaneStarEquipHint(Int planeId, Int toolSlot);

enum class ToolState { missing = 1, composable, held };
ToolState getStateAndRecordToolsByCode(Int code);
/// The star-up tool can be made from the materials held.
bool isComponentToolByCode(Int code);

// ---- The growth of a UAV

bool checkEnhanceUavHint(Int uavId);
bool checkUAVUpgradeHint(Int uavId);
bool checkUAVReformHint(Int uavId);
bool checkUAVResearchHint(Int uavId);
bool checkUAVUpgradeGradeHint(Int uavId);

} // namespace sortie::HangerController
