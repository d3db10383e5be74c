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
    if (login.isRefresh) return;
    PlaneLotteryData.seniorDrawBoxGift = login.player["seniorDrawBoxGift"];
    PlaneLotteryData.lastFreeJuniorDrawTime = login.player["lastFreeJuniorDrawTime"].toInt();
    PlaneLotteryData.leftFreeJuniorDrawTimes = login.player["leftFreeJuniorDrawTimes"].toInt();
    PlaneLotteryData.redPlaneNation = login.player["firstRedPlaneNation"].toInt();
}
const LoginStep step{LoginOrder::planeDraws, mapDraws};

} // namespace
} // namespace sortie
