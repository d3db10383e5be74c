#pragma once

#include "tools/art/mesh/Mesh.h"

/// Pictures of models, drawn in software so that the art build needs no display.
namespace sortie::art::mesh::studio {

/// A three-quarter view in flight, nose to the lower left, filling the picture.
Image portrait(const Shape& shape, int frame, int width, int height);
/// From above, nose up.
Image topView(const Shape& shape, int frame, int size);
/// The soft black outline from above, nose up, over a square `extent` model units wide around the origin.
Image shadow(const Shape& shape, float extent, int size);

} // namespace sortie::art::mesh::studio
