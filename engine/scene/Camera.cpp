/*
 * Turns a camera's place and lens into matrices, and maps points between world and screen with
 * them. The camera is listed with the stage from `entered` to `exited`. `_designEye` records where
 * `matchDesignPlane` put it; as long as the camera stands there unturned, `followScreen` fits it
 * anew to the screen. Setting another lens clears that record and ends the following.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Stage.h"

namespace sortie {
namespace {

constexpr float designFieldOfView = 60;
constexpr float designNearPlane = 10;
/// How far behind the design plane things still show, in screen heights.
constexpr float designDepthInScreens = 4;

float distanceSpanningScreen(float fieldOfView) {
    // Half the height over the tangent of half the angle: a height of 640 at 60 degrees gives 320
    // / 0.577, about 554.
    return stage().visibleSize().height / 2 / std::tan(toRadians(fieldOfView / 2));
}

} // namespace

Camera::Camera(CameraMask flag, int depth) : _flag(flag), _depth(depth) {
    matchDesignPlane();
}

Owned<Node> Camera::cloneSelf() const {
    return Owned<Node>(new Camera(*this));
}

void Camera::entered() {
    stage()._cameras.push_back(this);
    // The screen may have changed size while the camera was not listed.
    followScreen();
}

void Camera::exited() {
    std::erase(stage()._cameras, this);
}

Camera& Camera::setPerspective(float fieldOfView, float nearPlane, float farPlane, float aspect) {
    _fieldOfView = fieldOfView;
    _near = nearPlane;
    _far = farPlane;
    _aspect = aspect;
    // Both are cleared here, so `setOrthographic` and `matchDesignPlane` must set theirs after
    // this call, not before.
    _orthographicBox.reset();
    _designEye.reset();
    return *this;
}

Camera& Camera::setOrthographic(Size box, float nearPlane, float farPlane) {
    setPerspective(_fieldOfView, nearPlane, farPlane);
    _orthographicBox = box;
    return *this;
}

float Camera::designDistance() {
    return distanceSpanningScreen(designFieldOfView);
}

Camera& Camera::matchDesignPlane(float fieldOfView) {
    const Size visible = stage().visibleSize();
    const float distance = distanceSpanningScreen(fieldOfView);
    setPerspective(fieldOfView, designNearPlane, distance + visible.height * designDepthInScreens);
    _designEye = Vec3(visible.center(), distance);
    setPosition3D(*_designEye).setRotation3D({});
    return *this;
}

void Camera::followScreen() {
    // An empty `_designEye` equals no position, so a camera with a lens of its own is left alone.
    if (_designEye == position3D() && rotation3D() == Vec3{}) matchDesignPlane(_fieldOfView);
}

bool Camera::showsDesignPlane() const {
    if (!_designEye) return false;
    const Mat4 world = worldTransform();
    // World values are compared, so a parent that moves, turns or scales the camera counts too.
    return world.origin() == *_designEye && world.m[0] == 1 && world.m[5] == 1 && world.m[10] == 1;
}

Camera& Camera::lookAt(Vec3 target, Vec3 up) {
    // The camera looks along -z, so its z axis points away from the target. From (0, 0, 5) towards
    // the origin, back is (0, 0, 1), right (1, 0, 0) and top (0, 1, 0): no turn at all.
    const Vec3 back = (position3D() - target).normalized();
    if (back == Vec3{}) return *this;
    Vec3 right = cross(up, back).normalized();
    // `up` lies along the line of sight and gives no sideways direction, so the x axis stands in.
    if (right == Vec3{}) right = {1, 0, 0};
    const Vec3 top = cross(back, right);
    const Mat4 turn{{right.x, right.y, right.z, 0, top.x, top.y, top.z, 0, back.x, back.y, back.z, 0, 0, 0, 0, 1}};
    setRotation3D(turn.angles());
    return *this;
}

Camera& Camera::setFlag(CameraMask flag) {
    _flag = flag;
    return *this;
}

Camera& Camera::setDepth(int depth) {
    _depth = depth;
    return *this;
}

Mat4 Camera::view() const {
    // A world transform without an inverse, such as one scaled to 0, gives the identity.
    return worldTransform().inverse().value_or(Mat4{});
}

Camera& Camera::setLensShift(Vec2 shift) {
    _lensShift = shift;
    return *this;
}

Mat4 Camera::projection() const {
    // Multiplied from the left, the shift acts after the lens and moves the picture equally at
    // every depth.
    const Mat4 shift = Mat4::translation(Vec3(_lensShift));
    if (_orthographicBox)
        return shift * Mat4::orthographic({-_orthographicBox->center(), *_orthographicBox}, _near, _far);
    const Size visible = stage().visibleSize();
    return shift * Mat4::perspective(_fieldOfView, _aspect > 0 ? _aspect : visible.width / visible.height, _near, _far);
}

Vec2 Camera::project(Vec3 world) const {
    if (world.z == 0 && showsDesignPlane()) return world.xy();
    const Vec3 device = viewProjection().point(world);
    const Size visible = stage().visibleSize();
    return {(device.x + 1) / 2 * visible.width, (device.y + 1) / 2 * visible.height};
}

Ray Camera::rayThrough(Vec2 screen) const {
    const Size visible = stage().visibleSize();
    const Mat4 lens = projection(), world = worldTransform();
    // Undoes `project`: screen to the range -1 to 1, then the lens shift, then the scale of the
    // lens.
    const Vec2 device = Vec2{screen.x / visible.width * 2 - 1, screen.y / visible.height * 2 - 1} - _lensShift;
    const Vec2 offAxis{device.x / lens.m[0], device.y / lens.m[5]};
    // Orthographic rays are parallel and differ in origin; perspective rays share the eye and
    // differ in direction.
    if (_orthographicBox) return {world.point(Vec3(offAxis)), world.direction({0, 0, -1}).normalized()};
    return {world.origin(), world.direction(Vec3(offAxis, -1)).normalized()};
}

} // namespace sortie
