#pragma once

#include "engine/scene/Stage.h"

#include <string_view>

namespace sortie::drive {
class Journey;
}

// What the benchmarks that play the client share.
namespace sortie::bench {

inline constexpr double frameInterval = frameSeconds * 1000;

/// In milliseconds from the frame's start.
struct FrameTime {
    double recorded, submitted, drawn;
};

/// Updates, records, submits and waits until every pixel is filled.
FrameTime playFrame(double seconds = frameSeconds);
/// Draws the stage as it stands, without letting time pass.
FrameTime drawFrame();
/// Leaves the main city alone on the stack, whatever was open.
void returnToCity(drive::Journey& journey);
/// Plays a battle that is under way to its end, drawing only now and then. False when there is none.
bool playBattleToEnd(drive::Journey& journey);
/// Opens screens one after the other, each in the first way found that opens it, and comes back to the main city after
/// each.
void openScreens(drive::Journey& journey, int count);

} // namespace sortie::bench
