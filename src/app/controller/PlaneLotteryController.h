#pragma once

#include "app/data/PlaneLotteryData.h"
#include "app/db/Row.h"

/// The rules of the plane draws. The reveals are with the draw screens.
namespace sortie::PlaneLotteryController {

bool checkCityProductHint();
/// A free junior draw is ready.
bool checkNormalHint();
/// The senior pool has no free draw, and so never a dot.
bool checkUpStagetHint();
/// The seconds until the next free junior draw; 0 once the wait is over.
Int getFreeJuniorWait();
/// The planes that a pool's preview lists.
Rows getRecordFromTempByGrade(Int pool, bool withRedPlanes = false);

} // namespace sortie::PlaneLotteryController
