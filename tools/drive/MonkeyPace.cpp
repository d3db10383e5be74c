/*
 * Works out when a break ends and how long the game runs after a step, and counts the steps spent
 * on unchanged screens until that count ends the run.
 */
#include "tools/drive/MonkeyPace.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "tools/drive/Command.h"

namespace sortie::drive::monkey {

Int Pace::endOfBreak(Int now, Random& random) {
    DateTime back = Time::local(now);
    // A break begun at 20:15 sets hour 27 here, which the conversion back has to carry into the
    // next day.
    back.hour += hoursOfABreak;
    back.minute = static_cast<int>(random.between(0, 59));
    back.second = static_cast<int>(random.between(0, 59));
    return Time::fromLocal(back);
}

double Pace::secondsAfterStep(bool isWaiting, bool isWatchingAFight, Random& random) {
    return isWaiting ? 1 : isWatchingAFight ? fightSecondsPerStep : random.chance(0.03) ? 2 : random.real(0.03, 0.2);
}

void Pace::notePlace(std::vector<std::string> screens) {
    // Compared before the move replaces the old list; 400 unchanged steps pass and the next one
    // throws.
    stepsHere = screens == place ? stepsHere + 1 : 0;
    place = std::move(screens);
    if (stepsHere > stepsUntilTrapped)
        throw Failure(fmt::format("no way out of {} at step {}", Strings::join(place, " over "), step));
}

} // namespace sortie::drive::monkey
