#pragma once

#include "app/data/TaskState.h"

namespace sortie {

/// The main missions and achievements that the player holds.
struct TaskMainState {
    /// What a mission counts: the `subType` of its row.
    enum SubType : Int {
        ROLE_LEVEL = 101,
        INSTANCE_STATE,
        DUNGEON_STATE,
        PLANE_PURPLE_NUM,
        PLANE_YELLOW_NUM,
        PLANE_RED_NUM,
        PLANE_EQUIP_STRENGTH = 200,
        PLANE_EQUIP_TRANSFORM,
        PLANE_COMPONENT_STRENGTH,
        PLANE_COMPONENT_TRANSFORM,
        PLANE_LEVEL,
        PLANE_FORCE = 205,
        PLANE_RESEARCH,
        WHITE_STAR,
        GOLD_STAR,
        OILFIELD,
        WORLDBOSS_MAXHEAT = 210,
        WORLDBOSS_HITNUM,
        PLANE_RAISESTAR,
        WIN_WAVE,
        WIN_ARENA,
        EQUIP_STRENGTH = 215,
        DODGE_PER_FIGHT,
        CRIT_PER_FIGHT,
        MYSSTORE_REFRESH,
        PLANE_REFORM,
    };

    /// A mission's id is its chain times this, plus its step.
    static constexpr Int CHAIN_SIZE = 1000;
    /// An achievement of power or of boss damage gives its target in this unit.
    static constexpr Int LARGE_TARGET_UNIT = 10000;

    TaskStates missions; ///< At most one of each chain.
    Value completedMissions;
};
extern TaskMainState TaskMainData;

} // namespace sortie
