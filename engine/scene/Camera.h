#pragma once

#include "engine/scene/Node.h"

namespace sortie {

/// A point of view. It looks along its own -z and draws the nodes whose mask holds its flag, while it is shown.
/// Cameras draw from the lowest depth up, each with a fresh depth buffer; the default one is last among those of depth
/// 0. A new camera shows the design plane exactly as the default one does, until it is moved or given a lens.
class Camera : public Node {
public:
    explicit Camera(CameraMask flag = CameraFlag::Default, int depth = 0);

    /// The vertical field of view in degrees. An aspect of 0 follows the screen.
    Camera& setPerspective(float fieldOfView, float nearPlane, float farPlane, float aspect = 0);
    /// Shows a box of that size about the camera's axis.
    Camera& setOrthographic(Size box, float nearPlane, float farPlane);
    /// Places the camera so that the plane z = 0 fills the screen unit for unit, and keeps it so on resizes.
    Camera& matchDesignPlane(float fieldOfView = 60);
    /// The distance from which a field of view of 60 degrees spans the screen's height.
    static float designDistance();
    /// Turns towards a point of the parent's space.
    Camera& lookAt(Vec3 target, Vec3 up = {0, 1, 0});

    CameraMask flag() const { return _flag; }
    Camera& setFlag(CameraMask flag);
    int depth() const { return _depth; }
    Camera& setDepth(int depth);
    float fieldOfView() const { return _fieldOfView; }
    /// Slides the picture across the screen without turning the camera; 1 is half the screen.
    Camera& setLensShift(Vec2 shift);

    /// True while a point of the plane z = 0 appears at its own coordinates.
    bool showsDesignPlane() const;
    Mat4 view() const;
    Mat4 projection() const;
    Mat4 viewProjection() const { return projection() * view(); }
    /// Where a point of the world appears, in design units.
    Vec2 project(Vec3 world) const;
    Ray rayThrough(Vec2 screen) const;

protected:
    Owned<Node> cloneSelf() const override;
    void entered() override;
    void exited() override;

private:
    friend class Stage;
    void followScreen();

    CameraMask _flag;
    int _depth;
    float _fieldOfView = 60, _aspect = 0, _near = 1, _far = 1000;
    Vec2 _lensShift;
    std::optional<Size> _orthographicBox;
    /// Where `matchDesignPlane` put the camera, while it still holds.
    std::optional<Vec3> _designEye;
};

} // namespace sortie
