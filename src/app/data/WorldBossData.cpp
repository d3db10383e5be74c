/*
 * Keeps the world boss and the player's fights against it, and fills them from the login reply in
 * two steps: one for the player's own counters, one for the boss record. Neither step touches the
 * ranks or the ranking lists. The `from` functions build single records and decode the guild's and
 * the killer's names on the way in, so that screens can show them directly.
 */
#include "app/data/WorldBossData.h"

#include "app/data/Currencies.h"
#include "app/data/LoginStep.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Codec.h"

namespace sortie {

WorldBossState WorldBossData;

namespace {

void mapFights(const LoginReply& login) {
    const Value& player = login.player;
    WorldBossData.bossFightTimes = player["bossFightTimes"].toInt();
    WorldBossData.buyBossTimes = player["buyBossTimes"].toInt();
    WorldBossData.lastBossHarm = player["lastBossHarm"].toInt();
    WorldBossData.todayHighBossHarm = player["todayHighBossHarm"].toInt();
    WorldBossData.bossCoin = player["bossCoin"].toInt();
    // A refresh stops here: the five values above are overwritten, while those below keep what the
    // running game has made of them.
    if (login.isRefresh) return;
    WorldBossData.todayTotalBossHarm = player["todayTotalBossHarm"].toInt();
    WorldBossData.bossDiamFightTimes = player["bossDiamFightTimes"].toInt();
    WorldBossData.lastRecordBossTime = player["lastRecordBossTime"].toInt();
    WorldBossData.bossFightAllTimes = player["bossFightAllTimes"].toInt();
}

void mapBoss(const LoginReply& login) {
    // A reply without `boss` leaves the known record in place; reading it anyway would give a
    // living boss of level 0.
    if (login.reply["boss"]) WorldBossData.boss = WorldBossRecord::from(login.reply["boss"]);
}

const StateEntry entry{"WorldBossData", WorldBossData};
const CurrencyHolder coins{"bossCoin", WorldBossData.bossCoin};
const LoginStep fightsStep{LoginOrder::worldBoss, mapFights};
const LoginStep bossStep{LoginOrder::boss, mapBoss};

} // namespace

WorldBossRecord WorldBossRecord::from(const Value& record) {
    return {.lv = record["lv"].toInt(),
            .harm = record["harm"].toInt(),
            .state = record["state"].toInt(),
            .limitTime = record["limitTime"].toInt(),
            .lastKiller = Codec::urlDecode(record["lastKiller"].toText())};
}

BossRankEntry BossRankEntry::from(const Value& record) {
    return {.player = PlayerBrief::from(record), .todayTotalBossHarm = record["player.todayTotalBossHarm"].toInt()};
}

BossGuildRankEntry BossGuildRankEntry::from(const Value& record) {
    return {.guildId = record["guildId"].toInt(),
            .name = Codec::urlDecode(record["name"].toText()),
            .image = record["image"].toText(),
            .totalWorldBossHarm = record["totalWorldBossHarm"].toInt()};
}

} // namespace sortie
