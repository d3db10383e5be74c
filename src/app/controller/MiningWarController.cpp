/*
 * Keeps the client's picture of the mining war in step with the server and works out the figures
 * that change with time. Replies are merged into MiningWarData, where what a reply leaves out
 * keeps its value. Points, vitality and stocks are stored as a value and the time it was taken, so
 * the calc functions and getMiningdata bring them up to the server clock whenever they are asked.
 * getMaxResource builds on those stocks to choose what a well shows.
 */
#include "app/controller/MiningWarController.h"

#include "app/controller/ActivityController.h"
#include "app/controller/MiningController.h"
#include "app/data/Codes.h"
#include "app/data/PlaneData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace sortie::MiningWarController {
namespace {

constexpr int OPENING_HOUR = 8;
/// A well is full with this many times the capacity of the mines.
constexpr double OWN_WELL_FACTOR = 3, OTHER_WELL_FACTOR = 2.7;
constexpr Int FULL_ABOVE_PERCENT = 50, EMPTY_UP_TO_PERCENT = 10;

Int intervalMs(std::string_view configKey) {
    // The config gives seconds, fractions allowed: 1.5 becomes 1500.
    return floorToInt(MiningWarData.config(configKey) * Time::msPerSecond);
}

Int intervalsSince(Int lastTime, std::string_view configKey) {
    return floorDiv(PlayerData.KAV_SERVER_TIME - lastTime, intervalMs(configKey));
}

void takeAttackState(const Value& record) {
    take(MiningWarData.AP, record["AP"]);
    take(MiningWarData.lastAPTime, record["lastAPTime"]);
    take(MiningWarData.aVP, record["aVP"]);
    take(MiningWarData.lastATime, record["lastATime"]);
}

/// Null when a refresh, or its time running out, has taken the well away during the fight.
MiningWarTarget* attackedTarget(const Value& result) {
    // The pointer leads into MiningWarData itself, so use it before the default target or the list
    // of wells is replaced.
    if (result["enemyType"].toInt() == MiningWarState::FIGHTER_TYPE_DEFAULT)
        return MiningWarData.defaultTarget ? &*MiningWarData.defaultTarget : nullptr;
    auto& wells = MiningWarData.fighterList;
    const auto well = std::ranges::find(wells, result["miningWarExData"]["uid"].toText(), &MiningWarTarget::uid);
    return well == wells.end() ? nullptr : &*well;
}

/// The sub-mines share their room: what one has produced beyond its own fills those before it.
Stock wholeStock(const Mines& mines, Int kind) {
    const Rows rows = SQL::getMining(kind);
    const auto subMines = mines.byType.find(kind);
    Stock stock;
    if (rows.empty() || subMines == mines.byType.end()) return stock;
    for (const auto& [position, state] : subMines->second) {
        if (!state.isUnlocked) continue;
        // Every sub-mine of the kind is measured by the kind's first row, at its own level; only
        // the capacity and the time for one unit matter here.
        const SubMine mine = SubMine::from(rows.front(), state);
        const double produced = static_cast<double>(PlayerData.KAV_SERVER_TIME - mine.lastChangeTime) / mine.cd;
        // The capacity has to grow before the amount is cut to it. With room for 100 each, 80 and
        // then 150 make 200, as the second fills the first; 150 and then 80 make 180, as the first
        // had nowhere to put its surplus.
        stock.capacity += mine.inventory;
        stock.amount = floorToInt(std::min<double>(stock.amount + produced + mine.tempReward, stock.capacity));
    }
    return stock;
}

} // namespace

void GetInfoCallback(const Value& result) {
    getMiningWarData(result);
}

void getMiningWarData(const Value& result) {
    const Value& record = result["miningWar"];
    MiningWarState& war = MiningWarData;
    takeAttackState(record);
    take(war.dVP, record["dVP"]);
    take(war.lastDTime, record["lastDTime"]);
    take(war.protectTime, record["protectTime"]);
    take(war.protectType, record["protectType"]);
    take(war.lastGetResourceTime, record["lastGetResourceTime"]);
    take(war.refreshTime, record["refreshTime"]);
    take(war.miningWarFightTimes, record["miningWarFightTimes"]);
    take(war.miningWarFightWinTimes, record["miningWarFightWinTimes"]);
    if (const Value& config = record["configData"]) war.configData = config;
    if (const Value& store = record["miningWarExData"]) war.miningWarExData = RobbedStore::from(store);
    if (const Value& buff = record["fightBuff"]) war.fightBuff = FightBuff::from(buff);
    if (const Value& wells = record["fighterList"]) war.fighterList = readRecords<MiningWarTarget>(wells);
    // Asks whether the field is there, unlike the lists around it, and leaves it to
    // setDefaultTarget to judge the value.
    if (record.has("default")) war.setDefaultTarget(record["default"]);
    if (const Value& attacks = record["enemyList"]) war.enemyList = readRecords<MiningWarAttack>(attacks);
    if (const Value& fights = record["revengeList"]) war.revengeList = readRecords<MiningWarFight>(fights);
    if (const Value& rows = record["miningWarRewardList"]) war.miningWarRewardList = CountRewards::readClaimed(rows);
}

void applyFightResult(const Value& result) {
    const Value& after = result["miningWarData"];
    take(MiningWarData.miningWarExData.score, result["mScore"]);
    // Comes before the search for the well, so that the player's own points are updated even if
    // the well has gone.
    takeAttackState(after);
    MiningWarTarget* target = attackedTarget(result);
    if (!target) return;
    target->miningData = Mines::from(result["miningData"]);
    target->miningWarExData = RobbedStore::from(result["miningWarExData"]);
    take(target->dVP, after["dVP"]);
    take(target->lastDTime, after["lastDTime"]);
    take(target->protectTime, after["protectTime"]);
    take(target->defaultTime, after["defaultTime"]);
}

// With one point every 10 minutes, 3 points and 25 minutes gone make 5 points, with the next in 5
// minutes. At a limit of 10, 9 points stop at 10, while 12 stay 12 and gain nothing.
ActionPoints calcAP(Int ap, Int lastTime) {
    const Int regained = intervalsSince(lastTime, "APTime");
    // Points that were bought beyond the limit stay.
    const Int cap = std::max(ap, floorToInt(MiningWarData.config("APLimit")));
    return {std::min(ap + regained, cap),
            lastTime + intervalMs("APTime") * (regained + 1) - PlayerData.KAV_SERVER_TIME};
}

Int calcAVP(Int avp, Int lastTime) {
    // What is spent recovers by one for each full interval: 5 spent and 3 intervals leave 2.
    return std::max<Int>(avp - intervalsSince(lastTime, "AVPTime"), 0);
}

Int calcDVP(Int dvp, Int lastTime) {
    return std::max<Int>(dvp - intervalsSince(lastTime, "DVPTime"), 0);
}

Stock getMiningdata(const Mines& mines, std::string_view uid, Int kind) {
    Stock stock = wholeStock(mines, kind);
    if (uid == PlayerData.uid) return stock;
    // The share that cannot be robbed is taken from the capacity, not from the stock. With
    // capacity 1000 and a percentage of 0.25, 750 are out of reach: a stock of 850 offers 100 and
    // one of 600 nothing. The capacity returned stays whole.
    const double safe = stock.capacity * (1 - MiningWarData.config("enemyMiningPercent"));
    stock.amount = stock.amount > safe ? floorToInt(stock.amount - safe) : 0;
    return stock;
}

double percentOf(double amount, double capacity) {
    return capacity > 0 ? amount / capacity * 100 : 0;
}

Well getMaxResource(std::string_view uid, const Mines& mines, const RobbedStore& store) {
    const double factor = uid == PlayerData.uid ? OWN_WELL_FACTOR : OTHER_WELL_FACTOR;
    Well well{ATTR_CODE::GOLD};
    double bestWorth = 0;
    for (const MineKind& resource : mineKinds) {
        const Stock stock = getMiningdata(mines, uid, resource.kind);
        const double amount = static_cast<double>(stock.amount) + store.amountOf(resource.kind);
        // Kinds compete by worth in gold, so 2 oil (3382) beat 3000 gold. At equal worth the later
        // kind in mineKinds wins, since only a smaller worth is skipped.
        if (amount * resource.worthInGold < bestWorth) continue;
        bestWorth = amount * resource.worthInGold;
        // Rounded up, so that a small amount still shows as 1 percent. An own capacity of 100
        // makes a well of 300, which a stock of 100 and 50 robbed fill to 50 percent. The result
        // may pass 100.
        well = {resource.code, ceilToInt(percentOf(amount, floorToInt(stock.capacity * factor)))};
    }
    return well;
}

// From 51 percent the well looks full, from 11 to 50 half full, and up to 10 empty. An unknown
// resource gives two empty names.
WellPictures getMiningWarCellImg(Int resourceCode, Int percent) {
    const MineKind* resource = std::ranges::find(mineKinds, resourceCode, &MineKind::code);
    if (resource == std::end(mineKinds)) return {};
    if (percent > FULL_ABOVE_PERCENT) return {resource->full, resource->title};
    return {percent <= EMPTY_UP_TO_PERCENT ? resource->empty : resource->half, resource->title};
}

bool isOpenTime() {
    // Open from 8:00 until midnight, by the server's clock in local time.
    return Time::local(PlayerData.KAV_SERVER_TIME).hour >= OPENING_HOUR;
}

void sortMyplanePlace(std::vector<Plane>& planes) {
    std::ranges::stable_sort(planes, {}, &Plane::hangerPlace);
}

void storeRefresh(const Value& reply) {
    MiningWarData.fighterList = readRecords<MiningWarTarget>(reply["fighterList"]);
    // Falls back to the time already known if the reply brings none.
    MiningWarData.refreshTime = reply["refreshTime"].toInt(MiningWarData.refreshTime);
}

void dropDefaultTarget() {
    MiningWarData.defaultTarget.reset();
}

void storeCollected(const Value& reply) {
    MiningWarData.lastGetResourceTime = reply["lastGetResourceTime"].toInt();
    RobbedStore& own = MiningWarData.miningWarExData;
    // The score in the same store is not part of what was collected and stays.
    own.gold = own.spy = own.oil = 0;
}

void storeProtection(const Value& reply) {
    MiningWarData.protectType = reply["protectType"].toInt();
}

// Whatever is neither gold nor oil is written as spy, so pass only one of the three kinds.
void setRobbedAmount(Int kind, Int amount) {
    RobbedStore& own = MiningWarData.miningWarExData;
    (kind == MiningState::GOLD_MINE_TYPE ? own.gold : kind == MiningState::OIL_MINE_TYPE ? own.oil : own.spy) = amount;
}

void sortAttacks() {
    std::vector<MiningWarAttack>& records = MiningWarData.enemyList;
    std::ranges::stable_sort(records, std::greater{}, &MiningWarAttack::fightTime);
    const MiningWarAttack& taken = MiningWarData.enemy;
    const auto isTaken = [&taken](const MiningWarAttack& record) {
        return record.attacker == taken.attacker && record.fightTime == taken.fightTime;
    };
    // A newly fetched list may not show yet who took up the call, so the receiver is copied from
    // the attack kept in enemy. The attacker and the time of the fight together identify it; an
    // empty attacker means that none was taken up.
    if (const auto found = std::ranges::find_if(records, isTaken); found != records.end() && !taken.attacker.empty())
        found->receiver = taken.receiver;
}

void setCallsForHelp(std::size_t at, Int fightTime, bool isForHelp) {
    std::vector<MiningWarAttack>& records = MiningWarData.enemyList;
    if (at < records.size() && records[at].fightTime == fightTime) records[at].isForHelp = isForHelp;
}

bool isMiningWarRunning() {
    const Int now = PlayerData.KAV_SERVER_TIME;
    const std::vector<Int> acts = ActivityController::getActsByClass("MiningWarAct");
    const bool running =
        std::ranges::any_of(acts, [now](Int act) { return ActivityController::getActTimePair(act).contains(now); });
    return running && Unlock::isMiningWar(false);
}

} // namespace sortie::MiningWarController
