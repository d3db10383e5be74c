/*
 * Works out floor pages, sweep progress and reset allowances for the oilfield from the
 * configuration tables and the player's state. The reset functions combine the VIP row with the
 * counters in `OilfieldData`, so their answers change as soon as either does. `storeRank` is the
 * one function here that writes state.
 */
#include "app/controller/OilfieldRules.h"

#include "app/data/OilfieldData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

namespace sortie::OilfieldRules {
namespace {

constexpr Int FREE_RESETS_PER_DAY = 1;

Int resetsForSale() {
    return SQL::getVip(PlayerData.vipLv)["buyTowerResetTimes"].toInt();
}

// With 52 floors, floor 7 gives 7 - 6 % 5 = 6, while floors 48 to 52 give 48. The last page may
// thus overlap the one before it, but is always full.
Int firstFloorOfPage(Int floor) {
    const Int floorCount = SQL::getOilField().count();
    if (floor <= FLOORS_PER_PAGE) return 1;
    if (floor > floorCount - FLOORS_PER_PAGE) return floorCount - FLOORS_PER_PAGE + 1;
    return floor - (floor - 1) % FLOORS_PER_PAGE;
}

} // namespace

Rows getCurTollgateList(Int floor) {
    const Int first = firstFloorOfPage(floor);
    Rows page;
    for (Int id = first; id < first + FLOORS_PER_PAGE; ++id) page.push_back(SQL::getOilField(id));
    return page;
}

Int getMapIndex(Int floor) {
    // Two pages make a period of ten floors: floor 7 leaves 7 and gives 2, floor 10 leaves 0 and
    // also gives 2, floor 11 leaves 1 and gives 1.
    const Int place = floor % (2 * FLOORS_PER_PAGE);
    return place == 0 || place > FLOORS_PER_PAGE ? 2 : 1;
}

Int sweepReach(Int fromFloor, Int topFloor, Int elapsedMs) {
    for (const Row floor : SQL::getOilField()) {
        if (floor.id() < fromFloor || floor.id() >= topFloor) continue;
        // Each floor's time is taken off in turn, so the rows have to come in rising order. If
        // floors 3 and 4 take 60 seconds each, 90000 ms from floor 3 leaves 30000, then -30000,
        // and the answer is 4. A remainder of exactly 0 counts the floor as passed.
        elapsedMs -= floor["gjTime"].toInt() * Time::msPerSecond;
        if (elapsedMs < 0) return floor.id();
    }
    return topFloor;
}

Int getResetsPerDay() {
    return resetsForSale() + FREE_RESETS_PER_DAY;
}

Int getResetsLeft() {
    return resetsForSale() - OilfieldData.buyTowerResetTimes + OilfieldData.freeResetTimes;
}

std::optional<Int> getResetPrice() {
    const auto prices = Strings::splitInts(SQL::getVip(PlayerData.vipLv)["oilFieldReset"].toText(), "|");
    const Int bought = OilfieldData.buyTowerResetTimes;
    // The number already bought is the index of the next price: with "10|20|30" and one bought, it
    // is 20. Both the VIP allowance and the length of the list limit it.
    if (bought < 0 || bought >= resetsForSale() || bought >= std::ssize(prices)) return std::nullopt;
    return prices[bought];
}

void storeRank(const Value& reply) {
    OilfieldData.myRank = reply["myRank"].toInt();
    OilfieldData.rankList = reply["rankList"].isList() ? reply["rankList"] : Value::list();
}

} // namespace sortie::OilfieldRules
