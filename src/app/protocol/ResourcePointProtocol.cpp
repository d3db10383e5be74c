/*
 * Ties the three ResourcePoint messages straight to callbacks of ResourcePointController, with no
 * reply step in between; only GetAllInfo is flagged as a message that merely reads.
 */
#include "app/controller/ResourcePointController.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

const MessageModule ResourcePointProtocol{
    "ResourcePoint",
    {
        {.method = "GetAllInfo", .handler = ResourcePointController::GetAllInfoCallback, .onlyReads = true},
        {.method = "Fight", .handler = ResourcePointController::FightCallback},
        {.method = "GetReward", .handler = ResourcePointController::GetRewardCallback},
    }};

} // namespace
} // namespace sortie
