#pragma once

#include "engine/core/Int.h"
#include "engine/scene/Node.h"

namespace sortie {

class Camera3D;
class Light;
class Plane3DNew;

/// The airfield behind the plane hub and the growth screens, with one aircraft on its apron. There is one at a time.
///
/// It is a node named "Airport" with the children "plane", "camera3D", "skyBox" and the scenery. It fills the screen
/// behind all 2D nodes and lets every touch through.
class Airport final : public Node {
public:
    static constexpr CameraMask CAMERA_FLAG = CameraFlag::User5;

    /// The one that exists, or null.
    static Airport* current();
    /// Makes it inside a screen's 3D area. The puppet shows as soon as that is in the scene.
    static Airport& addTo(Node& parent, std::string hostName, Int puppet);

    Airport(std::string hostName, Int puppet);

    const std::string& getParentName() const { return _parentName; }
    /// Builds the model anew, and frames it again unless it is another aircraft of much the same size.
    void refresh3DPlane(Int puppet);
    void dispose();

    /// Null until it has entered the scene. The aircraft is replaced by every `refresh3DPlane`.
    Plane3DNew* plane3D() const { return _plane3D.get(); }
    Camera3D* camera3D() const { return _camera3D.get(); }
    void setLightsEnabled(bool enabled);

private:
    void entered() override;
    void placePlane(Int puppet);
    void reframe();
    void addSky();
    void addLights();
    void addScenery();

    std::string _parentName;
    Int _lastPuppet;
    Handle<Plane3DNew> _plane3D;
    Handle<Camera3D> _camera3D;
    Handle<Light> _light1, _light2;
};

} // namespace sortie
