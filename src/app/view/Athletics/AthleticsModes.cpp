/*
 * Builds the cards of the hub's two tabs from the current player, event and clock data. Each call
 * to getModes makes a new list with its status texts and unlock levels already worked out, so a
 * caller must ask again to see changed counts. Handlers and hint checks are stored as functions
 * and run later, when a card is tapped or drawn. A separate text sums up what depends on the time,
 * so that the hub can tell when to redraw.
 */
#include "app/view/Athletics/AthleticsModes.h"

#include "app/controller/BattlefieldController.h"
#include "app/controller/MilitaryBaseController.h"
#include "app/controller/ResourcePointController.h"
#include "app/controller/RobController.h"
#include "app/controller/SortController.h"
#include "app/data/ActivityData.h"
#include "app/data/BesiegeData.h"
#include "app/data/Codes.h"
#include "app/data/MunitionData.h"
#include "app/data/OilfieldData.h"
#include "app/data/PlayerData.h"
#include "app/data/ServerCalendar.h"
#include "app/data/SpyActionData.h"
#include "app/data/WorldBossData.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/manager/core/Unlock.h"
#include "app/view/Athletics/Athletics.h"

namespace sortie::Athletics {
namespace {

using namespace RobController;

// The hub hides the status label when the text is empty, so a mode with no fights left shows no
// count.
std::string fightsText(Int fights) {
    return fights == 0 ? std::string() : L(9005, {fights});
}

// Free tries come first: 3 free gives text 110185 with 3, whatever the resets. With none free, 2
// resets give 110188 with 2, and no resets give 110189.
std::string triesText(Int free, Int resets) {
    if (free != 0) return L(110185, {free});
    return L(resets != 0 ? 110188 : 110189, {resets});
}

std::string towerText() {
    // The allowance depends on the VIP level: 3 allowed and 1 already bought leaves 2.
    const Int allowed = SQL::getVip(PlayerData.vipLv)["buyTowerResetTimes"].toInt();
    return triesText(OilfieldData.freeResetTimes, allowed - OilfieldData.buyTowerResetTimes);
}

std::string tournamentText() {
    constexpr int dayStarts = 6, fightsHour = 19, finalsHour = 20, bettingFrom = 16, finalsFrom = 45;
    // The time is read once, so all the tests below judge the same moment even at the turn of an
    // hour.
    const DateTime now = ServerCalendar::now();
    if (now.hour < dayStarts) return L(16006);
    if (now.hour < fightsHour) return L(16013, {fmt::format("{}:00", fightsHour)});
    if (now.hour == fightsHour) return L(16014);
    if (now.hour > finalsHour) return L(16015);
    // Only the hour from 20:00 gets this far, so the minutes alone decide: 20:15 gives 111225,
    // 20:16 to 20:44 give 111224, and from 20:45 it is 111226.
    return L(now.minute < bettingFrom ? 111225 : now.minute < finalsFrom ? 111224 : 111226);
}

// Being in the map is enough; the value stored there is not looked at.
bool isDoubled(TYPE_DOUBLE_GAIN gain) {
    return ActivityData.doubleGainMap.contains(gain);
}

// The values are given by position, so the empty braces in the first entry hold the place of the
// hours before the double-gain flag. btnRaider needs a lambda because its default argument is lost
// when it is passed as a function.
std::vector<Mode> versusModes() {
    const std::string energy = L(9015, {PlayerData.energy});
    return {
        {"PVP",
         "Btn_arena",
         8006,
         7952,
         "Hegemony/2.png",
         Unlock::getPVPLv(),
         btnPVP,
         checkArenaHint,
         energy,
         {},
         isDoubled(TYPE_DOUBLE_GAIN::ARENA)},
        {"Raider", "Btn_duobao", 9004, 7951, "Hegemony/1.png", Unlock::getRaiderLv(), [] { btnRaider(); },
         checkRainerHint, energy},
        {"CompeteStage", "Btn_competeStage", 16012, 7958, "Hegemony/8.png", Unlock::getCompeteStageGuess(),
         btnCompeteStage, checkCompeteStageHint, tournamentText()},
        {"Munition", "Btn_munition", 110320, 110321, "Hegemony/5_3.png", Unlock::getMunitionLv(), btnMunition,
         checkMunitionHint, fightsText(MunitionData.munitionFightTimes),
         Mode::Hours{START_TIME::MUNITION, ENDED_TIME::MUNITION}},
        {"ResourcePoint", "Btn_resourcePoint", 111169, 7955, "Hegemony/10.png", Unlock::getResourcePoint(),
         btnResourcePoint, ResourcePointController::checkHint},
    };
}

// The hours come from the same constants that the handlers check, so a card shows the hours that
// its tap obeys.
std::vector<Mode> challengeModes() {
    return {
        {"oilfieldNew",
         "Btn_oilfield",
         10003,
         7953,
         "Hegemony/3.png",
         Unlock::getOilFieldLv(),
         btnOilField,
         checkOilFieldHint,
         towerText(),
         {},
         isDoubled(TYPE_DOUBLE_GAIN::OILFIELD)},
        {"ResourceWar", "Btn_resourceWar", 12002, 7955, "Hegemony/5.png", Unlock::getResourceWarLv(), btnResourceWar,
         checkRecourceWarHint},
        {"WorldBoss", "Btn_worldBoss", 15016, 7956, "Hegemony/6.png", Unlock::getWorldBossLv(), btnWorldBoss,
         checkWorldBossHint, fightsText(WorldBossData.bossFightTimes),
         Mode::Hours{START_TIME::WORLD_BOSS, ENDED_TIME::WORLD_BOSS}},
        {"MilitaryBaseMain", "Btn_militaryBase", 50014, 110042, "Hegemony/7.png", Unlock::getMilitaryBaseLv(),
         btnMilitaryBaseMain, MilitaryBaseController::checkHomeMilitaryBaseMainHint},
        {"SpyAction", "Btn_spyAction", 110153, 110173, "Hegemony/5_1.png", Unlock::getSpyActionLv(), btnSpyAction,
         checkSpyActionHint, triesText(SpyActionData.challengeTimes, SpyActionData.resetTimes),
         Mode::Hours{START_TIME::SPYACTION, ENDED_TIME::SPYACTION}},
        {"Besiege", "Btn_besiege", 110219, 7956, "Hegemony/5_2.png", Unlock::getBesiegeLv(), btnBesiege,
         checkBesiegeHint, fightsText(BesiegeData.besiegeEnemyTimes)},
        {"Expedition", "Btn_expedition", 110338, 7959, "Hegemony/9.png", Unlock::getExpedition(), btnExpedition,
         checkExpeditionDice},
        {"Battlefield", "Btn_battlefield", 8007, 7960, "Hegemony/11.png", Unlock::getBattlefieldLv(), btnBattlefield,
         BattlefieldController::checkHint},
    };
}

} // namespace

// Only a change in this text matters, not its wording: from 20:15 to 20:16 the hour stays the same
// but the tournament's part differs. Anything new on a card that turns with the clock needs a part
// here too.
std::string phaseOfDay() {
    // The tournament's dot turns at minutes of its own, from the betting's first to past its last; the tower's lights
    // at whatever moment its idle sweep ends.
    return fmt::format("{} {} {} {}", ServerCalendar::now().hour, tournamentText(), checkCompeteStageHint(),
                       checkOilFieldGuajiFinishHint());
}

// Locked modes are returned as well; the hub shades them.
std::vector<Mode> getModes(Tab tab) {
    std::vector<Mode> modes = tab == Tab::pvp ? versusModes() : challengeModes();
    // The sort reads its fields from a Value, so each mode is offered as one that holds only its
    // unlock level. Sorting on another field would need that field added here.
    Sort::by(modes, SortController::athleticsSortTable, [](const Mode& mode) {
        return Value{{"unlockLv", mode.unlockLv}};
    });
    return modes;
}

} // namespace sortie::Athletics
