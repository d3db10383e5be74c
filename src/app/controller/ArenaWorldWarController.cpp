/*
 * Tells the phases of the arena's Sunday by the server clock, reads two refresh settings from the
 * database and records the player's group. The phase tests all go through isCompeteStage, so on
 * other days they are false.
 */
#include "app/controller/ArenaWorldWarController.h"

#include "app/data/ArenaWorldWarData.h"
#include "app/data/ServerCalendar.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"

namespace sortie::ArenaWorldWarController {
namespace {

constexpr int sunday = 0;
constexpr int bracketHour = 17;
constexpr int knockoutHour = 19;

constexpr Int firstGroupName = 111429;

// Rows of the mode's settings table
constexpr Int refreshCostRow = 1;
constexpr Int freeTimesRow = 2;

} // namespace

bool isCompeteStage() {
    return ServerCalendar::now().weekday == sunday;
}

bool isCanGuess() {
    // Compares whole hours: 16:59 still passes, and 17:00 belongs to isFinalFight.
    return isCompeteStage() && ServerCalendar::now().hour < bracketHour;
}

bool isCanChoosePos() {
    return isCompeteStage() && ServerCalendar::isBetweenHours(bracketHour, knockoutHour);
}

bool isFinalFight() {
    return isCompeteStage() && ServerCalendar::now().hour >= bracketHour;
}

std::string getFroupName(Int group) {
    // The names have consecutive text ids: group 3 reads 111429 + 3 - 1 = 111431.
    return group >= 1 && group <= ArenaWorldWarState::GROUP_COUNT ? L(firstGroupName + group - 1) : "";
}

Int getFreeRefreshTimes() {
    return SQL::getArenaWorldWar(freeTimesRow)["value"].toInt();
}

Int getRefreshCost() {
    return SQL::getArenaWorldWar(refreshCostRow)["value"].toInt();
}

void enterGroup(Int group) {
    ArenaWorldWarData.group = group;
}

} // namespace sortie::ArenaWorldWarController
