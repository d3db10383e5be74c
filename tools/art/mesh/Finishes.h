#pragma once

#include "tools/art/mesh/Entry.h"
#include "tools/art/mesh/Mesh.h"

namespace sortie::art::mesh {

/// The paint of a piece of scenery, from its options `finish`, `color`, `second` and `pitch`.
Paint finishOf(const Entry& solid);

} // namespace sortie::art::mesh
