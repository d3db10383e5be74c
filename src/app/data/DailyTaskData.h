#pragma once

#include "app/data/TaskState.h"
#include "app/db/Row.h"

namespace sortie {

/// The kinds of daily task: the `type` of a daily-mission row.
enum DailyMissionKind : Int {
    DAILY_MISSION_INSTANCE = 1,
    DAILY_MISSION_DUNGEON,
    DAILY_MISSION_ACTIVITY,
    DAILY_MISSION_INSTANCE_DRAW,
    DAILY_MISSION_DIAMOND_DRAW = 5,
    DAILY_MISSION_EQUIP_STRENGTH,
    DAILY_MISSION_EQUIP_TRANSFORM,
    DAILY_MISSION_COMPONENT_STRENGTH,
    DAILY_MISSION_ARENA,
    DAILY_MISSION_PLANE_XILIAN = 10,
    DAILY_MISSION_WORLD_BOSS,
    DAILY_MISSION_WORLD_TOWER,
    DAILY_MISSION_ROB,
    DAILY_MISSION_BUY_OIL,
    DAILY_MISSION_BUY_DIEBAO = 15,
    DAILY_MISSION_FRIEND_HELP,
    DAILY_MISSION_BESIEGEENEMY,
    DAILY_MISSION_MILITARY_BASE,
    DAILY_MISSION_EXPEDITION,
    DAILY_MISSION_SPYACTION = 20,
    DAILY_MISSION_MUNITION = 22,
    DAILY_MISSION_RESOURCE_POINT,
};

/// Today's tasks, and the activity points that they have earned.
struct DailyTaskState {
    // The `type` of a mission row.
    static constexpr Int TYPE_MISSION = 1;
    static constexpr Int TYPE_ACHIEVE = 2;
    static constexpr Int MAX_SCORE = 120;

    Int curLv = 1; ///< The level that chose the day's tasks and boxes.
    Int dailyTaskScore = 0;
    TaskStates dailyTask;             ///< By kind.
    std::map<Int, Int> dailyTaskGift; ///< A box's score to 1 once claimed, else 0.
    Rows dailyGiftData;               ///< The day's boxes, lowest score first.
};
extern DailyTaskState DailyTaskData;

} // namespace sortie
