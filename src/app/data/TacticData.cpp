/*
 * Defines the shared TacticData object and enters it in the state registry.
 */
#include "app/data/TacticData.h"

#include "app/sdk/StateRegistry.h"

namespace sortie {

TacticState TacticData;

namespace {
const StateEntry entry{"TacticData", TacticData};
} // namespace

} // namespace sortie
