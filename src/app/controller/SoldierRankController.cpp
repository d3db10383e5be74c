/*
 * Keeps the medal chain's progress in `SoldierRankData` up to date from replies, and derives
 * attribute sums and activation hints from it. The gold hint builds on the star hint, so both
 * agree on which medal is next.
 */
#include "app/controller/SoldierRankController.h"

#include "app/data/PlayerData.h"
#include "app/data/SoldierRankData.h"
#include "app/db/SQL.h"

namespace sortie::SoldierRankController {

// The old value is the fallback for each field, so a partial reply leaves the others as they were.
void ActivateCallback(const Value& result) {
    SoldierRankState& medals = SoldierRankData;
    medals.militaryUpgradeTimes = result["militaryUpgradeTimes"].toInt(medals.militaryUpgradeTimes);
    medals.military = result["military"].orElse(medals.military);
    medals.whiteStars = result["whiteStars"].toInt(medals.whiteStars);
    medals.goldenStars = result["goldenStars"].toInt(medals.goldenStars);
}

Int getStarBalance(Row medal) {
    return medal["starType"] == WHITE_STARS ? SoldierRankData.whiteStars : SoldierRankData.goldenStars;
}

std::map<Int, AttrTotal> getAttrTotals() {
    std::map<Int, AttrTotal> totals;
    for (const auto& [id, state] : SoldierRankData.military.entries()) {
        const Row medal = SQL::getMilitary(id);
        if (!medal || state.toInt() != 1) continue;
        AttrTotal& total = totals[medal["type"].toInt()];
        total.value += medal["attrValue"].toInt();
        // Each medal overwrites the flag, so medals of one type have to agree on `isExtremely`.
        total.isPercent = medal["isExtremely"] == 1;
    }
    return totals;
}

bool checkCityExploitHint() {
    const Row next = SoldierRankData.getStarNum();
    return next.id() > SoldierRankData.militaryUpgradeTimes && checkSoldierRankEntryHint() &&
           PlayerData.gold >= next["gold"].toInt();
}

bool checkSoldierRankEntryHint() {
    // Once every medal is earned the last one stands for the next, and there is nothing left to activate.
    const Row medal = SoldierRankData.getStarNum();
    // Ids are compared with the number of activations: after 4, medal 5 passes, but once 5 are
    // done a last medal 5 no longer does.
    return medal && medal.id() > SoldierRankData.militaryUpgradeTimes &&
           getStarBalance(medal) >= medal["starNum"].toInt();
}

void storeStage(const Value& reply) {
    SoldierRankData.militaryStage = reply["militaryStage"].toInt(SoldierRankData.militaryStage);
}

} // namespace sortie::SoldierRankController
