#pragma once

#include "engine/core/Int.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sortie {
class Random;
}

namespace sortie::drive::monkey {

/// The pacing of the random player: its steps, breaks and logins, how long the game runs between two steps, and how
/// long it has stayed on the same screens.
struct Pace {
    /// Now and then the player puts the phone away for some hours. Seven hours at a time, twenty-four such breaks make
    /// a week and land once on each hour of the day, so that every mode that opens by the hour or by the weekday is
    /// open for part of a run.
    static constexpr Int stepsBetweenBreaks = 40, hoursOfABreak = 7;
    static constexpr Int stepsBetweenLogouts = 700;
    /// A touch that a toast refused (closed at this hour, on this weekday, below this level) is tried again after a
    /// break, and after longer breaks the more often it was refused.
    static constexpr int mostBreaksBeforeRetry = 6;
    /// On one screen for this long, the monkey slows down to let a battle or a time-out run its course; then it gives
    /// up.
    static constexpr int stepsUntilPatient = 150, stepsUntilTrapped = 400;
    /// A player watches a fight, and lets it run on between touches.
    static constexpr double fightSecondsPerStep = 0.6;

    bool isBreakDue() const { return step % stepsBetweenBreaks == 0; }
    bool isLogoutDue() const { return step % stepsBetweenLogouts == 0; }
    /// When a break that starts now ends: some hours on, at a random moment of the hour.
    static Int endOfBreak(Int now, Random& random);
    /// How long the game runs after a step. A player waits out a slow reply with a touch now and then.
    static double secondsAfterStep(bool isWaiting, bool isWatchingAFight, Random& random);
    /// After which break a touch that a toast refused so many times is tried again.
    int breakToRetryAfter(int refusals) const { return breaks + std::min(refusals, mostBreaksBeforeRetry); }
    /// Kept on the same screens for long, the player tries what it has touched least there, and lets time run.
    bool isRestless() const { return stepsHere > stepsUntilPatient; }
    /// Counts the steps on the same screens and popups; fails the journey when there has been no way out for long.
    void notePlace(std::vector<std::string> screens);

    Int step = 0;
    int breaks = 0, logins = 0;
    bool isLoggingIn = false;
    /// The popups and the top screen of the last step, and the steps since they changed.
    std::vector<std::string> place;
    int stepsHere = 0;
};

} // namespace sortie::drive::monkey
