/*
 * Defines the daily task state and registers it by name.
 */
#include "app/data/DailyTaskData.h"

#include "app/sdk/StateRegistry.h"

namespace sortie {

DailyTaskState DailyTaskData;

namespace {
const StateEntry entry{"DailyTaskData", DailyTaskData};
} // namespace

} // namespace sortie
