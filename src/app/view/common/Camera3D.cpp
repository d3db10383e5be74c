/*
 * Moves a camera round a target by turning angles into positions. `measureOrbit` records a
 * reference position and target and derives two radii and two start angles from them; later turns
 * and tilts are counted in `_count_x` and `_count_y` and added to those angles. Circling and
 * gliding place the camera frame by frame through `placeAtYaw`, while scripted moves interpolate
 * and measure the orbit anew on arrival. Starting one motion does not stop another, so two that
 * run together both place the camera.
 */
#include "app/view/common/Camera3D.h"

#include "app/manager/core/Global.h"
#include "engine/core/Log.h"
#include "engine/model/Light.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace sortie {
namespace {

constexpr float radiansPerDegree = .01745f;
constexpr float fullTurn = 360, halfTurn = 180;
constexpr float nearPlane = 1;
constexpr float hallDegreesAcross = 30;
constexpr int depthBehindInterface = -1;

/// Movement of a finger in one event that is ignored, and the degrees for each unit beyond it.
constexpr float deadZone = .23f, degreesPerUnit = .5f;
constexpr float greatestTilt = 12;
/// A drag that starts between these heights is announced.
constexpr float announcedFrom = 150, announcedTo = 550;
/// A glide slows by `glideBraking` degrees a frame until it stands.
constexpr int glideFrames = 30;
constexpr float glideBraking = .01f;

constexpr Vec3 lightDirection{-1, -1, 1};
constexpr Color lightColor{230, 210, 105};
constexpr float lightIntensity = .5f;

float draggedDegrees(float movement) {
    // Only the part beyond the dead zone counts: 2.23 gives (2.23 - .23) * .5 = 1 degree, -2.23
    // gives -1, and .1 gives 0.
    return (movement - std::clamp(movement, -deadZone, deadZone)) * degreesPerUnit;
}

/// From 0 up to a full turn.
float withinTurn(float degrees) {
    return degrees - fullTurn * std::floor(degrees / fullTurn);
}

Vec3 swung(Vec3 point, Vec2 centre, float degrees) {
    const Vec2 arm = Vec2{point.x, point.z} - centre;
    const float angle = std::atan2(arm.y, arm.x) + degrees * radiansPerDegree;
    return {centre.x + arm.length() * std::cos(angle), point.y, centre.y + arm.length() * std::sin(angle)};
}

std::string described(Vec3 point) {
    return fmt::format("({}, {}, {})", point.x, point.y, point.z);
}

} // namespace

Camera3D::Camera3D(float fieldOfView, CameraMask flag, Vec3 startPos, Vec3 lookAtPos, float farPlane, bool glides)
    : _camera3D(add<Camera>(flag, depthBehindInterface)), _layerTouch(add()), _cameraLength(farPlane),
      _needAcceleration(glides) {
    // Lights and effects that are put on the camera belong to its world.
    _camera3D.setPerspective(fieldOfView, nearPlane, farPlane).setCameraMask(flag);
    resetPos(startPos, lookAtPos);
    // Seen by the interface's camera, so that a drag reaches it before the screen that hosts the view swallows it,
    // and after the widgets that lie over the view.
    _layerTouch.setAnchor({.5, .5}).setCameraMask(CameraFlag::Default);
}

float Camera3D::hallFieldOfView() {
    const Size screen = stage().visibleSize();
    // The 30 degrees across the width are converted to the height: on a screen twice as wide as
    // high, 2 * atan(tan(15) * .5) is about 15.3 degrees.
    return 2 * toDegrees(std::atan(std::tan(toRadians(hallDegreesAcross / 2)) * screen.height / screen.width));
}

void Camera3D::showInfo() const {
    Log::info("camera: field of view {}, flag {}, far plane {}, from {} towards {}", _camera3D.fieldOfView(),
              _camera3D.flag(), _cameraLength, described(_cameraStartPos), described(_lookAtPos));
}

// ---- Lights

void Camera3D::createDirLight() {
    for (const char* name : {"_light1", "_light2"})
        _camera3D.add<DirectionalLight>(lightDirection, lightColor, lightIntensity).setName(name);
}

void Camera3D::setDirLight(bool on) {
    for (const char* name : {"_light1", "_light2"})
        if (auto* light = _camera3D.find<Light>(name)) light->setEnabled(on);
}

// ---- The orbit

void Camera3D::setRadius() {
    const Vec3 arm = _cameraStartPos - _lookAtPos;
    _radiusX = std::hypot(arm.y, arm.z);
    _radiusY = std::hypot(arm.x, arm.z);
}

void Camera3D::setStartAngleX() {
    const Vec3 arm = _cameraStartPos - _lookAtPos;
    _startAngleX = std::atan2(arm.y, std::abs(arm.z)) / radiansPerDegree;
}

void Camera3D::setStartAngleY() {
    const Vec3 arm = _cameraStartPos - _lookAtPos;
    _startAngleY = std::atan2(arm.z, arm.x) / radiansPerDegree;
}

void Camera3D::measureOrbit(Vec3 position, Vec3 target) {
    // The radii and angles are computed from these two, so they are set first. The counts go back
    // to 0 because the new start angles already hold the whole turn.
    setStartPos(position);
    setLookAt(target);
    setRadius();
    setStartAngleX();
    setStartAngleY();
    _count_x = _count_y = 0;
}

void Camera3D::place(Vec3 position, Vec3 target) {
    _camera3D.setPosition3D(position);
    _camera3D.lookAt(target);
}

void Camera3D::placeAtYaw(float degrees) {
    const float angle = degrees * radiansPerDegree;
    // The height is the camera's present one, so a tilt from a drag lasts while it circles.
    place({_lookAtPos.x + _radiusY * std::cos(angle), getPosition().y, _lookAtPos.z + _radiusY * std::sin(angle)},
          _lookAtPos);
}

void Camera3D::resetPos(Vec3 position, Vec3 target) {
    measureOrbit(position, target);
    place(position, target);
}

void Camera3D::reset() {
    // With the counts at 0, the next step that places by yaw begins at the start yaw and not where
    // the camera stands, unless the orbit is measured again first.
    _count_x = _count_y = 0;
    _camera3D.stopAllActions();
}

void Camera3D::restartOrbit(Vec3 position, Vec3 target, float speed) {
    measureOrbit(position, target);
    reset();
    if (speed != 0) setAutoShow(true, speed);
}

void Camera3D::setAutoShow(bool on, float speed) {
    if (!on) return _camera3D.stopAllActions();
    _camera3D.run(forever(call([this, speed] {
        // Placing comes before counting, so the first frame shows the present yaw. At .15 degrees
        // a frame, a full turn takes 2400 frames.
        placeAtYaw(yaw());
        _count_x += _rotationDir ? speed : -speed;
    })));
}

// ---- Scripted moves

void Camera3D::repos(Vec3 position, Vec3 target, double seconds, std::function<void()> done) {
    const auto arrive = [this, position, target, done = std::move(done)] {
        resetPos(position, target);
        if (done) done();
    };
    // The move starts from the reference position, so a camera that has circled away first jumps
    // back to it. With no time given, or the same reference and target as before, `done` runs
    // before this call returns.
    if (seconds <= 0 || (position == _cameraStartPos && target == _lookAtPos)) return arrive();
    const auto move = [this, position, target, from = _cameraStartPos, aim = _lookAtPos](float share) {
        place(from + (position - from) * share, aim + (target - aim) * share);
    };
    _camera3D.run(sequence(tween(seconds, move), call(arrive)));
}

void Camera3D::rotateByXZ(float degrees, std::optional<Vec2> centre, double seconds) {
    const Vec2 axis = centre.value_or(Vec2{_lookAtPos.x, _lookAtPos.z});
    const Vec3 from = _cameraStartPos, aim = _lookAtPos;
    const auto swing = [=, this](float share) {
        place(swung(from, axis, degrees * share), swung(aim, axis, degrees * share));
    };
    const auto arrive = [=, this] { resetPos(swung(from, axis, degrees), swung(aim, axis, degrees)); };
    _camera3D.run(sequence(tween(seconds > 0 ? seconds : 1, swing), call(arrive)));
}

void Camera3D::setRotationX(float targetYaw, float speed) {
    _camera3D.run(forever(call([this, targetYaw, speed, raising = false]() mutable {
        // The margin is half a step, so a step does not leap over the band round the target. With
        // the target at 10 and 350 shown, `beyond` is -20, and the yaw rises by 20 instead of
        // falling by 340.
        const float shown = withinTurn(yaw()), margin = speed / 2;
        // Measured the shorter way round, so that a target next to a whole turn is not overshot for ever.
        const float beyond = withinTurn(shown - targetYaw + halfTurn) - halfTurn;
        if (std::abs(beyond) > margin) {
            raising = beyond < 0;
            _count_x += raising ? speed : -speed;
            placeAtYaw(shown);
        } else if (beyond >= 0) {
            _camera3D.stopAllActions();
            _count_x -= raising ? speed : -speed;
        } else {
            placeAtYaw(shown);
        }
    })));
}

float Camera3D::getSpeedX(float targetYaw, float time) const {
    const float shown = withinTurn(yaw());
    // For a yaw of -30 and a target of 60 the way is 60 - (330 - 360) = 90, so a time of 30 gives
    // 3. The time counts frames if the result goes to `setRotationX`, and must not be 0.
    return (yaw() < 0 ? targetYaw - (shown - fullTurn) : std::abs(targetYaw - shown)) / time;
}

// ---- Dragging

void Camera3D::registerTouch() {
    unregisterTouch();
    _touchListerner = _layerTouch.listenToTouches({.began = [this](const Touch& touch) { return dragBegan(touch); },
                                                   .moved = [this](const Touch& touch) { dragMoved(touch.delta()); },
                                                   .ended = [this](const Touch&) { dragEnded(); }});
}

void Camera3D::unregisterTouch() {
    _touchListerner.cancel();
}

Claim Camera3D::dragBegan(const Touch& touch) {
    const Size screen = stage().visibleSize();
    _layerTouch.setSize(screen).setPosition(screen.center());
    if (!_layerTouch.boundingBox().contains(touch.position)) return Claim::Ignore;
    if (touch.position.y > announcedFrom && touch.position.y < announcedTo)
        Global::UIPushNotice(Notice::PLANE3D_TOUCH_BEGAN_OLD);
    // This ends a running `repos` or `rotateByXZ` as well, and its arrival step then does not run.
    setAutoShow(false);
    return Claim::Share;
}

void Camera3D::dragMoved(Vec2 delta) {
    // A negative `delta.y` tilts the camera up, by 12 degrees at most, and a positive one takes it
    // back no lower than the start pitch.
    _count_y = std::clamp(_count_y - draggedDegrees(delta.y), 0.f, greatestTilt);
    if (const float turn = draggedDegrees(delta.x); turn != 0) {
        _count_x += turn;
        _lastDragRight = turn > 0;
    }
    // The height is set first, because `placeAtYaw` keeps it and aims the camera from there.
    _camera3D.setY(_lookAtPos.y + _radiusX * std::sin((_count_y + _startAngleX) * radiansPerDegree));
    placeAtYaw(yaw());
}

void Camera3D::dragEnded() {
    if (!_needAcceleration) return Global::UIPushNotice(Notice::PLANE3D_TOUCH_ENDED);
    _camera3D.run(forever(call([this, framesLeft = glideFrames]() mutable {
        placeAtYaw(yaw());
        // The speeds run .3, .29 and so on down to .01, which adds 4.65 degrees in total.
        const float speed = float(framesLeft) * glideBraking;
        _count_x += _lastDragRight ? speed : -speed;
        if (--framesLeft == 0) _camera3D.stopAllActions();
    })));
}

} // namespace sortie
