#pragma once

#include "app/data/ArenaData.h"
#include "app/data/ErrorCodes.h"

#include <array>

namespace sortie {

/// A seat in one of the tournament's groups.
struct TournamentSlot {
    Int groupId = 0;    ///< From 1.
    Int index = 0;      ///< Within the group, from 1.
    PlayerBrief holder; ///< Without a uid, and of force 0, while the slot is free.

    static TournamentSlot from(const Value& record);

    bool isEmpty() const { return holder.force == 0; }
};

/// One of the eight who reach the tournament's knockout.
struct TournamentFinalist {
    /// A fight of the knockout.
    struct Log {
        std::string uid; ///< The opponent.
        Value process;   ///< The battle report.
    };

    PlayerBrief player;
    Int place = 0; ///< In the bracket: 1 meets 2, 3 meets 4, and so on.
    Int rank = 0;  ///< 1 champion, 2 runner-up, 4 out in the semi-finals, 8 out in the quarter-finals.
    std::vector<Log> tournamentLogs;

    static TournamentFinalist from(const Value& record);
};

/// A player in the tournament's hall of fame.
struct TournamentRecordHolder {
    PlayerBrief player;
    Int tourWinningStreak = 0; ///< The longest streak.
    Int tourChampionTimes = 0;
    Int tourStreakRecord = 0; ///< The streak that is still going.

    /// Nothing while nobody holds the record.
    static std::optional<TournamentRecordHolder> from(const Value& record);
};

/// The evening tournament: its groups, its finalists and the player's bet.
struct CompeteStageState {
    static constexpr Int COMPETESTAGE_HAS_OCCUPIED = ErrorCode::COMPETESTAGE_HAS_OCCUPIED;
    static constexpr Int COMPETESTAGE_HAS_CHANGED = ErrorCode::COMPETESTAGE_HAS_CHANGED;
    static constexpr Int COMPETESTAGE_OVER_FIGHT_TIME = ErrorCode::COMPETESTAGE_OVER_FIGHT_TIME;
    static constexpr Int GROUP_COUNT = 8;
    static constexpr Int GROUP_SIZE = 8;

    using Group = std::array<TournamentSlot, GROUP_SIZE>;
    using Groups = std::array<Group, GROUP_COUNT>;

    /// All slots, numbered and empty.
    static Groups initGroupData();
    /// Both count from 1. Null outside the groups.
    TournamentSlot* findSlot(Int groupId, Int index);

    bool RedPoint_Guess_Tip = true; ///< The player has not looked at the betting list yet.
    Int guessId = 0;                ///< The place of the finalist bet on; 0 for none.
    bool isGuessed = false;
    Groups groupInfo = initGroupData();
    std::vector<TournamentFinalist> competeLogs;
    std::vector<FightRecord> myLogs; ///< The newest first.
    std::optional<TournamentRecordHolder> winningStreakPlayer;
    std::optional<TournamentRecordHolder> championTimesPlayer;
    std::optional<TournamentRecordHolder> championPlayer;
};
extern CompeteStageState CompeteStageData;

} // namespace sortie
