#pragma once

#include "app/data/RankBand.h"
#include "app/db/Row.h"

/// The rules of the spy tower. The typing effect of its dialogue, `typeOut`, is in view/common/SpyActionTyping.h.
namespace sortie::SpyActionController {

// What a reply leaves out keeps its value.

void getInfoData(const Value& content);
void getSpyActionData(const Value& spyAction);
void refreshTimesData(const Value& content);
void refreshStageData(const Value& content);

Int getStageCount();

/// A suspect of the spy tower, with its photo and what it says.
struct Suspect {
    std::string name;
    Value photo;
    std::string dialogue_1; ///< Lines joined by ";".
    std::string dialogue_2;
};
/// The suspects of a stage's rows. A suspect's position, counted from 1, is the `option` that names it.
std::vector<Suspect> getRoleTable(Rows stageRows);
/// No row when the stage has no such option.
Row getOptionResult(Int stage, Int option);
/// The goods of a row's "reward", of its "extraReward", or "all".
std::vector<Goods> getReward(Row row, std::string_view kind = "reward");
std::vector<RankBand> getRankReward();

/// The bonus that a stage has this week. The two values are in hundredths of a percent.
struct Stinger {
    Int map = 0;
    Int spyActionType = 0;
    Int scoreValue = 0;
    Int doubleScoreValue = 0;
    bool isVisible = false;
    std::string typeDes;
};
Stinger getSpyStingerInfo(Int stage);

/// When a new week has begun, says so and then closes the tower's screens.
void showSpecialErrorTips(Int feedback);

/// The run of stages that was passed in one go has ended in a loss.
void endAllPass();

} // namespace sortie::SpyActionController
