/*
 * Answers the red-dot questions from the shared data objects, the server clock and the other
 * controllers' rules. No result is stored, so a check judges the state at the moment of the call.
 * Control runs from the top down: checkFooterRobHint joins checkRobHint and checkAthleticsHint,
 * these join the checks of the modes, and a mode's check may join finer ones. Some finer checks
 * leave the unlock test to the check above them, which matters when they are called alone. The
 * functions at the end work out floors and durations of the oilfield's idle sweep.
 */
#include "app/controller/RobController.h"

#include "app/controller/ArenaController.h"
#include "app/controller/BagController.h"
#include "app/controller/BesiegeController.h"
#include "app/controller/EquipController.h"
#include "app/controller/MilitaryBaseController.h"
#include "app/controller/MunitionController.h"
#include "app/controller/OilfieldRules.h"
#include "app/controller/ResourcePointController.h"
#include "app/controller/StoreController.h"
#include "app/controller/WarController.h"
#include "app/data/Codes.h"
#include "app/data/CompeteStageData.h"
#include "app/data/ExpeditionData.h"
#include "app/data/OilfieldData.h"
#include "app/data/PlayerData.h"
#include "app/data/ServerCalendar.h"
#include "app/data/SpyActionData.h"
#include "app/data/WorldBossData.h"
#include "app/db/SQL.h"
#include "app/manager/core/RedPoint.h"
#include "app/manager/core/Unlock.h"

#include <algorithm>

namespace sortie::RobController {
namespace {

constexpr Int arenaRankGoodsTab = 2;
constexpr Int firstTowerFloor = 1;

// The tournament asks for the player during its fights, and from the start of betting until the bracket's first minute.
constexpr int tournamentFightHour = 19;
constexpr int bettingHour = 20, firstBettingMinute = 15, lastBettingMinute = 45;

// All three conditions must hold. A row with limitOthers 100 passes for a topPosition of 40 and
// fails for 150. Goods bought once no longer count.
bool canBuyRankGoods(const StoreRow& row) {
    return row.price <= ArenaData.arenaCoin && row.limitOthers >= ArenaData.topPosition &&
           StoreController::getBoughtTimes(row.code) == 0;
}

bool canFightResourceWar(const ResourceWarTab& kind) {
    // The empty test must come before stages.begin() is read below. A missing leftTimes counts as
    // no tries left.
    if (!kind.isOpen || kind.leftTimes.value_or(0) <= 0 || kind.stages.empty()) return false;
    // The first stage alone decides: if its level limit is above the player's level, the whole
    // kind is passed over.
    return kind.stages.begin()->second.row["resLimit"].toInt() <= PlayerData.lv;
}

// Remaining hp equal to the team's full hp marks a find that nobody has damaged yet. Without team
// data the answer is false, and that test has to stay first because the pointer is read after it.
bool isUntouchedOwnFind(const BesiegeEntry& entry) {
    const BesiegeTeam* team = BesiegeController::getEnemyData(entry.group, entry.level);
    return team && entry.isOwn() && entry.restHp == team->teamInfo.hp;
}

/// The floor that the idle sweep has reached after running for so many milliseconds.
Int floorReachedAfter(Int elapsed) {
    return OilfieldRules::sweepReach(OilfieldData.currentFloor, OilfieldData.topFloor, elapsed);
}

// For the main city's icons and the shop hub, which know their checks by name.
const RedPoint::CheckEntry namedChecks[] = {
    {"RobController.checkFooterRobHint", checkFooterRobHint},
    {"RobController.checkRobHint", checkRobHint},
    {"RobController.checkAthleticsHint", checkAthleticsHint},
    {"RobController.checkArenaShopHint", checkArenaShopHint},
    {"RobController.checkOilFieldGuajiFinishHint", checkOilFieldGuajiFinishHint},
};

} // namespace

bool checkFooterRobHint() {
    return checkRobHint() || checkAthleticsHint();
}

bool checkRobHint() {
    return checkOilFieldHint() || checkWorldBossHint() || checkRecourceWarHint() || checkSpyActionHint() ||
           checkBesiegeHint() || MilitaryBaseController::checkHomeMilitaryBaseMainHint();
}

bool checkAthleticsHint() {
    return checkRainerHint() || checkArenaHint() || checkMunitionHint() || checkCompeteStageHint() ||
           ResourcePointController::checkHint();
}

// The shop checks test the same unlock again, because they can also be called without passing
// through here.
bool checkArenaHint() {
    return Unlock::isPVP() && (checkArenaShopHint() || checkArenaWorshipHint());
}

bool checkArenaShopHint() {
    return checkArenaShopRewardHint() || checkArenaShopMedalHint();
}

// With RedPoint_Reward_Tip off, the goods are not looked at. Otherwise one buyable row in the tab
// is enough.
bool checkArenaShopRewardHint() {
    if (!Unlock::isPVP() || !ArenaData.RedPoint_Reward_Tip) return false;
    return std::ranges::any_of(StoreController::getItemFromTempByLocation(STORE_TYPE::JJSD, arenaRankGoodsTab),
                               canBuyRankGoods);
}

bool checkArenaShopMedalHint() {
    return Unlock::isPVP() && ArenaData.RedPoint_Medal_Tip && ArenaController::estimateRankIncome() > 0;
}

bool checkArenaWorshipHint() {
    return Unlock::isWorship() &&
           (PlayerData.IS_WORHIP || ArenaController::getWorshipsLeft() > 0 || PlayerData.WorshipIncome > 0);
}

bool checkRainerHint() {
    return Unlock::isRaider() && !EquipController::getAllPartsList().empty();
}

// Unlike checkRainerHint, this does not ask whether raids are unlocked.
bool checkRainerItemHint(Int equipId) {
    return EquipController::getAllPartsList().contains(equipId);
}

// Holds the unlock test for the three checks it joins. Reset and go cannot both be true: one needs
// the current floor to equal the top floor, the other needs them to differ.
bool checkOilFieldHint() {
    return Unlock::isOilField() &&
           (checkOilFieldResetHint() || checkOilFieldGuajiFinishHint() || checkOilFieldGuajiGoHint());
}

// Current and top floor both 30 with a free reset left gives true. With both still at floor 1 a
// reset would gain nothing, so the answer is false.
bool checkOilFieldResetHint() {
    return OilfieldData.freeResetTimes > 0 && OilfieldData.currentFloor != firstTowerFloor &&
           OilfieldData.currentFloor == OilfieldData.topFloor;
}

// An end time of 0 means that no sweep is set. Without the first test, that 0 would count as a
// time long past and light the dot.
bool checkOilFieldGuajiFinishHint() {
    return OilfieldData.towerGuajiEndedTime != 0 && OilfieldData.towerGuajiEndedTime <= PlayerData.KAV_SERVER_TIME;
}

bool checkOilFieldGuajiGoHint() {
    return OilfieldData.towerGuajiEndedTime == 0 && OilfieldData.currentFloor != OilfieldData.topFloor;
}

bool checkBesiegeHint() {
    if (!Unlock::isBesiege()) return false;
    return checkBesiegeCellHint() || checkBesiegeRewardHint() ||
           (BesiegeData.RedPoint_Time_Tip && BesiegeController::getSpecialTimeState().any());
}

bool checkBesiegeCellHint() {
    // The trigger lights the dot even when the list is empty; the two reasons below need an entry.
    if (BesiegeData.RedPoint_Trigger) return true;
    if (BesiegeData.besiegeList.empty()) return false;
    return BesiegeData.RedPoint_Exist_Tip || isUntouchedOwnFind(BesiegeData.besiegeList.front());
}

// Looks at the first reward alone, so it speaks for the whole list only while the lowest honor
// stands first.
bool checkBesiegeRewardHint() {
    return !BesiegeData.rewardNotGot.empty() && BesiegeData.rewardNotGot.front().honor <= BesiegeData.honor;
}

bool checkCompeteStageHint() {
    if (!Unlock::isCompeteStage()) return false;
    const DateTime now = ServerCalendar::now();
    // Both ends are included: 20:15 and 20:45 count, 20:14 and 20:46 do not.
    const bool isBetting =
        now.hour == bettingHour && firstBettingMinute <= now.minute && now.minute <= lastBettingMinute;
    // The fight hour lights the dot whatever the flag says; the betting window needs
    // RedPoint_Guess_Tip as well.
    return now.hour == tournamentFightHour || (isBetting && CompeteStageData.RedPoint_Guess_Tip);
}

bool checkMunitionHint() {
    if (!Unlock::isMunition()) return false;
    // A claimable reward counts at any hour, while fights left count only during the opening
    // hours.
    return checkMunitionRewardHint() || (MunitionData.munitionFightTimes > 0 &&
                                         ServerCalendar::isBetweenHours(START_TIME::MUNITION, ENDED_TIME::MUNITION));
}

bool checkMunitionRewardHint() {
    return Unlock::isMunition() && MunitionController::formatRewardList().hasClaimable;
}

bool checkWorldBossHint() {
    return ServerCalendar::isBetweenHours(START_TIME::WORLD_BOSS, ENDED_TIME::WORLD_BOSS) &&
           !WorldBossData.boss.isDead() && Unlock::isWorldBoss() && WorldBossData.bossFightTimes > 0;
}

bool checkRecourceWarHint() {
    return Unlock::isResourceWar() && std::ranges::any_of(WarController::formatResourceWarData(), canFightResourceWar);
}

bool checkSpyActionHint() {
    // A curStage above 0 keeps the dot lit after the last challenge is used.
    return Unlock::isSpyAction() && ServerCalendar::isBetweenHours(START_TIME::SPYACTION, ENDED_TIME::SPYACTION) &&
           (SpyActionData.challengeTimes > 0 || SpyActionData.curStage > 0);
}

bool checkExpeditionDice() {
    // The bag is asked by code and type, so the type is first read from the item's row.
    return Unlock::isExpedition() && ExpeditionData.RedPoint_Expedition &&
           BagController::getItemNumInBagData(CNSM_CODE::EXPD_MOVE,
                                              SQL::getItem(CNSM_CODE::EXPD_MOVE)["type"].toInt()) > 0;
}

Int calcTowerGuajiCurFloor() {
    // Time stops counting at the planned end. A sweep from 1000 to 61000, asked at 91000, has run
    // 60000 and not 90000. With no sweep set the end is 0, so the result has a meaning only while
    // one is.
    const Int until = std::min(OilfieldData.towerGuajiEndedTime, PlayerData.KAV_SERVER_TIME);
    return floorReachedAfter(until - OilfieldData.towerGuajiStartTime);
}

// Uses the planned end instead of the clock, so the answer holds during the whole sweep.
Int calcTowerGuajiTopFloor() {
    return floorReachedAfter(OilfieldData.towerGuajiEndedTime - OilfieldData.towerGuajiStartTime);
}

// Counts in seconds, whereas the two functions above work in milliseconds. Floors without a row
// add nothing, and a first floor above the last gives 0.
Int calcTowerGuajiTime(Int firstFloor, Int lastFloor) {
    Int seconds = 0;
    for (const Row floor : SQL::getOilField())
        if (firstFloor <= floor.id() && floor.id() <= lastFloor) seconds += floor["gjTime"].toInt();
    return seconds;
}

int returnCurrentTime() {
    return ServerCalendar::now().hour;
}

} // namespace sortie::RobController
