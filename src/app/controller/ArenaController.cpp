/*
 * Works out the arena's income, rank arrows, store locks and worship figures, and keeps the cached
 * state in step with replies and with what the player has seen. Income starts from the reward band
 * of a rank, from which the hourly, daily and waiting amounts follow. Results are written straight
 * into ArenaData, PlayerData and WorshipData, which the screens share.
 */
#include "app/controller/ArenaController.h"

#include "app/data/ArenaData.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace sortie::ArenaController {

void StoreExchangeCallback(const Value& result) {
    // The current balance is the fallback, so a reply without arenaCoin leaves it as it was.
    ArenaData.arenaCoin = result["arenaCoin"].toInt(ArenaData.arenaCoin);
}

Int getRewardPerHourByRankNum(Int rank) {
    constexpr Int lowestBand = 1;
    // Both ends of a band belong to it, and top is the smaller number: a band from 11 to 20 covers
    // ranks 11 and 20.
    for (const Row band : SQL::getArenaRankReward())
        if (band["top"].toInt() <= rank && rank <= band["low"].toInt()) return band["reward"].toInt();
    return SQL::getArenaRankReward(lowestBand)["reward"].toInt();
}

Int getRewardPerDayByRankNum(Int rank) {
    return getRewardPerHourByRankNum(rank) * (Time::msPerDay / Time::msPerHour);
}

Int estimateRankIncome() {
    const Int lastCollected = PlayerData.player["lastGetPositionGiftTime"].toInt();
    if (ArenaData.currentPos == 0 || lastCollected == 0) return 0;
    // Only full hours count. With 2.5 hours passed, 10 coins an hour and 5 accumulated, the
    // estimate is 2 * 10 + 5 = 25.
    const Int hours = floorDiv(PlayerData.KAV_SERVER_TIME - lastCollected, Time::msPerHour);
    return hours * getRewardPerHourByRankNum(ArenaData.currentPos) + PlayerData.player["accumulateArenaCoin"].toInt();
}

bool isRankLocked(Row storeRow) {
    const Int rankNeeded = storeRow["limitOthers"].toInt();
    // A smaller number is a better rank: a row that needs 100 is locked for a best rank of 150 and
    // open at 100. A need of 0 means no condition.
    return rankNeeded != 0 && ArenaData.topPosition > rankNeeded;
}

void setArenaFightRecords(const Value& records) {
    if (records) ArenaData.arenaFightRecords = readRecords<FightRecord>(records);
}

RankMove rankMoveOf(const FightRecord& record) {
    using enum RankMove::Mark;
    const Int change = record.rankChange;
    if (record.opponent.isSelf()) return !record.isWin && change >= 0 ? RankMove{fall, change} : RankMove{};
    // The sign is flipped so that the figure beside the arrow is positive: a win with a change of
    // -3 shows a rise of 3.
    return record.isWin && change < 0 ? RankMove{rise, -change} : RankMove{};
}

void setArenaCardOrbitUpdateItems(const Value& items) {
    ArenaData.ARENA_CARD_ORBIT_UPDATEITEM = Goods::parseList(items);
}

void setArenaCardOrbitOtherItems(const Value& items) {
    ArenaData.ARENA_CARD_ORBIT_OTHERITEM = Goods::parseList(items);
}

Int cardResult(Int arenaRewardRan) {
    constexpr std::uint64_t fitsAnyJsonReader = 0x7fffffff;
    // A fresh generator is seeded with the nonce and used once, so equal nonces give equal
    // results. The mask keeps the low 31 bits, so the number is never negative.
    return static_cast<Int>(Random(static_cast<std::uint64_t>(arenaRewardRan)).next() & fitsAnyJsonReader);
}

Int getWorshipAllowance() {
    return SQL::getVip(PlayerData.vipLv)["guildWorship"].toInt();
}

Int getWorshipsLeft() {
    return getWorshipAllowance() - PlayerData.WorshipTimes;
}

void seenStore() {
    // Leaving the store clears both dots, while seenMedals clears only the medal one.
    ArenaData.RedPoint_Medal_Tip = ArenaData.RedPoint_Reward_Tip = false;
}

void seenMedals() {
    ArenaData.RedPoint_Medal_Tip = false;
}

void seenWorships() {
    PlayerData.IS_WORHIP = false;
}

void collectedWorshipIncome(Int gold) {
    // Subtracting the collected amount, instead of setting 0, keeps income that was not part of
    // this collection.
    PlayerData.WorshipIncome -= gold;
}

namespace {
WorshipTarget* podiumAt(const Value& place) {
    const Int index = place.toInt() - 1;
    // Places count from 1 and the list from 0, so place 0 becomes -1 and yields null. The pointer
    // leads into rankList itself: writes through it change the shared list, and it must not be
    // kept once the list changes.
    return index >= 0 && index < std::ssize(WorshipData.rankList) ? &WorshipData.rankList[index] : nullptr;
}
} // namespace

const WorshipTarget* worshipTargetAt(const Value& place) {
    return podiumAt(place);
}

void saluted(const Value& place, Int kind) {
    if (WorshipTarget* target = podiumAt(place)) {
        // Updates the cached podium entry by one salute and the income set for that kind. A place
        // off the podium is ignored.
        ++target->getWorshipTimes;
        target->accumulatedIncome += SQL::getGuildWorship(kind)["income"].toInt();
    }
}

void storeMotto(const Value& place, const std::string& motto) {
    if (WorshipTarget* target = podiumAt(place)) target->motto = motto;
}

} // namespace sortie::ArenaController
