// A node's place, shape and looks, and the conversions between its space, the world and the screen.
#include "engine/scene/Camera.h"
#include "engine/scene/NodeExtras.h"
#include "engine/scene/Stage.h"

#include <utility>

namespace sortie {
namespace {

/// The point of the plane z = 0 that a transform, perspective included, takes to the given x and y.
std::optional<Vec2> solveInPlane(const Mat4& transform, Vec2 image) {
    // With z = 0 the image is x = (m0·u + m4·v + m12) / (m3·u + m7·v + m15), and y likewise.
    // Multiplying out the divisor leaves two linear equations, solved by Cramer's rule. For a
    // plain shift by 10 in x, an image x of 15 gives a = 1, b = 0, u = 5 and so a local x of 5.
    const float* m = transform.m;
    const double x = image.x, y = image.y;
    const double a = m[0] - x * m[3], b = m[4] - x * m[7], c = m[1] - y * m[3], d = m[5] - y * m[7];
    const double u = x * m[15] - m[12], v = y * m[15] - m[13];
    const double determinant = a * d - b * c;
    // Zero, subnormal, infinite and NaN determinants all end here, as when a scale of 0 flattens
    // the node or its plane is seen edge on.
    if (!std::isnormal(determinant)) return std::nullopt;
    const Vec2 local{(u * d - b * v) / determinant, (a * v - u * c) / determinant};
    // The divisor at the solution: at 0 or below, the point would project to the same place from
    // behind the viewer.
    const bool behindCamera = m[3] * local.x + m[7] * local.y + m[15] <= 0;
    return behindCamera ? std::nullopt : std::optional(local);
}

// All four corners are converted because a turn can make any of them the outermost: a 100 by 50
// box turned by 90 degrees has bounds of 50 by 100.
template <class Convert>
Rect boundsOf(Size size, Convert convert) {
    return Rect(convert(Vec2{}), Size{})
        .including(convert(Vec2{size.width, 0}))
        .including(convert(Vec2{0, size.height}))
        .including(convert(Vec2{size.width, size.height}));
}

} // namespace

// Only the local matrix is cached. World matrices are multiplied anew on each call, so descendants
// need no notice.
Node& Node::transformChanged() {
    _transformStale = true;
    return *this;
}

void Node::tellParent() {
    // A parent that has been removed is no longer told, so its handler does not run while its tree
    // is being taken down.
    if (_parent && !_parent->_removed) _parent->childrenChanged();
}

Node& Node::setPosition(Vec2 position) {
    return setPosition3D(Vec3(position, _traits.position.z));
}
Node& Node::setX(float x) {
    return setPosition({x, y()});
}
Node& Node::setY(float y) {
    return setPosition({x(), y});
}
Node& Node::setRotation(float degrees) {
    return setRotation3D({_traits.rotation.x, _traits.rotation.y, degrees});
}
Node& Node::setScale(float scale) {
    return setScale3D({scale, scale, scale});
}
Node& Node::setScale(float scaleX, float scaleY) {
    return setScale3D({scaleX, scaleY, _traits.scale.z});
}
Node& Node::setScaleX(float scale) {
    return setScale(scale, scaleY());
}
Node& Node::setScaleY(float scale) {
    return setScale(scaleX(), scale);
}

Node& Node::setPosition3D(Vec3 position) {
    _traits.position = position;
    return transformChanged();
}

Node& Node::setRotation3D(Vec3 degrees) {
    _traits.rotation = degrees;
    return transformChanged();
}

Node& Node::setScale3D(Vec3 scale) {
    _traits.scale = scale;
    return transformChanged();
}

Node& Node::setAnchor(Vec2 anchor) {
    _traits.anchor = anchor;
    return transformChanged();
}

Node& Node::setExtraTransform(const Mat4& transform) {
    extras().extraTransform = transform;
    return transformChanged();
}

Node& Node::setSize(Size size) {
    // Stores the new size and compares the old one with it; an equal size ends here, so layout
    // handlers that set the same size again do not loop.
    if (std::exchange(_traits.size, size) == size) return *this;
    // The anchor offset depends on the size, so the matrix is marked stale before any handler can
    // read it. The parent hears last, after the node has adapted itself.
    transformChanged();
    resized();
    if (_extras) _extras->resized.call();
    tellParent();
    return *this;
}

const Mat4& Node::localTransform() const {
    if (!std::exchange(_transformStale, false)) return _transform;
    // The rightmost factor acts first: anchor shift, extra transform, scale, rotation, position. A
    // 100 by 40 box with anchor (0.5, 0.5), scale 2 and position (200, 100) takes its corner (0,
    // 0) to (-50, -20), then (-100, -40), then (100, 60).
    _transform = Mat4::translation(_traits.position);
    if (_traits.rotation != Vec3{}) _transform = _transform * Mat4::rotation(_traits.rotation);
    if (_traits.scale != Vec3{1, 1, 1}) _transform = _transform * Mat4::scaling(_traits.scale);
    if (_extras && _extras->extraTransform) _transform = _transform * *_extras->extraTransform;
    _transform = _transform * Mat4::translation({-anchor().x * width(), -anchor().y * height(), 0});
    return _transform;
}

Mat4 Node::worldTransform() const {
    // Climbs to the root on every call, so take the matrix once when converting several points, as
    // `screenBox` does.
    return _parent ? _parent->worldTransform() * localTransform() : localTransform();
}

Vec2 Node::toWorld(Vec2 local) const {
    return toWorld3D(Vec3(local)).xy();
}
Vec2 Node::toLocal(Vec2 world) const {
    // Gives (0, 0) when there is no solution; `screenToLocal` reports that case as null instead.
    return solveInPlane(worldTransform(), world).value_or(Vec2{});
}
Vec3 Node::toWorld3D(Vec3 local) const {
    return worldTransform().point(local);
}
Vec3 Node::toLocal3D(Vec3 world) const {
    return worldTransform().inverse().value_or(Mat4{}).point(world);
}
Vec2 Node::worldPosition() const {
    // The position is already in the parent's space, so this node's own matrix must not be applied
    // to it.
    return _parent ? _parent->toWorld3D(position3D()).xy() : position();
}
Vec2 Node::localToScreen(Vec2 local) const {
    return viewingCamera().project(toWorld3D(Vec3(local)));
}

std::optional<Vec2> Node::screenToLocal(Vec2 screen) const {
    const Camera& camera = viewingCamera();
    const Mat4 world = worldTransform();
    // For a flat node under such a camera, screen and world coordinates are used as one, and the
    // camera's matrix is left out.
    if (world.planar() && camera.showsDesignPlane()) return solveInPlane(world, screen);
    const Size visible = stage().visibleSize();
    // Otherwise the point is first mapped to the range -1 to 1: with a visible width of 800, x =
    // 600 becomes 0.5.
    return solveInPlane(camera.viewProjection() * world,
                        {screen.x / visible.width * 2 - 1, screen.y / visible.height * 2 - 1});
}

Rect Node::boundingBox() const {
    return boundsOf(size(), [this](Vec2 corner) { return localTransform().point(Vec3(corner)).xy(); });
}

Rect Node::screenBox() const {
    const Camera& camera = viewingCamera();
    const Mat4 world = worldTransform();
    return boundsOf(size(), [&](Vec2 corner) { return camera.project(world.point(Vec3(corner))); });
}

bool Node::hitTest(Vec2 screen) const {
    const auto local = screenToLocal(screen);
    if (!local || !containsPoint(*local)) return false;
    // Each clipping ancestor tests the point in its own space, through its own viewing camera.
    // Visibility is not looked at here.
    for (const Node* ancestor = _parent; ancestor; ancestor = ancestor->_parent) {
        if (!ancestor->clipsChildren()) continue;
        const auto inAncestor = ancestor->screenToLocal(screen);
        if (!inAncestor || !ancestor->clipAdmits(*inAncestor)) return false;
    }
    return true;
}

Node& Node::setVisible(bool visible) {
    if (std::exchange(_traits.visible, visible) != visible) tellParent();
    return *this;
}

bool Node::shown() const {
    for (const Node* node = this; node; node = node->_parent)
        if (!node->visible()) return false;
    return _inScene;
}

Node& Node::setColor(Color color) {
    // Opacity is kept in the tint's alpha, so it is carried over from the old tint.
    _traits.tint = color.withAlpha(opacity());
    return *this;
}

Node& Node::setOpacity(int opacity) {
    _traits.tint = _traits.tint.withAlpha(opacity);
    return *this;
}

Node& Node::setCascadeColor(bool cascade) {
    _traits.cascadeColor = cascade;
    return *this;
}

Node& Node::setCascadeOpacity(bool cascade) {
    _traits.cascadeOpacity = cascade;
    return *this;
}

Node& Node::setGrey(bool grey) {
    _traits.grey = grey;
    return *this;
}

Node& Node::setClipsChildren(bool clips) {
    _traits.clipsChildren = clips;
    return *this;
}

Color Node::colorForChildren(Color displayed) const {
    // White and 255 pass on no change. With colour cascading and opacity not, a red node at
    // opacity 128 hands down red at 255.
    return (_traits.cascadeColor ? displayed : Color::white()).withAlpha(_traits.cascadeOpacity ? displayed.a : 255);
}

Color Node::displayedColor() const {
    // The parent's cascade switches decide what arrives here; this node's own matter only to its
    // children.
    return _parent ? _parent->colorForChildren(_parent->displayedColor()) * _traits.tint : _traits.tint;
}

float Node::globalOrder() const {
    if (_traits.globalOrder) return *_traits.globalOrder;
    return _parent ? _parent->globalOrder() : 0;
}

Node& Node::setGlobalOrder(float order, bool recursive) {
    // The walk clears this node as well, so its own order has to be set afterwards.
    if (recursive) forEachInTree([](Node& node) { node._traits.globalOrder.reset(); });
    _traits.globalOrder = order;
    return *this;
}

CameraMask Node::cameraMask() const {
    if (_traits.cameraMask) return *_traits.cameraMask;
    return _parent ? _parent->cameraMask() : CameraFlag::Default;
}

Node& Node::setCameraMask(CameraMask mask, bool recursive) {
    if (recursive) forEachInTree([](Node& node) { node._traits.cameraMask.reset(); });
    _traits.cameraMask = mask;
    return *this;
}

const Camera& Node::viewingCamera() const {
    const CameraMask mask = cameraMask();
    const Camera* topmost = &stage().defaultCamera();
    // Later matches replace earlier ones: with mask 3 and cameras of flag 1 and then 2, the second
    // is returned.
    for (const Camera* camera : stage().cameras())
        if (camera->flag() & mask) topmost = camera;
    return *topmost;
}

} // namespace sortie
