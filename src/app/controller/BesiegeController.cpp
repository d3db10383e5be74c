/*
 * Turns the server's besiege records into entries and pairs each with a team of enemies read from
 * the local table. Records pass through formatBesiegeProtocol and then a team lookup, and those
 * whose group and level have no team are dropped before they reach BesiegeData. Teams are built on
 * first use and kept in BesiegeData.enemyData, which the current selection points into. The rest
 * derives countdowns, bonus hours, honour rewards and rank bands from that state, the server clock
 * and the tables.
 */
#include "app/controller/BesiegeController.h"

#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/data/ServerCalendar.h"
#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace sortie::BesiegeController {
namespace {

// A row id is the group, the serial number and the level side by side, each below this.
constexpr Int idPartLimit = 1000;

// Serial numbers run from 1 without gaps, so the first missing row ends the team. Group 12, serial
// 3 and level 45 give the id 12003045. A group or level of 1000 or more would spill into the
// neighbouring part of the id and find another enemy's row, hence the check in front.
Rows findUnits(Int group, Int level) {
    Rows units;
    if (group < 0 || group >= idPartLimit || level < 0 || level >= idPartLimit) return units;
    for (Int serial = 1; serial < idPartLimit; ++serial) {
        const Row unit = SQL::getBesiegeEnemy((group * idPartLimit + serial) * idPartLimit + level);
        if (!unit) break;
        units.push_back(unit);
    }
    return units;
}

// The units must not be empty, which getEnemyData checks first. The first unit lends the team its
// name, looks, time and grade; only the hit points are summed over all units.
BesiegeTeam::Summary summarise(const Rows& units) {
    const Row leader = units.front();
    BesiegeTeam::Summary summary{.level = leader["level"].toInt(),
                                 .name = leader["name"].toText(),
                                 .puppet = leader["puppet"].toInt(),
                                 .code = leader["code"].toInt(),
                                 .time = leader["time"].toInt(),
                                 .grade = leader["grade"].toInt()};
    for (const Row unit : units) summary.hp += unit["hp"].toInt();
    return summary;
}

/// The server ends the moment with one character more: "2026-03-02 12:30:05Z". It is local time all the same.
Int parseFindTime(std::string_view text) {
    // Removing a character from an empty view is undefined, so an empty text leaves early. A text
    // that does not parse gives 0 as well.
    if (text.empty()) return 0;
    text.remove_suffix(1);
    return Time::parseIso(text).value_or(0);
}

// The lookup also fills the team cache, so later calls to getRestTime for this entry find its team
// at once.
std::optional<BesiegeEntry> entryWithTeam(const Value& record) {
    BesiegeEntry entry = formatBesiegeProtocol(record);
    if (getEnemyData(entry.group, entry.level)) return entry;
    Log::warning("No besieged enemy has group {} and level {}", entry.group, entry.level);
    return std::nullopt;
}

void select(const BesiegeEntry& entry) {
    // The entry and its team are set together, so that the two never describe different enemies.
    BesiegeData.curSelectedData = entry;
    BesiegeData.curEnemyData = getEnemyData(entry.group, entry.level);
    if (entry.isOwn() && entry.restHp == 0) BesiegeData.RedPoint_Trigger = false;
}

void mapBesiege(const LoginReply& login) {
    BesiegeData.besiegeEnemyTimes = login.player["besiegeEnemyTimes"].toInt();
    BesiegeData.honor = login.player["todayTotalBesiegeEnemyScore"].toInt();
    getHonorRewardList(login.player["besiegeHonorRewards"]);
}

// Nothing refers to this object by name; constructing it is what pairs mapBesiege with its place
// in the login order.
const LoginStep step{LoginOrder::besiege, mapBesiege};

} // namespace

// Only teams that exist are stored. A pair without rows is searched for in the table again on each
// call.
const BesiegeTeam* getEnemyData(Int group, Int level) {
    auto& teams = BesiegeData.enemyData;
    if (const auto known = teams.find({group, level}); known != teams.end()) return &known->second;
    const Rows units = findUnits(group, level);
    if (units.empty()) return nullptr;
    return &(teams[{group, level}] = {units, summarise(units)});
}

BesiegeEntry formatBesiegeProtocol(const Value& record) {
    double restHp = 0;
    // Hit points may be fractions, so they are summed as they are and rounded up once at the end.
    // Units with 0.25 and 0.5 left give 1, and the enemy does not count as beaten while anything
    // remains.
    for (const Value& unitHp : Json::decode(record["enemy"].text())) restHp += unitHp.toDouble();
    return {.fromUid = record["uid"].toText(),
            .fromName = Codec::urlDecode(record["name"].toText()),
            .isShare = isFlagSet(record["isShare"]),
            .group = record["group"].toInt(),
            .level = record["lv"].toInt(),
            .restHp = ceilToInt(restHp),
            .findTime = parseFindTime(record["findTime"].text())};
}

void getBesiegeList(const Value& records) {
    std::vector<BesiegeEntry> entries;
    for (const Value& record : records)
        if (auto entry = entryWithTeam(record)) entries.push_back(std::move(*entry));
    // False sorts before true, so the player's own entries lead, and within each part the shortest
    // rest time comes first. An own entry with 50 minutes left precedes others with 10 and 30.
    // Equal entries keep the server's order.
    std::ranges::stable_sort(entries, {},
                             [](const BesiegeEntry& entry) { return std::pair(!entry.isOwn(), getRestTime(entry)); });
    BesiegeData.besiegeList = std::move(entries);
}

void getCurEnemyData(const Value& record) {
    if (const auto entry = entryWithTeam(record)) return select(*entry);
    BesiegeData.curSelectedData = {};
    BesiegeData.curEnemyData = nullptr;
}

void noteFoundEnemy(const Value& record) {
    // A missing record or one without a team changes nothing here, whereas getCurEnemyData would
    // clear the selection.
    const auto entry = record ? entryWithTeam(record) : std::nullopt;
    if (!entry) return;
    BesiegeData.isTrigger = true;
    // This must come before select, which puts the dot out again for the player's own enemy with
    // no hit points left.
    BesiegeData.RedPoint_Trigger = true;
    select(*entry);
}

// A team's time is in minutes, the rest in milliseconds. An enemy found at 1,000,000 with 30
// minutes has 1,200,000 left when the server time is 1,600,000. Without a team the time allowed is
// 0.
Int getRestTime(const BesiegeEntry& entry) {
    const BesiegeTeam* team = getEnemyData(entry.group, entry.level);
    const Int minutes = team ? team->teamInfo.time : 0;
    return entry.findTime + minutes * Time::msPerMinute - PlayerData.KAV_SERVER_TIME;
}

Int getRestSeconds(const BesiegeEntry& entry) {
    return std::max<Int>(getRestTime(entry) / Time::msPerSecond, 0);
}

SpecialTime getSpecialTimeState() {
    const auto isWithin = [](BesiegeState::Hours hours) {
        return ServerCalendar::isBetweenHours(hours.from, hours.until);
    };
    // The order must match the fields of SpecialTime: half cost, then double honour. The two are
    // tested separately, so both can hold at once.
    return {isWithin(BesiegeState::HALF_COST_TIME), isWithin(BesiegeState::DOUBLE_HONOR_TIME)};
}

HonorRewards formatRewardList(const Value& rewardState) {
    HonorRewards rewards;
    for (const Row row : SQL::getBesiegeHonorReward()) {
        // The presence of the row's id decides, whatever value is stored under it.
        auto& list = rewardState.has(row.id()) ? rewards.got : rewards.notGot;
        list.push_back({row.id(), row["honor"].toInt(), getItemTable(row["reward"])});
    }
    std::ranges::stable_sort(rewards.notGot, {}, &HonorReward::honor);
    std::ranges::stable_sort(rewards.got, {}, &HonorReward::honor);
    return rewards;
}

void getHonorRewardList(const Value& rewardState) {
    HonorRewards rewards = formatRewardList(rewardState);
    BesiegeData.rewardState = rewardState;
    BesiegeData.rewardNotGot = std::move(rewards.notGot);
    BesiegeData.rewardGot = std::move(rewards.got);
}

Goods getItemTable(const Value& goodsText) {
    return Goods::from(goodsText);
}

// A rank in the third band gives myIndex 3 and expectIndex 2. In the first band both are 1, as
// there is nothing better to aim for. Outside every band myIndex stays 0 and the last band is the
// aim; with no bands at all both are 0.
RankRewardInfo getRankRewardInfo(Int rank) {
    RankRewardInfo info{.bands = RankBand::readAll(SQL::getBesiegeRankReward())};
    const auto mine = std::ranges::find_if(info.bands, [rank](const RankBand& band) { return band.holds(rank); });
    if (mine == info.bands.end()) {
        info.expectIndex = std::ssize(info.bands);
    } else {
        info.myIndex = mine - info.bands.begin() + 1;
        info.expectIndex = std::max<Int>(info.myIndex - 1, 1);
    }
    return info;
}

bool takeTrigger() {
    // Reads and clears in one step, so a second call returns false until noteFoundEnemy sets the
    // flag again.
    return std::exchange(BesiegeData.isTrigger, false);
}

void leaveHub(bool isWindowOpen) {
    BesiegeData.RedPoint_Exist_Tip = false;
    BesiegeData.RedPoint_Time_Tip = !isWindowOpen;
    BesiegeData.RedPoint_Trigger = false;
}

// Positions outside the list, 0 included, are ignored. The mark sits on the entry itself, so it
// goes when getBesiegeList replaces the list.
void touchEntry(std::size_t position) {
    if (position >= 1 && position <= BesiegeData.besiegeList.size())
        BesiegeData.besiegeList[position - 1].isTouched = true;
}

} // namespace sortie::BesiegeController
