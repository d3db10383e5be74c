#include "app/data/PlaneLotteryData.h"

#include "app/data/LoginStep.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

PlaneLotteryState PlaneLotteryData;

namespace {

const StateEntry entry{"PlaneLotteryData", PlaneLotteryData};

void mapDraws(const LoginReply& login) {
    PlaneLotteryData.lastFreeSeniorDrawTime = login.player["lastFreeSeniorDrawTime"].toInt();
    PlaneLotteryData.drawResearchValue = login.player["drawResearchValue"].toInt();
    // The free junior draws are the day's: the day's refresh brings the new day's count, where it carries one.
    auto& draws = PlaneLotteryData;
    draws.lastFreeJuniorDrawTime =
        login.player["lastFreeJuniorDrawTime"].toInt(login.isRefresh ? draws.lastFreeJuniorDrawTime : 0);
    draws.leftFreeJuniorDrawTimes =
        login.player["leftFreeJuniorDrawTimes"].toInt(login.isRefresh ? draws.leftFreeJuniorDrawTimes : 0);
    if (login.isRefresh) return;
    PlaneLotteryData.seniorDrawBoxGift = login.player["seniorDrawBoxGift"];
    PlaneLotteryData.redPlaneNation = login.player["firstRedPlaneNation"].toInt();
}
const LoginStep step{LoginOrder::planeDraws, mapDraws};

} // namespace
} // namespace sortie
