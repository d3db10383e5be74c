#pragma once

#include "engine/scene/Camera.h"

namespace sortie {

/// A camera that orbits an aircraft: it circles by itself, follows a drag, and moves smoothly to a new view.
///
/// Every motion is an action of `camera()`, so a drag, `reset` and `setAutoShow(false)` end them all, along with any
/// that a screen has put there. It pushes PLANE3D_TOUCH_BEGAN_OLD and, unless it glides, PLANE3D_TOUCH_ENDED.
class Camera3D final : public Node {
public:
    /// The usual pace of `setAutoShow`, in degrees a frame.
    static constexpr float showSpeed = .15f;
    /// How far from an aircraft a view of the hall starts, and how far such a view sees.
    static constexpr float hallDistance = 1334 / 1.1566f / 3, hallFarPlane = hallDistance + 200 * 1334;

    /// High enough to see the top of a wing, and to pass over the aircraft that are parked round the turntable.
    static constexpr float hallEyeHeight = 150;
    /// The lens that spans 30 degrees across the screen, so that a whole aircraft fits at any screen height.
    static float hallFieldOfView();

    /// With `glides`, the camera drifts on when the finger lifts.
    Camera3D(float fieldOfView, CameraMask flag, Vec3 startPos, Vec3 lookAtPos, float farPlane, bool glides = false);

    Camera& camera() { return _camera3D; }
    /// A drag may start within its box, which is the screen until it is scaled.
    Node& layerTouch() { return _layerTouch; }
    Vec3 getPosition() const { return _camera3D.position3D(); }
    Vec3 getLookAtPos() const { return _lookAtPos; }
    void showInfo() const;

    void registerTouch();
    void unregisterTouch();
    /// Two warm lights that turn with the camera.
    void createDirLight();
    void setDirLight(bool on);

    /// Switching it on twice doubles the pace; switching it off stops every motion.
    void setAutoShow(bool on, float speed = 0);
    /// True circles towards a greater yaw.
    void setRotationDir(bool raising) { _rotationDir = raising; }
    /// Stops, and forgets the turn and tilt. The camera stays where it is.
    void reset();

    /// Only places the camera; the orbit is not measured again.
    void place(Vec3 position, Vec3 target);
    /// Places the camera and measures the orbit from there.
    void resetPos(Vec3 position, Vec3 target);
    /// Stops, measures the orbit from `position` round `target`, and circles at `speed` unless that is 0.
    void restartOrbit(Vec3 position, Vec3 target, float speed = showSpeed);
    /// Moves in a straight line from the orbit's reference position, and measures the orbit from the end.
    void repos(Vec3 position, Vec3 target, double seconds = 0, std::function<void()> done = {});

    /// The steps of `restartOrbit`.
    void setStartPos(Vec3 position) { _cameraStartPos = position; }
    void setLookAt(Vec3 target) { _lookAtPos = target; }
    void setRadius();
    void setStartAngleX();
    void setStartAngleY();

    /// Swings camera and target about an upright axis through `centre` (x and z; the target unless given).
    void rotateByXZ(float degrees, std::optional<Vec2> centre = {}, double seconds = 1);
    /// Circles to a yaw, `speed` degrees a frame.
    void setRotationX(float targetYaw, float speed);
    /// The speed that reaches a yaw in that time.
    float getSpeedX(float targetYaw, float time) const;

private:
    float yaw() const { return _count_x + _startAngleY; }
    void placeAtYaw(float degrees);
    void measureOrbit(Vec3 position, Vec3 target);
    Claim dragBegan(const Touch& touch);
    void dragMoved(Vec2 delta);
    void dragEnded();

    Camera& _camera3D;
    Node& _layerTouch;
    Vec3 _cameraStartPos, _lookAtPos;
    float _cameraLength;
    bool _needAcceleration;
    /// Degrees added to the start yaw and to the start pitch.
    float _count_x = 0, _count_y = 0;
    /// The distance to the target as seen from the side (y and z) and from above (x and z).
    float _radiusX = 0, _radiusY = 0;
    /// The start pitch and the start yaw.
    float _startAngleX = 0, _startAngleY = 0;
    bool _rotationDir = false, _lastDragRight = false;
    Subscription _touchListerner;
};

} // namespace sortie
