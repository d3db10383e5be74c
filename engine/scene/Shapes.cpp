/*
 * Builds coloured triangles out of simple shapes and offers nodes that show them or clip by them.
 * `DrawNode` cuts fills and strokes into triangles at once and keeps them in one list, which
 * `draw` hands on whole and `covers` searches in threes. `ClipNode` holds such a node as a child
 * and passes it to the draw list as a stencil.
 */
#include "engine/scene/Shapes.h"

#include "engine/scene/Stage.h"

#include <algorithm>

namespace sortie {
namespace {

/// Positive when a, b, c go round anticlockwise.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Works for either winding: the point is inside when the three turns share a sign, and a turn of 0
// puts it on an edge, which counts. For (0, 0), (4, 0), (0, 4) and the point (1, 1) they are 4, 8
// and 4. A flat triangle is refused, since along its line all three can be 0.
bool inTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    const auto [least, most] = std::minmax({turn(a, b, point), turn(b, c, point), turn(c, a, point)});
    return turn(a, b, c) != 0 && (least >= 0 || most <= 0);
}

Vec2 onCircle(Vec2 center, float radius, int step, int segments) {
    // The modulo takes the last step back to step 0, so a circle closes on exactly the point where
    // it began.
    const double angle = 2 * pi * (step % segments) / segments;
    return center + Vec2{std::cos(angle), std::sin(angle)} * radius;
}

/// A corner of an anticlockwise polygon that can be cut off without touching the rest.
std::size_t findEar(const std::vector<Vec2>& corners) {
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 a = corners[(i + count - 1) % count], b = corners[i], c = corners[(i + 1) % count];
        const auto inTheWay = [&](Vec2 other) {
            return other != a && other != b && other != c && inTriangle(other, a, b, c);
        };
        if (turn(a, b, c) >= 0 && std::ranges::none_of(corners, inTheWay)) return i;
    }
    // Reached when no corner qualifies, as can happen if the outline crosses itself. Cutting some
    // corner still shrinks the polygon, so the loop in `fillPolygon` ends.
    return 0;
}

} // namespace

ColorLayer::ColorLayer(Color fill) : ColorLayer(fill, stage().visibleSize()) {
    // `Stage` stores the new size before it posts the notice, so this reads the current one.
    const auto fillScreen = [this] { setSize(stage().visibleSize()); };
    onNotice(EngineNotice::resized, fillScreen);
}

ColorLayer::ColorLayer(Color fill, Size size) : _fill(fill) {
    setSize(size);
}

ColorLayer& ColorLayer::setFill(Color fill) {
    _fill = fill;
    return *this;
}

Owned<Node> ColorLayer::cloneSelf() const {
    return Owned<Node>(new ColorLayer(*this));
}
void ColorLayer::draw(DrawList& list) {
    list.fill(localBox(), _fill);
}

DrawNode& DrawNode::clear() {
    _vertices.clear();
    return *this;
}

void DrawNode::triangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    for (Vec2 corner : {a, b, c}) _vertices.push_back({corner, {}, color});
}

DrawNode& DrawNode::fillRect(const Rect& box, Color color) {
    return fillPolygon({box.origin(), {box.right(), box.y}, {box.right(), box.top()}, {box.x, box.top()}}, color);
}

DrawNode& DrawNode::fillCircle(Vec2 center, float radius, Color color, int segments) {
    for (int step = 0; step < segments; ++step)
        triangle(center, onCircle(center, radius, step, segments), onCircle(center, radius, step + 1, segments), color);
    return *this;
}

DrawNode& DrawNode::fillPolygon(std::vector<Vec2> corners, Color color) {
    float area = 0;
    // Sums twice the signed area: a 2 by 2 square gives 4 + 4 = 8 anticlockwise and -8 clockwise.
    // The latter is reversed, because `findEar` takes only left turns for ears.
    for (std::size_t i = 2; i < corners.size(); ++i) area += turn(corners[0], corners[i - 1], corners[i]);
    if (area < 0) std::ranges::reverse(corners);
    // Each round emits one triangle and drops one corner, so n corners give n - 2 triangles and
    // fewer than three give none.
    while (corners.size() >= 3) {
        const std::size_t ear = findEar(corners), count = corners.size();
        triangle(corners[(ear + count - 1) % count], corners[ear], corners[(ear + 1) % count], color);
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return *this;
}

DrawNode& DrawNode::line(Vec2 from, Vec2 to, float thickness, Color color) {
    // From (0, 0) to (10, 0) with thickness 4, `side` is (0, 2): the band runs from y = -2 to y =
    // 2 and stops flush with both ends.
    const Vec2 along = (to - from).normalized(), side = Vec2{-along.y, along.x} * (thickness / 2);
    triangle(from - side, to - side, to + side, color);
    triangle(from - side, to + side, from + side, color);
    return *this;
}

DrawNode& DrawNode::strokePolygon(const std::vector<Vec2>& corners, float thickness, Color color) {
    for (std::size_t i = 0; i < corners.size(); ++i)
        line(corners[i], corners[(i + 1) % corners.size()], thickness, color);
    return *this;
}

DrawNode& DrawNode::strokeCircle(Vec2 center, float radius, float thickness, Color color, int segments) {
    const auto inner = [&](int step) { return onCircle(center, radius - thickness / 2, step, segments); };
    const auto outer = [&](int step) { return onCircle(center, radius + thickness / 2, step, segments); };
    for (int step = 0; step < segments; ++step) {
        triangle(inner(step), outer(step), outer(step + 1), color);
        triangle(inner(step), outer(step + 1), inner(step + 1), color);
    }
    return *this;
}

// One paint serves the whole list when it is drawn, so this also changes shapes added earlier, and
// `clear` keeps it.
DrawNode& DrawNode::setBlend(Blend blend) {
    _paint.blend = blend;
    return *this;
}

bool DrawNode::covers(Vec2 local) const {
    for (std::size_t i = 0; i < _vertices.size(); i += 3)
        if (inTriangle(local, _vertices[i].position, _vertices[i + 1].position, _vertices[i + 2].position)) return true;
    return false;
}

Owned<Node> DrawNode::cloneSelf() const {
    return Owned<Node>(new DrawNode(*this));
}
void DrawNode::draw(DrawList& list) {
    list.triangles(_vertices, nullptr, _paint);
}

// The shape is a hidden child: that way its actions run, but it is drawn only as the stencil.
ClipNode::ClipNode(bool inverted) : _inverted(inverted) {
    setClipsChildren(true);
}

// `_shape` stays empty, since the other's handle points at the original's child.
// `cloneChildrenInto` sets it once the copy has its own.
ClipNode::ClipNode(const ClipNode& other) : Node(other), _inverted(other._inverted) {}

DrawNode& ClipNode::shape() {
    if (!_shape) {
        _shape = add<DrawNode>();
        _shape->setVisible(false);
    }
    return *_shape;
}

ClipNode& ClipNode::setInverted(bool inverted) {
    _inverted = inverted;
    return *this;
}

Owned<Node> ClipNode::cloneSelf() const {
    return Owned<Node>(new ClipNode(*this));
}

void ClipNode::cloneChildrenInto(Node& copy) const {
    for (const Node* child : children()) {
        Node& cloned = copy.addChild(child->clone());
        // Without this the copy would make a second, empty shape on first use and clip by that.
        if (child == _shape.get()) static_cast<ClipNode&>(copy)._shape = static_cast<DrawNode&>(cloned);
    }
}

bool ClipNode::drawClipShape(DrawList& list) {
    list.stencil(shape(), _inverted);
    return true;
}

Owned<Node> ShakyNode::cloneSelf() const {
    return Owned<Node>(new ShakyNode(*this));
}
void ShakyNode::draw(DrawList& list) {
    list.shakeDescendants(_rows, _range);
}

} // namespace sortie
