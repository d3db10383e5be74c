#pragma once

#include "app/data/CountReward.h"
#include "app/data/MiningData.h"
#include "app/data/PlayerBrief.h"

// A vitality is held as the part of 100 that is spent, with the time from which it recovers. A kind of resource is the
// type of its mine.
namespace sortie {

/// A player's score, and the goods that they have robbed and not yet collected.
struct RobbedStore {
    std::string uid;
    Int score = 0;
    Int gold = 0;
    Int oil = 0;
    Int spy = 0;

    static RobbedStore from(const Value& record);
    Int amountOf(Int kind) const;
};

/// A well that can be attacked.
struct MiningWarTarget {
    std::string uid;
    std::string name; ///< Shown as it came.
    Mines miningData;
    Int dVP = 0;
    Int lastDTime = 0;
    Int protectTime = 0;
    RobbedStore miningWarExData;
    Int defaultTime = 0; ///< Until when it stays the default target; 0 for no end.

    static MiningWarTarget from(const Value& record);
};

/// What attacks and fights have in common.
struct MiningWarClash {
    std::string attacker;
    std::string defender;
    Int attackerSid = 0;
    Int fightTime = 0; ///< Names the record in requests.
    Int fightResult = 0;
    PlayerBrief opponent;         ///< Without a user id.
    std::optional<Goods> getItem; ///< What was robbed; its `type` is the kind.

    static MiningWarClash from(const Value& record);
};

/// An attack on the player, or on somebody who calls for help.
struct MiningWarAttack : MiningWarClash {
    bool isDefault = false;
    bool isForHelp = false;
    std::string receiver; ///< Who has taken up the call; empty for nobody.
    Int protectType = 0;
    std::optional<Int> lastRTime;
    Mines miningData; ///< The attacker's.

    static MiningWarAttack from(const Value& record);
};

/// A line of the fight log.
struct MiningWarFight : MiningWarClash {
    Int defenderSid = 0;
    bool isHelp = false;
    Int attackerScoreChange = 0;
    Int defenderScoreChange = 0;

    static MiningWarFight from(const Value& record);
};

/// The inspiration for the next fight.
struct FightBuff {
    Int buffType = 0;  ///< A row of the buff table; 0 for none.
    Int buffValue = 0; ///< In hundredths of a per cent.

    static FightBuff from(const Value& record);
};

/// The mining war, as of the last entry into it. Points and vitalities are as the server sent them: the present values
/// come from `MiningWarController`.
struct MiningWarState {
    static constexpr Int FIGHTER_TYPE_NORMAL = 1, FIGHTER_TYPE_DEFAULT = 3;
    static constexpr Int MiningWarRewardTypeWin = CountReward::FOR_WINS;
    static constexpr Int MiningWarRewardTypeWar = CountReward::FOR_FIGHTS;

    Value configData;
    Int AP = 0;
    Int lastAPTime = 0;
    Int aVP = 0;
    Int lastATime = 0;
    Int dVP = 0;
    Int lastDTime = 0;
    Int protectTime = 0;
    Int protectType = 0;
    Int lastGetResourceTime = 0;
    Int refreshTime = 0;
    RobbedStore miningWarExData;
    FightBuff fightBuff;

    std::vector<MiningWarTarget> fighterList;
    std::optional<MiningWarTarget> defaultTarget; ///< The server's `default`.
    std::vector<MiningWarAttack> enemyList;
    MiningWarAttack enemy; ///< The call for help that the player took up last.
    std::vector<MiningWarFight> revengeList;

    std::set<Int> miningWarRewardList; ///< The claimed rows.
    Int miningWarFightTimes = 0;
    Int miningWarFightWinTimes = 0;

    /// A number of the server's configuration, or of the table where that does not name it.
    double config(std::string_view key) const;
    /// An empty record clears it.
    void setDefaultTarget(const Value& record);
    CountRewards getMiningWarRewardList() const;
};
extern MiningWarState MiningWarData;

} // namespace sortie
