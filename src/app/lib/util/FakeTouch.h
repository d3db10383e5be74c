#pragma once

#include "engine/scene/Geometry.h"

/// Synthetic taps, played one after another at a finger's pace.
namespace sortie::FakeTouch {

/// Queues a tap at a point counted from the top left of the screen.
void click(Vec2 point);

} // namespace sortie::FakeTouch
