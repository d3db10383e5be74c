#pragma once

#include "engine/scene/Geometry.h"

#include <string>

namespace sortie::drive {

class Journey;

/// Touches the screen where a player would, and no place that a player could not reach.
namespace Finger {

/// Waits until the target can be touched, scrolling its lists if need be, and puts the finger down on it: at `share` of
/// its box if given, or else on a part that is not covered.
void press(Journey& journey, const std::string& target, std::optional<Vec2> share = {});
void pressAt(Vec2 point);
/// Moves the finger that is down, a little every frame.
void moveTo(Journey& journey, Vec2 point, double seconds);
/// Lifts it and lets the client react.
void lift(Journey& journey);
Vec2 position();

} // namespace Finger
} // namespace sortie::drive
