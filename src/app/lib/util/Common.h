#pragma once

#include "engine/core/Int.h"
#include "engine/scene/Node.h"

#include <functional>
#include <optional>

/// Small general helpers. Angles are converted by `toDegrees` and `toRadians`, base64 by `Codec`.
namespace sortie::common {

/// The angles of the way between two points, in degrees, in the x-y, y-z and z-x planes.
Vec3 getRotationForXYZ(Vec3 from, Vec3 to);

/// A function that gives each whole number between the bounds once, in random order, and then nothing.
std::function<std::optional<Int>()> genUniRand(Int a, Int b);

/// A perspective camera that shows a box of that size in the plane z = 0.
Owned<Camera> createDefaultCamera(CameraMask flag, Size size);

} // namespace sortie::common
