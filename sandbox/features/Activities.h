#pragma once

#include "app/data/ActivityData.h"
#include "sandbox/core/Call.h"

namespace sortie::sandbox {

/// When an activity runs. Rounds follow each other without a gap from the day on which the server opened, and each
/// starts the player's state afresh.
struct Season {
    Int roundDays = 0; ///< 0 for an activity that never ends.
    Int firstDay = 1;  ///< Of a round.
    Int lastDay = roundDays;
};

/// One node of the activity tree, the same for every player.
struct Activity {
    Int id = 0;
    Int parentId = 0;
    std::string serverClass;
    Season season = {};
    Value show = {}; ///< Its tab, if it has one.
    Value detail = {};
    Value extend = {};
    Value firstState = {}; ///< The `actData` at the start of a round.
    Value dailyState = {}; ///< Merged into the `actData` every day.
};

/// Every activity that the sandbox holds.
const std::vector<Activity>& activityCalendar();

TimePair timeOf(const Call& call, const Activity& activity);
/// The activity that the request's `actId` names. Refuses unless it has that class and is running.
const Activity& requestedActivity(const Call& call, std::string_view serverClass);
std::vector<const Activity*> runningActivities(const Call& call, std::string_view serverClass);
/// The player's `actData`, to change in place: `updateActData` follows by itself.
Value& stateIn(Call& call, const Activity& activity);
/// Claims the milestone reward that the request's `index` names, from the activity's second detail list, once the
/// player's count in `countField` has reached its `needScore`; `claimedField` remembers what was claimed.
void claimMilestone(Call& call, std::string_view serverClass, std::string_view countField,
                    std::string_view claimedField);
/// 2 while a double-gain event of that type runs, else 1.
Int gainFactor(const Call& call, TYPE_DOUBLE_GAIN type);

} // namespace sortie::sandbox
