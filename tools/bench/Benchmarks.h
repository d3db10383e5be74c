#pragma once

#include "engine/scene/Geometry.h"
#include "tools/bench/Results.h"

namespace sortie::drive {
class Journey;
}

/// What is measured. All but the first and the openings start and end in the main city of the prepared veteran.
namespace sortie::bench {

/// Starts the client. `earlierMilliseconds` is how long the process has run so far.
void measureStart(drive::Journey& journey, double earlierMilliseconds, Results& results);
void measureFrames(drive::Journey& journey, Results& results);
/// Plays every journey, or only those named, each against a client of its own with a screen of that size, after the
/// others have ended. False if any failed.
bool measureOpenings(Results& results, Size screen, const std::vector<std::string>& journeys = {});
/// There is a journey of that name.
bool isJourney(const std::string& name);
/// What the process holds now, and what it gains over a long session.
void measureMemory(drive::Journey& journey, Results& results);
/// The work that draws nothing: loading the tables and simulating a fight.
void measureRules(drive::Journey& journey, Results& results);

} // namespace sortie::bench
