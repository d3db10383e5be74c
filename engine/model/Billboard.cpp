/*
 * Undoes the parent's turn and takes on the camera's at each update; when either matrix has no
 * inverse, the rotation stays as it was.
 */
#include "engine/model/Billboard.h"

#include "engine/scene/Camera.h"

namespace sortie {

Owned<Node> Billboard::cloneSelf() const {
    return Owned<Node>(new Billboard(*this));
}

void Billboard::update(double) {
    const std::optional<Mat4> toParent = parent()->worldTransform().inverse();
    const std::optional<Mat4> cameraToWorld = viewingCamera().view().inverse();
    if (toParent && cameraToWorld) setRotation3D((*toParent * *cameraToWorld).angles());
}

} // namespace sortie
