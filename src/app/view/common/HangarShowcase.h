#pragma once

#include "app/db/Row.h"
#include "engine/scene/Node.h"

namespace sortie {

class Camera3D;
class Plane3DNew;

/// One aircraft on the hall's turntable, lit, under a camera that backs off to frame it and then circles it.
class HangarShowcase final : public Node {
public:
    HangarShowcase();

    /// Shows the aircraft of a plane or UAV row in place of the one before. False when its model is missing.
    bool show(const Row& plane);
    /// Null until something is shown.
    Plane3DNew* plane3D() const { return _plane3D.get(); }
    Camera3D* camera3D() const { return _camera3D.get(); }

private:
    void approach(double planeScale);

    Handle<Plane3DNew> _plane3D;
    Handle<Camera3D> _camera3D;
};

} // namespace sortie
