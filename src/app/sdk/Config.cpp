#include "app/sdk/Config.h"

#include "app/sdk/StateRegistry.h"

namespace sortie {

ConfigState Config;

namespace {
const StateEntry entry{"Config", Config, StateScope::run};
} // namespace

} // namespace sortie
