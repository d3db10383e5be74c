/*
 * Tallies from a battle report what each unit dealt and healed. Both unit lists are entered first
 * under camp and unicode, then the rounds add to those entries, and at the end the entries are
 * split by camp while the highest amount is found. calcPlaneMvp repeats the whole tally and picks
 * the unit that reaches that amount.
 */
#include "app/battle/BattleStatistics.h"

#include "app/battle/BaseActor.h"
#include "app/battle/BattleManager.h"

#include <algorithm>

namespace sortie {

BattleStatistics BattleStatistics::refreshData(const battle::Report& report) {
    using consts::ACTOR_TYPE;
    std::map<std::pair<Int, Int>, Entry> entries;
    const auto enter = [&](Int camp, const std::map<Int, battle::ReportUnit>& units, ACTOR_TYPE type) {
        for (const auto& [key, unit] : units) {
            const ActorConfig config = ActorConfig::of(unit, type);
            entries[{camp, unit.unicode}] = {
                .config = config.row, .unicode = unit.unicode, .type = unit.type, .planeType = config.planeType};
        }
    };
    enter(Battle::CAMP_PLAYER, report.playerList, ACTOR_TYPE::PVE_PLAYER);
    enter(Battle::CAMP_ENEMY, report.enemyList, BattleManager.enemyType.value_or(ACTOR_TYPE::PVP_ENEMY));

    for (const battle::ReportRound& round : report.roundList) {
        for (const battle::ReportEffect& effect : round.listEffect) {
            const auto actor = entries.find({effect.camp, effect.unicode});
            // An effect whose actor is in neither unit list counts for nobody.
            if (actor == entries.end()) continue;
            // The sign decides the column: an hpchange of -300 adds 300 to harm, one of 50 adds 50
            // to heal.
            for (const battle::ReportDefender& defender : effect.defenders)
                (defender.hpchange < 0 ? actor->second.harm : actor->second.heal) += std::abs(defender.hpchange);
        }
    }

    BattleStatistics statistics;
    // The map is sorted by camp and then unicode, which gives each side its order. Camps count
    // from 1, so camp 2 goes to index 1.
    for (const auto& [key, entry] : entries) {
        statistics.tongjiDatas[key.first - 1].push_back(entry);
        statistics.highestHarm = std::max({statistics.highestHarm, entry.harm, entry.heal});
    }
    return statistics;
}

Row WinController::calcPlaneMvp(const battle::Report& report) {
    const BattleStatistics statistics = BattleStatistics::refreshData(report);
    // If nobody dealt or healed anything, the highest amount is 0 and the first unit matches.
    for (const auto& side : statistics.tongjiDatas)
        for (const BattleStatistics::Entry& unit : side)
            if (std::max(unit.harm, unit.heal) == statistics.highestHarm) return unit.config;
    return {};
}

} // namespace sortie
