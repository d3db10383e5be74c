/*
 * Answers questions about the owned tactics in BagData and keeps the tactic shop's countdown in
 * TacticData. A tactic's place is its battle slot, or 0 while it is not set, and the hint checks
 * scan the whole bag for these places and for affordable upgrades. The countdown is worked out
 * from the server clock by resetRecoveryTime and then lowered by tickRecoveryTime once a second.
 */
#include "app/controller/TacticsController.h"

#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Unlock.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace sortie::TacticsController {
namespace {

bool anyHasPlace(Int place) {
    return std::ranges::any_of(BagData.tactics, [&](const auto& entry) { return entry.second.place == place; });
}

} // namespace

bool checkTacticsHint() {
    return checkEmptyPlace() || checkCanUpgrade();
}

bool checkEmptyPlace() {
    for (Int slot = 1; slot <= TacticState::BATTLE_SLOTS; ++slot) {
        // The first open and empty slot settles the answer, because whether a tactic is idle does
        // not depend on the slot.
        if (!anyHasPlace(slot) && Unlock::isTacticOpen(slot)) return anyHasPlace(0);
    }
    return false;
}

bool checkCanUpgrade() {
    return isHavaCanUpgrade();
}

bool isCanUpgrade(Int code) {
    const auto found = BagData.tactics.find(code);
    if (found == BagData.tactics.end()) return false;
    const Tactic& tactic = found->second;
    const Int cost = getUpgradeNeedAmount(tactic.grade, tactic.lv);
    // The top level has to be ruled out by its marker, since a cost of 0 would pass the comparison
    // with any number of copies.
    return cost != TacticState::TACTIC_UPGRADE_COST_MAX && cost <= tactic.num;
}

bool isHavaCanUpgrade() {
    return std::ranges::any_of(BagData.tactics, [](const auto& entry) { return isCanUpgrade(entry.first); });
}

Int getUpgradeNeedAmount(Int grade, Int level) {
    return SQL::getPlayerSkillUpgrade(grade, level)["costNum"].toInt();
}

Int getReturnAmount(Int grade, Int level) {
    Int spent = 0;
    // Adds the costs of the levels already passed: level 4 sums those of 1, 2 and 3, and level 1
    // gives 0. A missing table row ends the sum early.
    for (Int passed = 1; passed < level && SQL::getPlayerSkillUpgrade(grade, passed); ++passed)
        spent += getUpgradeNeedAmount(grade, passed);
    return spent;
}

bool isSet(Int code) {
    const auto found = BagData.tactics.find(code);
    return found != BagData.tactics.end() && found->second.place > 0;
}

// Looks back one code for each grade above blue, so a tactic two grades up checks code - 1 and
// code - 2, and a blue one checks none.
bool checkCanReplace(Int code, Int grade) {
    if (isSet(code)) return false;
    // The codes of one tactic's grades are consecutive, and the lowest grade is blue.
    for (Int below = 1; below <= std::min(grade, ITEM_QUALITY::RED) - ITEM_QUALITY::BLUE; ++below) {
        if (isSet(code - below)) return true;
    }
    return false;
}

// Highest first by grade, then by level, then by code.
void sort(std::vector<Tactic>& tactics) {
    std::ranges::stable_sort(tactics, std::greater(),
                             [](const Tactic& tactic) { return std::tuple(tactic.grade, tactic.lv, tactic.code); });
}

void resetRecoveryTime() {
    // The reset time and the server clock are in milliseconds, the interval and the countdown in
    // seconds. A reset due in 2500 ms gives 2, and one already past gives 0.
    const Int due = TacticData.resetTime + TacticState::REFRESH_RECOVERY_INTERVAL * Time::msPerSecond;
    TacticData.recoveryTime = std::max<Int>(0, (due - PlayerData.KAV_SERVER_TIME) / Time::msPerSecond);
}

void openTactics(std::function<void()> beforeOpen) {
    // Owns beforeOpen, because it may run only when the server's reply comes, after this function
    // has returned.
    const auto open = [beforeOpen = std::move(beforeOpen)] {
        if (beforeOpen) beforeOpen();
        Dialogs::showDialog("TacticMain");
    };
    const auto isUnassembled = [](const auto& owned) { return owned.second.lv == 0 && owned.second.num > 0; };
    if (std::ranges::none_of(BagData.tactics, isUnassembled)) return open();
    Requests::send("Bag_TacticComponent", {{"uid", PlayerData.uid}}, open);
}

Int tickRecoveryTime() {
    // A second is counted off, unless the server clock has jumped past it (a reply after a break in the background):
    // then the reset is as near as the clock says.
    const Int counted = std::max<Int>(TacticData.recoveryTime - 1, 0);
    // This overwrites recoveryTime, so the counted value has to be taken before it. From 100, a
    // clock that says 100 gives 99 and one that says 40 gives 40. The result never rises, so a new
    // countdown must be started with resetRecoveryTime itself.
    resetRecoveryTime();
    TacticData.recoveryTime = std::min(counted, TacticData.recoveryTime);
    return TacticData.recoveryTime;
}

} // namespace sortie::TacticsController
