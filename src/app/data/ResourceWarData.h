#pragma once

#include "app/data/ErrorCodes.h"
#include "engine/core/Value.h"

#include <map>

namespace sortie {

/// The player's counters for one kind of resource-war stage.
struct ResourceWarRecord {
    Int times = 0;     ///< Fights available beyond the free ones.
    Int reset = 0;     ///< Resets bought today.
    Int free = 0;      ///< Free fights left today.
    Int highestId = 0; ///< The hardest stage passed.
};

/// The resource war: daily stages in several kinds, each open on some weekdays.
struct ResourceWarState {
    static constexpr Int ACTIVITY_NOT_REACH_TIME = ErrorCode::ACTIVITY_NOT_REACH_TIME;
    static constexpr Int FREE_TIMES = 2;

    Int dayOfWeek = 0;  ///< 1 is Monday, 7 Sunday. It moves on with the daily refresh, not with the clock.
    Int isHintFree = 0; ///< 1 asks the win screen for a notice.
    std::map<Int, ResourceWarRecord> resourceWars;

    static ResourceWarRecord initResourceWar(const Value& serverRecord);
    /// Kinds that the map leaves out keep their records.
    void initResourceWarList(const Value& recordsByKind);
    /// A kind that the server has not reported starts with its free fights.
    const ResourceWarRecord& getResourceData(Int kind);
    static Int getFightTypeById(Int stageId);
    /// The hardest stage passed of that stage's kind.
    Int getHighestId(Int stageId);
    /// The price of the kind's next reset; nothing beyond the VIP level's price list.
    std::optional<Int> getCostByType(Int kind);
};
extern ResourceWarState ResourceWarData;

} // namespace sortie
