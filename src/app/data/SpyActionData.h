#pragma once

#include "app/data/ErrorCodes.h"
#include "app/data/ScoreEntry.h"

#include <map>

namespace sortie {

/// The weekly climb of the spy tower.
struct SpyActionState {
    static constexpr Int NEW_WEEK_BEGAN = ErrorCode::NEW_WEEK_BEGAN;
    static constexpr Int RESET_PRICE = 75; ///< Diamonds.

    // What naming a suspect leads to
    static constexpr Int TYPE_PASS = 1;
    static constexpr Int TYPE_FIGHT = 2;
    static constexpr Int TYPE_GUESS = 3;
    static constexpr Int TYPE_FAIL = 4;
    /// No outcome of a stage: the popup that says that the last one has been passed.
    static constexpr Int TYPE_ALLPASS = 5;

    static constexpr Int STATE_STAY = 0;
    static constexpr Int STATE_PASS = 1;
    static constexpr Int STATE_FAIL = -1;

    /// How far the player has got on one stage of the run.
    struct Stage {
        Int map = 0;
        Int option = 0; ///< The position of the suspect named, from 1; 0 for none yet.
        Int type = TYPE_FAIL;
        Int realOption = 0;                ///< The `option` of the table row that defines the fight or quiz.
        Int questionNum = 0;               ///< The quiz's row in the question table.
        std::vector<std::string> question; ///< That row's answer columns, in the order in which they are shown.

        static Stage from(const Value& record);
    };

    Int curStage = 0;    ///< 0 while no run is in progress.
    Int curTopStage = 0; ///< The highest stage passed this week.
    Int hisTopStage = 0; ///< The highest of this week and the last.
    Int score = 0;
    Int challengeTimes = 0; ///< Runs that can still be started.
    Int resetTimes = 0;     ///< Resets still allowed.
    Int resetCost = 0;
    std::map<Int, Stage> spyActionState; ///< By stage.
    Value spyActionRecord;               ///< A sweep is on offer while it is not empty.
    std::map<Int, Int> spyActionStinger; ///< Stage to the kind of its bonus, 1 to 3; 0 for none.
    bool isAllPass = false;              ///< Cleared when the player has been told.
    Int endTime = 1576800000000;         ///< Of the week.
    std::vector<ScoreEntry> rankList;    ///< The best first.
    Int myRank = 0;                      ///< 0 while not ranked.
    Int spyActionCoin = 0;
    Value getInfoData; ///< `spyAction` and `spyActionCoin` as the last reply had them.
};
extern SpyActionState SpyActionData;

} // namespace sortie
