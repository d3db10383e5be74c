/*
 * Holds the shared TaskMainData object and fills it in a login step.
 */
#include "app/data/TaskMainData.h"

#include "app/data/LoginStep.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

TaskMainState TaskMainData;

namespace {

const StateEntry entry{"TaskMainData", TaskMainData};

void mapMissions(const LoginReply& login) {
    // The map is replaced whole, on a refresh too, so a mission that the reply no longer lists
    // disappears.
    TaskMainData.missions = readTaskStates(login.player["missions"]);
    TaskMainData.completedMissions = login.player["completedMissions"];
}
const LoginStep step{LoginOrder::mainMissions, mapMissions};

} // namespace
} // namespace sortie
