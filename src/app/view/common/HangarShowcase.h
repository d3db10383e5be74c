#pragma once

#include "app/db/Row.h"
#include "engine/scene/Node.h"

namespace sortie {

class Camera3D;
class Light;
class Plane3DNew;

/// One aircraft on the hall's turntable, lit, under a camera that backs off to frame it and then circles it.
class HangarShowcase final : public Node {
public:
    HangarShowcase();

    /// Shows the aircraft of a plane or UAV row in place of the one before. False when its model is missing. A row
    /// without a `scale` is shown from where the camera starts. Without `lit` the model takes no light material.
    bool show(const Row& plane, bool lit = true);
    /// An aircraft that the player has yet to collect stands in the hall's own cold light alone.
    void lightAsCollected(bool collected);
    /// Null until something is shown.
    Plane3DNew* plane3D() const { return _plane3D.get(); }
    Camera3D* camera3D() const { return _camera3D.get(); }

private:
    /// Moves the camera back by `size`, or nearer by what it falls short of the framed size, unless it is that size.
    void approach(double size);

    Handle<Light> _ambient, _directional;
    Handle<Plane3DNew> _plane3D;
    Handle<Camera3D> _camera3D;
};

} // namespace sortie
