#pragma once

#include "app/data/Goods.h"
#include "app/data/PlayerBrief.h"

namespace sortie {

/// A place on the arena's ladder or in its top list.
struct ArenaFighter {
    PlayerBrief player;
    Int tid = 0;  ///< The rank; 1 is the best.
    Value planes; ///< The player's plane records; only the ladder has them.

    static ArenaFighter from(const Value& record);
};

/// One of the player's past fights in the arena or the tournament.
struct FightRecord {
    PlayerBrief opponent;
    Int time = 0;
    bool isWin = false;
    Int rankChange = 0; ///< In places, with its sign; arena only.
    Value code;         ///< What `Arena_PlayBack` asks for.

    static FightRecord from(const Value& record);
};

/// The answer to `Arena_GetInfo`.
struct ArenaInfo {
    std::vector<ArenaFighter> fighterList; ///< A slice of the ladder, which holds the player too.
    Int currentPos = 0;
    Int topPosition = 0;
    Int rewardNum = 0; ///< Arena coin waiting to be collected.

    static ArenaInfo from(const Value& content);
};

/// The player's standing on the arena's ladder.
struct ArenaState {
    // The `type` of `Arena_FightBegin`
    static constexpr Int FIGHT_CHALLENGE = 1;
    static constexpr Int FIGHT_SWEEP = 2;
    static constexpr Int FIGHT_REVENGE = 3;

    struct TopList {
        std::vector<ArenaFighter> rankList;
    };

    Int arenaCoin = 0;
    Int topPosition = 0;                  ///< The best rank ever reached; 0 for none.
    Int currentPos = 0;                   ///< 0 while not ranked.
    std::optional<ArenaInfo> getInfoData; ///< Nothing until the ladder has been fetched.
    TopList arenaGetRankListData;
    std::vector<FightRecord> arenaFightRecords;
    Value arenaMessage; ///< Slot 1 to 4 to its URL-encoded taunt. A slot without one has the built-in text.

    std::vector<Goods> ARENA_CARD_ORBIT_UPDATEITEM; ///< The first is on the card picked after a win.
    std::vector<Goods> ARENA_CARD_ORBIT_OTHERITEM;  ///< What the two other cards reveal.
    Int arenaRewardRan = 0; ///< The nonce of the last arena or raid fight; see `ArenaController::cardResult`.

    // Cleared once the player has seen the arena store.
    bool RedPoint_Medal_Tip = true;
    bool RedPoint_Reward_Tip = true;
};
extern ArenaState ArenaData;

/// One of the arena's top three, whom everybody may worship.
struct WorshipTarget {
    PlayerBrief player;
    Int tid = 0;
    std::string motto; ///< Decoded; empty for none.
    Int getWorshipTimes = 0;
    Int accumulatedIncome = 0;

    static WorshipTarget from(const Value& record);
};

/// Who can be worshipped. The player's own count and income are in `PlayerData`.
struct WorshipState {
    std::vector<WorshipTarget> rankList; ///< The best first.
};
extern WorshipState WorshipData;

} // namespace sortie
