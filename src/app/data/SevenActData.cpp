/*
 * Holds the shared SevenActData object and fills it from the login reply through a registered
 * login step.
 */
#include "app/data/SevenActData.h"

#include "app/data/LoginStep.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

SevenActState SevenActData;

namespace {

const StateEntry entry{"SevenActData", SevenActData};

// A refresh is not told apart from a login, so both replace these five fields. RedPoint_halfCost
// and leftGiftNums are not touched here.
void mapSevenDays(const LoginReply& login) {
    SevenActData.sevenActs = readTaskStates(login.player["sevenActs"]);
    SevenActData.completedSevenActs = login.player["completedSevenActs"];
    SevenActData.sevenActsBoxGift = login.player["sevenActsBoxGift"];
    SevenActData.gameDays = login.player["gameDays"].toInt();
    SevenActData.planeGetIndex = login.player["planeGetIndex"].toInt();
}
const LoginStep step{LoginOrder::sevenDays, mapSevenDays};

} // namespace
} // namespace sortie
