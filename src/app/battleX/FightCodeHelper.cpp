/*
 * Judges a finished report in two ways: whether a stage or tower floor counts as won, and by which
 * measure the two sides differed. The tower rules read their numbers through one parser that
 * yields exactly three, so they index them without checking. A rule that is not met turns the
 * outcome into a loss, and one that is met usually passes on the fight's own result.
 */
#include "app/battleX/FightCodeHelper.h"

#include "app/battleX/Battle.h"
#include "app/db/SQL.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace sortie::battle::FightCodeHelper {

using consts::BATTLE_TYPE;
using consts::TOWER_WIN_TYPE;

namespace {

/// The numbers of a `winParam` such as "2|3,60": the sub-rule first, where there is one. Missing ones are 0.
std::vector<Int> winNumbers(std::string_view winParam) {
    // "2|3,60" becomes 2, 3, 60 and "5" becomes 5, 0, 0; numbers after the third are dropped.
    std::vector<Int> numbers = Strings::splitInts(Strings::replaceAll(winParam, "|", ","));
    numbers.resize(3);
    return numbers;
}

// A side with nothing left and nothing lost does not pass, which also keeps 0 / 0 out of the
// comparison.
bool keepsPercent(double left, double lost, Int percent) {
    return left + lost > 0 && left / (left + lost) * 100 >= percent;
}

// Sub-rule 1 wants the side as a whole to keep `rule[1]` percent. Sub-rule 2 wants at least
// `rule[1]` units that each keep `rule[2]` percent, so "2|3,60" needs three units at 60 percent or
// more. Another sub-rule gives nothing, and the caller then falls back on the fight's result.
std::optional<bool> keptEnoughHp(const std::vector<Int>& rule, const Report& report) {
    double left = 0, lost = 0;
    Int healthy = 0;
    for (const auto& [unicode, entry] : report.playerHarmList) {
        left += entry.leftHp;
        lost += entry.harmHp;
        healthy += keepsPercent(entry.leftHp, entry.harmHp, rule[2]);
    }
    if (rule[0] == 1) return keepsPercent(left, lost, rule[1]);
    if (rule[0] == 2) return healthy >= rule[1];
    return std::nullopt;
}

Int stars(const Row& wave, Int planesLost) {
    return wave["placeStar3"] == planesLost ? 3 : wave["placeStar2"] == planesLost ? 2 : 1;
}

/// How a side stands at the end.
struct Standing {
    Standing(const std::map<Int, ReportUnit>& units, const std::map<Int, ReportHarm>& harmList) {
        double full = 0;
        std::optional<Int> mainPlane;
        for (const auto& [key, unit] : units) {
            full += unit.maxHp;
            // The first unit of this type in key order counts as the main plane. Without one, or
            // without a harm entry for it, `mainPlaneAlive` stays true.
            if (unit.type == Battle::TARGET_TYPE_1 && !mainPlane) mainPlane = unit.unicode;
        }
        for (const auto& [unicode, entry] : harmList) {
            left += entry.leftHp;
            if (unicode == mainPlane) mainPlaneAlive = entry.leftHp != 0;
        }
        percent = fmt::format("{:.2f}", full > 0 ? left / full * 100 : 0);
    }

    bool mainPlaneAlive = true;
    double left = 0;
    std::string percent;
};

} // namespace

Int getOilFieldRound(const Row& floor) {
    return floor["winType"] == TOWER_WIN_TYPE::LIMIT_ROUND ? winNumbers(floor["winParam"].toText())[1]
                                                           : Battle::ROUND_OILFIELD;
}

Int towerResult(Int winType, std::string_view winParam, const Report& report) {
    const std::vector<Int> rule = winNumbers(winParam);
    const auto keptIf = [&](bool met) { return met ? report.result : Battle::FIGHT_RESULT_LOSE; };
    switch (static_cast<TOWER_WIN_TYPE>(winType)) {
    case TOWER_WIN_TYPE::LEFT_HP:
        if (const auto met = keptEnoughHp(rule, report)) return keptIf(*met);
        break;
    case TOWER_WIN_TYPE::LIMIT_ROUND:
        if (rule[0] == 1) return report.result;
        // Lasting long enough wins even a fight that was not won: with "2|20", a `totalRound` of
        // 19 is enough. A shorter fight counts only if it was won outright.
        if (rule[0] == 2) return report.totalRound + 1 >= rule[1] ? Battle::FIGHT_RESULT_WIN : keptIf(report.won());
        break;
    case TOWER_WIN_TYPE::LOST_PLANE:
        // Only units with exactly 0 hit points left count as lost; "2" tolerates two of them.
        return keptIf(std::ranges::count(report.playerHarmList, 0,
                                         [](const auto& entry) { return entry.second.leftHp; }) <= rule[0]);
    }
    return report.result;
}

Value getBattleResult(BATTLE_TYPE mode, Value content, const Report& report) {
    if (content.has("isWin")) return content;
    content.set("isWin", report.result).set("rounds", report.totalRound);
    if (mode == BATTLE_TYPE::INSTANCE || mode == BATTLE_TYPE::DUNGEON) {
        const Row wave = (mode == BATTLE_TYPE::INSTANCE ? SQL::getInstanceWave : SQL::getDungeonWave)(content["code"]);
        if (wave) content.set("star", stars(wave, report.playerDeadNum));
    } else if (mode == BATTLE_TYPE::OILFIELD) {
        const Row floor = SQL::getOilField(content["code"]);
        // Replaces the `isWin` set above, since a floor's condition can overrule the fight's own
        // result.
        content.set("isWin", towerResult(floor["winType"].toInt(), floor["winParam"].toText(), report));
    }
    return content;
}

std::optional<ResultReason> getFightResultReason(const Report& report) {
    using Measure = ResultReason::Measure;
    const Standing player(report.playerList, report.playerHarmList);
    const Standing enemy(report.enemyList, report.enemyHarmList);
    if (player.mainPlaneAlive != enemy.mainPlaneAlive) return ResultReason{Measure::mainPlane, player.mainPlaneAlive};
    // These are the texts with two decimals, so shares that differ only beyond that count as equal
    // and the raw hit points decide.
    if (player.percent != enemy.percent)
        return ResultReason{Measure::percent, player.mainPlaneAlive, player.percent, enemy.percent};
    if (player.left == enemy.left) return std::nullopt;
    return ResultReason{Measure::hitPoints, player.mainPlaneAlive, Strings::number(player.left),
                        Strings::number(enemy.left)};
}

} // namespace sortie::battle::FightCodeHelper
