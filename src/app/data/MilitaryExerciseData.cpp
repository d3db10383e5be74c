/*
 * Defines the one exercise state and enters it in the registry.
 */
#include "app/data/MilitaryExerciseData.h"

#include "app/sdk/StateRegistry.h"

namespace sortie {

MilitaryExerciseState MilitaryExerciseData;

namespace {
const StateEntry entry{"MilitaryExerciseData", MilitaryExerciseData};
}

} // namespace sortie
