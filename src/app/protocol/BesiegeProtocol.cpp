/*
 * Passes the besieging enemies and honor rewards of the replies to `BesiegeController`, and writes
 * the player's rank, tries, score and boss coins itself. The current enemy is set both by
 * `PreFight` and by `FightBegin`, through the same controller call.
 */
#include "app/controller/BesiegeController.h"
#include "app/data/WorldBossData.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

// Shared by the enemy list and the rank list. A reply without a rank keeps the last one known.
void storeMyRank(const Value& content) {
    BesiegeData.myRank = content["myRank"].toInt(BesiegeData.myRank);
}

void GetListCallback(const Value& content) {
    BesiegeController::getBesiegeList(content["besiegeEnemise"]);
    storeMyRank(content);
}

void PreFightCallback(const Value& content) {
    BesiegeController::getCurEnemyData(content["besiegeEnemy"]);
}

void FightBeginCallback(const Value& content) {
    BesiegeController::getCurEnemyData(content["besiegeEnemy"]);
    // These three fall back on the values held, so a fight's reply need only name what changed.
    // The coins belong to the world boss data, which this feature shares, so a change here shows
    // there too.
    BesiegeData.besiegeEnemyTimes = content["besiegeEnemyTimes"].toInt(BesiegeData.besiegeEnemyTimes);
    BesiegeData.honor = content["todayTotalBesiegeEnemyScore"].toInt(BesiegeData.honor);
    WorldBossData.bossCoin = content["bossCoin"].toInt(WorldBossData.bossCoin);
}

void GetRankListCallback(const Value& content) {
    BesiegeData.rankList = readRecords<ScoreEntry>(content["rankList"]);
    storeMyRank(content);
}

void GetRewardCallback(const Value& content) {
    BesiegeController::getHonorRewardList(content["besiegeHonorRewards"]);
}

const MessageModule BesiegeProtocol{
    "Besiege",
    {
        {.method = "GetList", .reply = onSuccess(GetListCallback), .onlyReads = true},
        {.method = "PreFight", .reply = onSuccess(PreFightCallback)},
        {.method = "FightBegin", .reply = onSuccess(FightBeginCallback)},
        {.method = "Share"},
        {.method = "GetRankList", .reply = onSuccess(GetRankListCallback), .onlyReads = true},
        {.method = "GetReward", .reply = onSuccess(GetRewardCallback)},
        {.method = "BuyTimes"},
    }};

} // namespace
} // namespace sortie
