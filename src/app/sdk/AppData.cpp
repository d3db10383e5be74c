#include "app/sdk/AppData.h"

#include "app/sdk/StateRegistry.h"

namespace sortie {

AppState AppData;

namespace {
const StateEntry entry{"AppData", AppData, StateScope::run};
} // namespace

} // namespace sortie
