/*
 * Holds the shared SoldierRankData object, fills it in a login step and finds the medal that comes
 * next.
 */
#include "app/data/SoldierRankData.h"

#include "app/data/LoginStep.h"
#include "app/db/SQL.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

SoldierRankState SoldierRankData;

Row SoldierRankState::getStarNum() const {
    // The id is capped at the table's highest: if that is 30, 12 activated medals give row 13, and
    // 30 give row 30 again.
    const Int last = SQL::getMilitary().maxId();
    return SQL::getMilitary(militaryUpgradeTimes < last ? militaryUpgradeTimes + 1 : last);
}

namespace {

const StateEntry entry{"SoldierRankData", SoldierRankData};

void mapSoldierRank(const LoginReply& login) {
    // A refresh changes nothing here, so counts that have moved since the login stay.
    if (login.isRefresh) return;
    SoldierRankData.militaryUpgradeTimes = login.player["militaryUpgradeTimes"].toInt();
    SoldierRankData.whiteStars = login.player["whiteStars"].toInt();
    SoldierRankData.goldenStars = login.player["goldenStars"].toInt();
    SoldierRankData.military = login.player["military"];
    SoldierRankData.militaryStage = login.player["militaryStage"].toInt();
}
const LoginStep step{LoginOrder::soldierRank, mapSoldierRank};

} // namespace
} // namespace sortie
