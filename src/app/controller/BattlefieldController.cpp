/*
 * Stores the battlefield replies in BattlefieldData and answers the map's questions from it: an
 * enemy's health, the way onward and the neighbours of a point. The enemy, ranking and shop lists
 * are replaced whole, but only when a reply carries them, so a partial reply leaves the old list
 * standing. Enemies are looked up by their point on the map.
 */
#include "app/controller/BattlefieldController.h"

#include "app/db/SQL.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie::BattlefieldController {
namespace {

constexpr Int LAST_ROW_START = 10;

bool isInLastRow(Int point) {
    // The row runs from point 10 up to the one before the box; the box itself is not part of it.
    return point >= LAST_ROW_START && point < BOX_POINT;
}

bool isDamaged(const BattlefieldPlane& plane) {
    // A plane with no health left counts as damaged too.
    return plane.hp != plane.hpall;
}

} // namespace

void GetInfoCallback(const Value& result) {
    BattlefieldState& field = BattlefieldData;
    take(field.fightTimes, result["battlefieldFightTimes"]);
    take(field.resetTime, result["battlefieldLastResetTime"]);
    take(field.hasResetTimes, result["battlefieldHasResetTimes"]);
    take(field.chapter, result["battlefieldChapter"]);
    take(field.coinsRecord, result["battlefieldCoinsRecord"]);
    take(field.boxLeftTimes, result["battlefieldBoxLeftTimes"]);
    take(field.myRank, result["myRank"]);
    take(field.myRecord, result["myRecord"]);
    if (const Value& enemies = result["battlefieldEnemies"]) field.enemies = readByNumber<BattlefieldEnemy>(enemies);
    if (const Value& ranking = result["rankList"]) field.rankList = readRecords<BattlefieldRankRow>(ranking);
}

void GetShopInfoCallback(const Value& result) {
    BattlefieldState& field = BattlefieldData;
    if (const Value& shop = result["battlefieldShop"])
        field.battlefieldShopItemList = readByNumber<BattlefieldShopItem>(shop);
    take(field.battlefieldShopFreeRefreshTimes, result["battlefieldShopFreeRefreshTimes"]);
    take(field.battlefieldShopCurrentRefreshTimes, result["battlefieldShopCurrentRefreshTimes"]);
    take(field.battlefieldShopLastRefreshTime, result["battlefieldShopLastRefreshTime"]);
    take(field.battlefieldShopRecoveryFullTime, result["battlefieldShopRecoveryFullTime"]);
    take(field.battlefieldShopRequestTime, result["requestTime"]);
}

void ShopBuyCallback(const Value& result) {
    const Value& item = result["battlefieldShopItem"];
    // Replaces the one slot that was bought from and leaves the rest of the shop alone. Both the
    // position and the item are needed, otherwise nothing changes.
    if (const auto position = result["position"].optInt(); position && item)
        BattlefieldData.battlefieldShopItemList[*position] = BattlefieldShopItem::from(item);
}

Health getFighterlHp(Int point) {
    Health health;
    const auto enemy = BattlefieldData.enemies.find(point);
    // A point without an enemy gives a Health to which nothing was added.
    if (enemy == BattlefieldData.enemies.end()) return health;
    for (const BattlefieldPlane& plane : enemy->second.planes) {
        // Adds up over the planes: 30 of 100 and 50 of 50 give 80 of 150.
        health.left += plane.hp;
        health.full += plane.hpall;
    }
    return health;
}

bool canToNext() {
    // One beaten enemy in the last row is enough, whatever the state of the others.
    for (const auto& [key, enemy] : BattlefieldData.enemies)
        if (isInLastRow(enemy.point) && enemy.state == BattlefieldEnemy::BEATEN) return true;
    return false;
}

bool isChangeEnemy(Int point) {
    // Looks for a fight begun elsewhere: an open enemy at another point with at least one plane
    // below or off its full health. Untouched enemies don't count, and neither does the enemy at
    // the given point.
    for (const auto& [key, enemy] : BattlefieldData.enemies)
        if (key != point && enemy.state == BattlefieldEnemy::OPEN && std::ranges::any_of(enemy.planes, isDamaged))
            return true;
    return false;
}

std::vector<Int> getAdjoin(Int point) {
    std::vector<Int> neighbours = Strings::splitInts(SQL::getBattlefieldPoint(point)["adjoin"].toText());
    // The box is added in code, as a neighbour of every point in the last row. With a last-row
    // point whose adjoin lists 10 and 12, the result is 10, 12 and BOX_POINT.
    if (isInLastRow(point)) neighbours.push_back(BOX_POINT);
    return neighbours;
}

bool checkHint() {
    return canToNext();
}

} // namespace sortie::BattlefieldController
