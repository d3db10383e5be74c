#pragma once

#include "engine/core/Int.h"

#include <string>

/// The week of the cross-server arena: a ladder from Monday to Saturday, and the knockout on Sunday.
namespace sortie::ArenaWorldWarController {

/// All of Sunday. It has nothing to do with the daily tournament.
bool isCompeteStage();
/// Sunday until 17:00.
bool isCanGuess();
/// Sunday from 17:00 to 19:00, when the finalists pick their starting slots.
bool isCanChoosePos();
/// Sunday from 17:00, when the bracket is shown.
bool isFinalFight();

/// The name of group 1 to 4; empty for any other.
std::string getFroupName(Int group);

/// How often the opponents can be refreshed for nothing, and the diamonds that it costs after that.
Int getFreeRefreshTimes();
Int getRefreshCost();

/// The player's role has gone into this group.
void enterGroup(Int group);

} // namespace sortie::ArenaWorldWarController
