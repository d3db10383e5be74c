/*
 * Defines the news strip's state and registers it by name.
 */
#include "app/data/MarqueeData.h"

#include "app/sdk/StateRegistry.h"

namespace sortie {

MarqueeState MarqueeData;

namespace {
const StateEntry entry{"MarqueeData", MarqueeData};
}

} // namespace sortie
