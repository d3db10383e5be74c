#pragma once

#include "engine/core/Value.h"
#include "engine/scene/Color.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace sortie {

/// One of the exercise's three camps, as this client draws it.
struct ExerciseCamp {
    Color color;
    int nameText = 0; ///< The UI text of its name.
};

/// Where the player stands in the exercise.
struct ExercisePosition {
    Int arriveTime = 0;
    Int camp = 1;
    Int point = 1;
    Int reviveTime = 0;
    Int reviveTimes = 0;
};

/// The defaults of the three-camp military exercise. No request fills it yet and no screen reads it: it holds what the
/// mode starts from, so that the mode's screens have one place to take it from.
struct MilitaryExerciseState {
    static constexpr Int OVER_INFO_CAMP = 1;
    static constexpr Int OVER_INFO_MINE = 2;
    static constexpr Int REPORT_TYPE_WORLD = 1;
    static constexpr Int REPORT_TYPE_POINT = 2;

    bool isOpen = false;
    Int countdown = 0;
    Int honorCoin = 0;
    Int myRank = 0;
    std::string userReport;
    ExercisePosition myInfo;
    std::vector<Value> worldReportList;
    std::vector<Value> pointsReportList;
    std::vector<Value> userRankList;
    std::vector<Value> rankList;
    std::vector<Value> userReportList;
    std::map<Int, Value> pointInfo;
    std::map<Int, Value> campInfo;

    /// Red, green and yellow, by camp from 1.
    static constexpr std::array<ExerciseCamp, 3> localCampInfo{
        {{Color(202, 58, 34), 110245}, {Color(109, 202, 34), 110246}, {Color(202, 184, 34), 110247}}};
};
extern MilitaryExerciseState MilitaryExerciseData;

} // namespace sortie
