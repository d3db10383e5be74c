/*
 * Holds the expedition state and fills its store, spot goods and refresh count from the login
 * reply.
 */
#include "app/data/ExpeditionData.h"

#include "app/data/LoginStep.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

ExpeditionState ExpeditionData;

namespace {

const StateEntry entry{"ExpeditionData", ExpeditionData};

void mapExpedition(const LoginReply& login) {
    // The daily refresh stops here, so the values already held stay as they are.
    if (login.isRefresh) return;
    ExpeditionData.expeditionStore = login.player["expeditionStore"];
    ExpeditionData.setExpeditionPoint(login.player["expeditionPoint"]);
    ExpeditionData.expeditionRefreshTimes = login.player["expeditionRefreshTimes"].toInt();
}
const LoginStep step{LoginOrder::expedition, mapExpedition};

} // namespace

void ExpeditionState::setExpeditionPoint(const Value& goodsBySpot) {
    // Cleared first, because a spot that is absent from the new map must not keep its old goods.
    expeditionPoint.clear();
    for (const auto& [spot, goods] : goodsBySpot.entries()) expeditionPoint[spot.toInt()] = Goods::from(goods);
}

} // namespace sortie
