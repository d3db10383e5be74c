/*
 * Stores the world boss replies in `WorldBossData` and shapes what the commands give back.
 * Handlers passed to `onSuccess` only store, sharing `storeBossAndFights` and `storeCoins`; the
 * others build their own result, either from chosen fields or with the content moved one level
 * down. Beginning a fight, buying fights and refreshing the shop also push a UI notice.
 */
#include "app/data/WorldBossData.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"

namespace sortie {
namespace {

/// A result that keeps the content one level down, so that none of its common fields apply.
Value wrapped(const Reply& reply) {
    return reply.chosen().set("content", reply.content);
}

// These fields are read without falling back on their old values, so both GetInfo and FightBegin
// have to send the full set.
void storeBossAndFights(const Value& content) {
    WorldBossData.boss = WorldBossRecord::from(content["boss"]);
    WorldBossData.bossFightTimes = content["bossFightTimes"].toInt();
    WorldBossData.bossFightAllTimes = content["bossFightAllTimes"].toInt();
    WorldBossData.lastRecordBossTime = content["lastRecordBossTime"].toInt();
    WorldBossData.todayHighBossHarm = content["todayHighBossHarm"].toInt();
}

// A reply without `bossCoin` leaves the balance as it was.
void storeCoins(const Value& content) {
    WorldBossData.bossCoin = content["bossCoin"].toInt(WorldBossData.bossCoin);
}

void GetInfoCallback(const Value& content) {
    storeBossAndFights(content);
    WorldBossData.buyBossTimes = content["buyBossTimes"].toInt();
    // GetInfo calls the rank `myRankRecord`, where FightBegin and the user ranking call it
    // `myRank`; they all fill the same field.
    WorldBossData.myRank = content["myRankRecord"].toInt();
    WorldBossData.lastBossHarm = 0;
}

void FightBeginCallback(const Value& content) {
    storeBossAndFights(content);
    storeCoins(content);
    WorldBossData.lastBossHarm = content["lastBossHarm"].toInt();
    WorldBossData.todayTotalBossHarm = content["todayTotalBossHarm"].toInt();
    WorldBossData.bossDiamFightTimes = content["bossDiamFightTimes"].toInt();
    WorldBossData.myRank = content["myRank"].toInt();
    // Pushed last, so that whoever reacts to the notice finds the fields above already updated.
    Global::UIPushNotice(Notice::WORLDBOSS_FIGHTEND_SUCCESS);
}

Value FightBuyCallback(const Reply& reply) {
    WorldBossData.buyBossTimes = reply.content["buyBossTimes"].toInt();
    WorldBossData.bossFightTimes = reply.content["bossFightTimes"].toInt();
    Global::UIPushNotice(Notice::WORLDBOSS_FIGHTBUY_SUCCESS);
    // Of the content, only `diamond` is named for the result; the two counts are already stored.
    return reply.chosen({"diamond"});
}

Value ShopRefreshCallback(const Reply& reply) {
    // The content travels with the notice, since nothing of the refreshed shop is stored here.
    Global::UIPushNotice(Notice::WORLDBOSS_STORE_REFRESH_SUCCESS, reply.content);
    return wrapped(reply);
}

Value GetUserRankListCallback(const Reply& reply) {
    WorldBossData.userRankList = readRecords<BossRankEntry>(reply.content["rankList"]);
    WorldBossData.myRank = reply.content["myRank"].toInt();
    return wrapped(reply);
}

Value GetGuildRankListCallback(const Reply& reply) {
    WorldBossData.guildRankList = readRecords<BossGuildRankEntry>(reply.content["rankList"]);
    // In this reply `myRank` is the guild's place, so it must not go into `WorldBossData.myRank`,
    // which holds the player's own.
    WorldBossData.guildRank = reply.content["myRank"].toInt();
    return wrapped(reply);
}

const MessageModule WorldBossProtocol{
    "WorldBoss",
    {
        {.method = "GetInfo", .reply = onSuccess(GetInfoCallback), .onlyReads = true},
        {.method = "FightBegin", .reply = onSuccess(FightBeginCallback)},
        {.method = "FightBuy", .reply = FightBuyCallback},
        {.method = "ShopRefresh", .reply = ShopRefreshCallback},
        {.method = "ShopExchange", .reply = onSuccess(storeCoins)},
        {.method = "GetUserRankList", .reply = GetUserRankListCallback, .onlyReads = true},
        {.method = "GetGuildRankList", .reply = GetGuildRankListCallback, .onlyReads = true},
    }};

} // namespace
} // namespace sortie
