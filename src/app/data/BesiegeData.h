#pragma once

#include "app/data/Goods.h"
#include "app/data/ScoreEntry.h"
#include "app/db/Row.h"

#include <map>

namespace sortie {

/// An enemy that somebody has found in the campaign, and that can be attacked until it escapes.
struct BesiegeEntry {
    std::string fromUid;  ///< The finder.
    std::string fromName; ///< Decoded.
    bool isShare = false;
    Int group = 0;
    Int level = 0;
    Int restHp = 0; ///< 0 once it is dead.
    Int findTime = 0;
    bool isTouched = false; ///< The player has selected it in the list.

    bool isOwn() const;
};

/// The units that make up a besieged enemy.
struct BesiegeTeam {
    /// The leader's looks, and the health of all units together.
    struct Summary {
        Int level = 0;
        std::string name;
        Int puppet = 0;
        Int code = 0;
        Int time = 0; ///< Minutes from being found to escaping.
        Int grade = 0;
        Int hp = 0;
    };

    Rows units; ///< In the order of their serial numbers.
    Summary teamInfo;

    /// The unit at a place of the battle grid, or no row.
    Row unitAt(Int place) const;
};

/// A reward for reaching so much honour in a day.
struct HonorReward {
    Int id = 0;
    Int honor = 0;
    Goods reward;
};

/// The enemies that the player can besiege, and the honour won from them today.
struct BesiegeState {
    /// From the start of the first hour until the second begins.
    struct Hours {
        Int from, until;
    };
    static constexpr Hours HALF_COST_TIME{12, 14};
    static constexpr Hours DOUBLE_HONOR_TIME{18, 20};

    // The `type` of `Besiege_FightBegin`
    static constexpr Int ATTACK_NORMAL = 1;
    static constexpr Int ATTACK_HARD = 2;

    bool RedPoint_Exist_Tip = true; ///< The list has not been looked at yet.
    bool RedPoint_Time_Tip = true;  ///< The player has not seen the current bonus hours.
    bool RedPoint_Trigger = false;  ///< An enemy has just been found.
    bool isTrigger = false;         ///< Its alarm is still to be shown.

    Int besiegeEnemyTimes = 0; ///< Attacks in hand.
    Int honor = 0;
    Int myRank = 0;                   ///< 0 while not ranked.
    std::vector<ScoreEntry> rankList; ///< The best first.

    std::vector<BesiegeEntry> besiegeList;     ///< Each has a team.
    BesiegeEntry curSelectedData;              ///< The enemy being attacked.
    const BesiegeTeam* curEnemyData = nullptr; ///< Its team. While this is null there is nothing to show or attack.
    std::map<std::pair<Int, Int>, BesiegeTeam> enemyData; ///< The teams built so far, by group and level.

    Value rewardState;                     ///< Its keys are the ids of the honour rewards claimed.
    std::vector<HonorReward> rewardNotGot; ///< The cheapest first.
    std::vector<HonorReward> rewardGot;
};
extern BesiegeState BesiegeData;

} // namespace sortie
