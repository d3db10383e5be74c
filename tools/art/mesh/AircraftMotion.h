#pragma once

#include "tools/art/mesh/Mesh.h"

/// The one animation that every aircraft carries. The puppet table and the hangar view name its frame ranges.
namespace sortie::art::mesh::motion {

constexpr int lastFrame = 700;

Pose airframe(int frame);
Pose gear(int frame);
Pose propeller(int frame, vec3 axis);
Pose dish(int frame);

} // namespace sortie::art::mesh::motion
