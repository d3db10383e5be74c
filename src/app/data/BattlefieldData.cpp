/*
 * Defines the shared battlefield state and turns server records into enemy teams, their planes,
 * ranking rows and shop slots. The `from` readers return new values and leave the state alone;
 * here only the login step writes to it. The objects that register the state and its coins refer
 * to it directly.
 */
#include "app/data/BattlefieldData.h"

#include "app/data/Currencies.h"
#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

BattlefieldState BattlefieldData;

namespace {

void mapCoins(const LoginReply& login) {
    // A refresh login keeps the coins already held; any other login replaces them with the player
    // record's count.
    if (!login.isRefresh) BattlefieldData.battlefieldCoin = login.player["battlefieldCoin"].toInt();
}

const StateEntry entry{"BattlefieldData", BattlefieldData};
const LoginStep step{LoginOrder::modeCoins, mapCoins};
const CurrencyHolder coins{"battlefieldCoin", BattlefieldData.battlefieldCoin};

} // namespace

BattlefieldPlane BattlefieldPlane::from(const Value& record) {
    return {Plane::from(record), record["hpall"].toInt()};
}

BattlefieldEnemy BattlefieldEnemy::from(const Value& record) {
    // The base part comes from the same record; the other members start at their defaults.
    BattlefieldEnemy enemy{PlayerBrief::from(record)};
    enemy.point = record["point"].toInt();
    enemy.state = record["state"].toInt();
    enemy.sid = record["sid"].toInt();
    enemy.coinRatio = record["coinRatio"].toDouble();
    enemy.planes = readRecords<BattlefieldPlane>(record["planes"]);
    return enemy;
}

BattlefieldRankRow BattlefieldRankRow::from(const Value& row) {
    return {PlayerBrief::from(row), row["milRank"].toInt(), row["record"].toInt()};
}

BattlefieldShopItem BattlefieldShopItem::from(const Value& record) {
    return {record["code"].toInt(), record["type"].toInt(), isFlagSet(record["isBought"])};
}

} // namespace sortie
