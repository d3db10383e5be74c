/*
 * Stores new totals in PlayerData and derives from that record the recovery countdowns, the level
 * caps and the answers for the red dots. Currency amounts pass through clampAmount, and a notice
 * goes out after the store so that a listener reads the new value. The level has to be set before
 * the caps and the caps before the countdowns, since each step reads what the one before it left
 * in PlayerData.
 */
#include "app/controller/PlayerController.h"

#include "app/controller/SoldierRankController.h"
#include "app/data/Codes.h"
#include "app/data/Currencies.h"
#include "app/data/PlayerData.h"
#include "app/data/RechargeData.h"
#include "app/data/SoldierRankData.h"
#include "app/data/StoreData.h"
#include "app/db/SQL.h"
#include "app/lib/extend/Scheduler.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"
#include "app/manager/util/SpecialEffects.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sortie::PlayerController {
namespace {

constexpr double VIP_POPUP_DELAY = 1.5;
/// From this VIP level on, only every tenth of the way to the next level is announced.
constexpr Int VIP_QUIET_LEVEL = 7;

/// Popups that are still waiting must not open on the login screen.
Owner session;
const StateEntry entry{"PlayerController", StateScope::player, [] { session.renewLife(); }};

void openAfterDelay(const char* screen, const Value& param = {}) {
    Scheduler::performWithDelayGlobal([screen, param] { Dialogs::showDialog(screen, {.param = param}); },
                                      VIP_POPUP_DELAY, &session);
}

void storeAndAnnounce(Int& holder, Int amount) {
    holder = clampAmount(amount);
    Global::UIPushNotice(Notice::UPDATE_HOMECITY_INFO);
}

// Works in whole periods counted from the last step. With amount 7, cap 10, a period of 300 s and
// 100 s gone since the step, the next point is 200 s away and the cap 300 * 2 + 200 = 800 s.
Recovery recovery(Int amount, Int cap, Int period, Int lastStep) {
    const Int deficit = clampAmount(cap) - clampAmount(amount);
    if (deficit <= 0) return {};
    const Int periodMs = period * Time::msPerSecond;
    // floorMod keeps this within one period even when the last step lies several periods back or
    // slightly ahead of the server time, so the seconds left stay between 1 and the period.
    const Int intoPeriodMs = floorMod(PlayerData.KAV_SERVER_TIME - Time::clampMoment(lastStep), periodMs);
    const Int left = period - intoPeriodMs / Time::msPerSecond;
    return {left, period * (deficit - 1) + left};
}

/// The score at the next whole tenth of the way from a VIP level to the one above it.
double nextVipMilestone(Int vipLv, Int score) {
    const double start = SQL::getVip(vipLv)["score"].toDouble();
    const double span = SQL::getVip(vipLv + 1)["score"].toDouble() - start;
    // The + 1 picks the tenth above the score, also when the score stands exactly on one. With a
    // start of 1000 and a span of 500, a score of 1120 gives floor(3.4) = 3 tenths, so 1150; a
    // score of 1100 gives 1150 too.
    return start + span * std::floor(10 * (static_cast<double>(score) - start) / span + 1) / 10;
}

} // namespace

void updateAttrs(const Value& attributes) {
    for (const auto& [key, value] : attributes.entries()) {
        const std::vector<std::string> pieces = Strings::split(key.toText(), ".");
        // The currency is named by the piece after the first dot. A key without a dot, or with an
        // unknown name, is logged and skipped while the remaining entries still apply.
        Int* holder = pieces.size() > 1 && Currencies::isAttribute(pieces[1]) ? Currencies::find(pieces[1]) : nullptr;
        if (holder)
            *holder = clampAmount(value.toInt(*holder));
        else
            Log::info("no holder for the attribute {}", key.toText());
    }
    // One notice serves the whole map, after its last entry is stored.
    Global::UIPushNotice(Notice::UPDATE_HOMECITY_INFO);
}

void updateDiamond(Int amount) {
    storeAndAnnounce(PlayerData.diamond, amount);
}
void updateGold(Int amount) {
    storeAndAnnounce(PlayerData.gold, amount);
}
void updateOil(Int amount) {
    storeAndAnnounce(PlayerData.oil, amount);
}
void updateEnergy(Int amount) {
    storeAndAnnounce(PlayerData.energy, amount);
}
// Sends no notice, unlike the four currencies above.
void updateExploit(Int amount) {
    PlayerData.exploit = clampAmount(amount);
}

void updateArenaCoin(Int amount) {
    if (Int* holder = Currencies::find("arenaCoin")) *holder = clampAmount(amount);
}

// Without an amount the present value is kept, so a reply that leaves the field out does not reset
// it to zero. The two methods below do the same.
void updateTechPoint(std::optional<Int> amount) {
    PlayerData.techPoint = clampAmount(amount.value_or(PlayerData.techPoint));
}
void updateScienceNum(std::optional<Int> amount) {
    PlayerData.scienceNum = clampAmount(amount.value_or(PlayerData.scienceNum));
}
void updateBookDrawNum(std::optional<Int> amount) {
    PlayerData.booKDrawNum = clampAmount(amount.value_or(PlayerData.booKDrawNum));
}

bool isAttributeByType(Int type) {
    return type == TOOL_TYPE::ATTR;
}

void updateAttibuteByCode(Int price, Int code) {
    constexpr Int SHOP_CURRENCIES[] = {ATTR_CODE::DIAMOND, ATTR_CODE::GOLD,        ATTR_CODE::BOSSCOIN,
                                       ATTR_CODE::EXPLOIT, ATTR_CODE::SKILL_POINT, ATTR_CODE::BATTLEFIELD_COIN};
    // Any other code leaves the record untouched and sends no notice.
    if (std::ranges::find(SHOP_CURRENCIES, code) == std::end(SHOP_CURRENCIES)) return;
    // The price is a difference, not a new total: a price of 30 on a holding of 100 stores 70.
    if (Int* holder = Currencies::find(Currencies::fieldOf(code))) storeAndAnnounce(*holder, *holder - price);
}

void updatePlayerLv(Int level) {
    // The comparison needs the old level, so it comes before the store. The flag stays up until
    // takeLevelUp clears it.
    if (level != PlayerData.lv) PlayerData.IS_UPGRADE = true;
    PlayerData.lv = clampAmount(level);
    // Reads the level from PlayerData, so it must follow the store; before the notice, so that
    // listeners find the caps of the new level.
    applyCaps();
    Global::UIPushNotice(Notice::UPDATE_PLAYER_LV);
}

void updatePlayerExp(Int exp) {
    PlayerData.exp = clampAmount(exp);
    Global::UIPushNotice(Notice::EXP_BAR_REFRESH);
}

void updatePlayerVipLv(Int vipLv, Int oldScore) {
    // A rise in level is announced alone; the popup about progress is left out for it.
    if (vipLv > PlayerData.vipLv) {
        PlayerData.vipLv = vipLv;
        Global::UIPushNotice(Notice::VIP_LV_UP);
        Global::UIPushNotice(Notice::ACT_VIPWELFARE_UPDATEVIP_SUCCESS);
        openAfterDelay("VipLvUp");
        return;
    }
    // At the top level there is no row above from which nextVipMilestone could take its span.
    if (PlayerData.vipLv >= SQL::getVip().maxId()) return;
    // The milestone is reckoned from the old score and compared with the new one, so it tells
    // whether a tenth was crossed. If it is 1150, a new score of 1149 stays quiet and 1150 opens
    // the popup. Below the quiet level every call that gets here opens it.
    if (vipLv < VIP_QUIET_LEVEL || nextVipMilestone(vipLv, oldScore) <= static_cast<double>(PlayerData.vipScore)) {
        openAfterDelay("VipScoreUp", oldScore);
    }
}

void updateForce(Int reported) {
    const Int force = clampAmount(reported);
    if (force == PlayerData.force) return;
    // The signed change has to be taken before the old power is overwritten: 900 to 1000 gives
    // 100, and the way back gives -100. While the change is held it is only recorded here.
    PlayerData.cForce = force - PlayerData.force;
    PlayerData.force = force;
    if (!PlayerData.delayForceChange) SpecialEffects::showUpdateForce(PlayerData.cForce);
}

void holdForceChange() {
    PlayerData.delayForceChange = true;
}

// Clears the hold and shows nothing itself; the recorded change stays in cForce for the caller.
bool releaseForceChange() {
    return std::exchange(PlayerData.delayForceChange, false);
}

Caps updatePlayerMaxOilSpy(Int level) {
    // A level outside the table is drawn to its nearest end, so level 0 gets the caps of level 1.
    const Row row = SQL::getLevel(std::clamp<Int>(level, 1, PlayerState::PLAYER_MAX_LV));
    return {row["maxOil"].toInt(), row["maxSpy"].toInt()};
}

void applyCaps() {
    const Caps caps = updatePlayerMaxOilSpy(PlayerData.lv);
    PlayerData.maxOil = caps.maxOil;
    PlayerData.maxSpy = caps.maxSpy;
}

// Measures against the stored maxOil, so applyCaps has to run first after a change of level.
Recovery updateOilRecoveryTime(Int lastRecordOilTime) {
    const Recovery times =
        recovery(PlayerData.oil, PlayerData.maxOil, PlayerState::OIL_RECOVERY_TIME, lastRecordOilTime);
    PlayerData.oilRecoverTime = times.toNextPoint;
    PlayerData.oilFullTime = times.toFull;
    return times;
}

// The cap of energy is maxSpy, and its time to full is kept in cardFullTime.
Recovery updateEnergyRecoveryTime(Int lastRecordEnergyTime) {
    const Recovery times =
        recovery(PlayerData.energy, PlayerData.maxSpy, PlayerState::ENERGY_RECOVERY_TIME, lastRecordEnergyTime);
    PlayerData.energyRecoverTime = times.toNextPoint;
    PlayerData.cardFullTime = times.toFull;
    return times;
}

bool checkPlayerHonorUpHint() {
    const Row rank = SQL::getMilrank(PlayerData.milRank);
    const Int gold = rank["gold"].toInt();
    // A rank whose row asks for no gold counts as one that cannot be raised, whatever the other
    // conditions say.
    if (gold == 0) return false;
    return PlayerData.exploit >= rank["honourNum"].toInt() && PlayerData.gold >= gold &&
           SoldierRankData.militaryUpgradeTimes >= rank["military"].toInt();
}

bool checkSoldierRankAndHonorHint() {
    return SoldierRankController::checkCityExploitHint() || checkPlayerHonorUpHint();
}

bool checkHomeMonthCardHint() {
    return (RechargeData.monthCardBuyTime != 0 && RechargeData.monthCardTodayGot == 0) ||
           (RechargeData.superMonthCardBuyTime != 0 && RechargeData.superMonthCardTodayGot == 0);
}

bool checkHomeFirstRechargeHint() {
    const auto claimed = static_cast<Int>(PlayerData.firstRechargeRewardList.size());
    // The first reward needs only some payment. Once one is claimed, the dot needs the full
    // first-payment amount and a reward that is still unclaimed.
    if (claimed == 0) return RechargeData.firstPayAmount >= 1;
    return claimed < SQL::getRechargeReward().count() &&
           RechargeData.firstPayAmount >= RechargeState::firstMaxPayAmount;
}

bool checkVipHint() {
    for (const Row goods : SQL::getStore()) {
        const bool isVipGift =
            goods["storeType"] == STORE_TYPE::PTSD && goods["storeSubtype"] == StoreState::ITEM_LOCATION_VIP;
        if (isVipGift && checkVipReward(goods)) return true;
    }
    return false;
}

bool checkVipReward(const Row& gift) {
    const bool isBought = std::ranges::find(StoreData.vipGiftBuy, gift["code"].toInt()) != StoreData.vipGiftBuy.end();
    // limitOthers holds the VIP level that the gift requires. Gifts sold for anything but diamonds
    // never count.
    return !isBought && gift["limitOthers"].toInt() <= PlayerData.vipLv && gift["buyWay"] == BUY_WAY_DIAMOND &&
           gift["price"].toInt() <= PlayerData.diamond;
}

bool takeLevelUp() {
    return std::exchange(PlayerData.IS_UPGRADE, false);
}

void chooseAccountKind(bool isSuper) {
    PlayerData.isSuper = isSuper;
}

void chooseGender(Int sex) {
    PlayerData.gender = sex;
}

void storeRoleName(const std::string& name) {
    PlayerData.name = name;
}

void endTutorial() {
    PlayerData.isGuide = false;
}

} // namespace sortie::PlayerController
