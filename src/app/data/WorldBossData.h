#pragma once

#include "app/data/PlayerBrief.h"

namespace sortie {

/// The boss that all players of the server are fighting.
struct WorldBossRecord {
    static constexpr Int STATE_ALIVE = 0;
    static constexpr Int STATE_DEAD = 1;

    Int lv = 0;   ///< Also its row in the world boss table.
    Int harm = 0; ///< The damage that all players have dealt to it.
    Int state = STATE_ALIVE;
    Int limitTime = 0;      ///< Its time limit is counted from this moment.
    std::string lastKiller; ///< Decoded; empty while nobody has killed a boss.

    static WorldBossRecord from(const Value& record);

    bool isDead() const { return state == STATE_DEAD; }
};

/// A player in the day's damage ranking.
struct BossRankEntry {
    PlayerBrief player;
    Int todayTotalBossHarm = 0;

    static BossRankEntry from(const Value& record);
};

/// A guild in the day's damage ranking.
struct BossGuildRankEntry {
    Int guildId = 0;
    std::string name;  ///< Decoded.
    std::string image; ///< The `picture` of its badge.
    Int totalWorldBossHarm = 0;

    static BossGuildRankEntry from(const Value& record);
};

/// The world boss, and what the player has done to it today.
struct WorldBossState {
    static constexpr Int FREE_FIGHTS_PER_DAY = 3;
    static constexpr Int FIGHT_RECOVERY_TIME = 7200; ///< Seconds for one free fight.

    WorldBossRecord boss;
    Int bossCoin = 0;           ///< Besiege pays in it too.
    Int bossFightTimes = 0;     ///< Free fights left.
    Int buyBossTimes = 0;       ///< Fights bought today.
    Int bossDiamFightTimes = 0; ///< Fights paid for in diamonds today.
    Int bossFightAllTimes = 0;  ///< Fights ever made.
    Int lastRecordBossTime = 0; ///< The next free fight is counted from this moment.
    Int lastBossHarm = 0;
    Int todayHighBossHarm = 0;
    Int todayTotalBossHarm = 0;
    Int myRank = 0; ///< By damage; 0 while not ranked.
    Int guildRank = 0;
    std::vector<BossRankEntry> userRankList; ///< The best first.
    std::vector<BossGuildRankEntry> guildRankList;
};
extern WorldBossState WorldBossData;

} // namespace sortie
