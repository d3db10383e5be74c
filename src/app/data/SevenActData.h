#pragma once

#include "app/data/TaskState.h"

namespace sortie {

/// The player's progress in the event of the first week.
struct SevenActState {
    static constexpr Int LIMIT_DAY = 8; ///< The last day on which rewards can be claimed.
    static constexpr Int TASK_DAYS = 7;
    // Kinds of task.
    static constexpr Int TYPE_SEVENDAY = 0;  ///< The grand prize.
    static constexpr Int TYPE_SAME_DAY = 11; ///< Can only be done on its own day.
    static constexpr Int TYPE_ARENA_RANK = 41;
    static constexpr Int TYPE_HALFCOST = 161;
    // A day's pages; those between the first two of these are its tabs of tasks.
    static constexpr Int PAGE_GRAND_PRIZE = 0;
    static constexpr Int PAGE_HALFCOST = 4;
    static constexpr Int PAGE_PREVIEW = 5;
    static constexpr Int GRAND_PRIZE_TASK = 70000;

    bool RedPoint_halfCost = true; ///< Half-price offers light a dot until the screen has been closed once.
    Int gameDays = 0;              ///< 1 on the day of registration.
    Int planeGetIndex = 0;         ///< Which plane was taken as the grand prize, from 1; 0 for none yet.
    TaskStates sevenActs;
    Value completedSevenActs; ///< Only its size matters.
    Value sevenActsBoxGift;   ///< Box number to 1 once claimed.
    Value leftGiftNums;       ///< Half-price task id to the offers left.
};
extern SevenActState SevenActData;

} // namespace sortie
