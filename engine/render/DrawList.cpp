/*
 * Walks the node tree for one camera and flattens what the nodes submit into a frame's vertices,
 * items, clips and commands. `visitShown` derives each node's state from its parent's and puts it
 * into `_state` before the node draws, so the submitting methods read transform, tint and clip
 * from there. Vertices are stored in clip space with premultiplied colours. While a clip's shape
 * is being taken down, `_shaping` sends submissions to that clip instead of the frame's items.
 * Once the walk is over, `record` sorts the items into drawing order.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Frame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace sortie {
namespace {

/// Below this many pixels a texel, plain filtering skips texels and the picture sparkles.
constexpr float mipmapThreshold = 0.45f;
constexpr float epsilon = 1e-4f;

Color premultiplied(Color color, Paint paint) {
    // Light adds by covering nothing, which lets additive and normal triangles share a batch.
    return (color * Color(color.a, color.a, color.a)).withAlpha(paint.blend == Blend::Additive ? 0 : color.a);
}

Color greyed(Color color) {
    // The weights add up to 256, so white stays 255, while pure green gives 149.
    const int luminance = (color.r * 77 + color.g * 150 + color.b * 29) >> 8;
    return {luminance, luminance, luminance, color.a};
}

/// The edges of three slices along one axis. Rims too wide for the length shrink alike.
std::array<float, 4> sliceEdges(float start, float length, float firstRim, float lastRim) {
    const float rims = firstRim + lastRim;
    // The factor takes the sign of the length, so a mirrored box gets edges that run backwards.
    // Length 100 with rims 30 and 20 gives 0, 30, 80, 100. Length 40 shrinks both by 0.8 and gives
    // 0, 24, 24, 40, with an empty middle.
    const float factor = std::copysign(rims > std::abs(length) ? std::abs(length) / rims : 1, length);
    return {start, start + firstRim * factor, start + length - lastRim * factor, start + length};
}

} // namespace

DrawList::DrawList(const Camera& camera, float pixelsPerDesignUnit, CameraFrame& frame)
    : _camera(camera), _frame(frame), _viewProjection(frame.projection * frame.view), _screen(stage().visibleSize()),
      _showsDesignPlane(camera.showsDesignPlane()), _pixelsPerDesignUnit(pixelsPerDesignUnit) {}

void DrawList::record(Node& root, const Camera& camera, float pixelsPerDesignUnit, CameraFrame& frame) {
    // Has to be set before the list is made, because its constructor multiplies the two matrices.
    frame.view = camera.view();
    frame.projection = camera.projection();
    frame.vertices.clear();
    frame.items.clear();
    frame.clips.clear();
    frame.commands.clear();
    DrawList(camera, pixelsPerDesignUnit, frame).visit(root, {});
    // A stable sort keeps tree order among equals. The distance is negated to put the farthest
    // first; items outside the transparent pass carry 0 and so stay in tree order.
    std::ranges::stable_sort(
        frame.items, {}, [](const DrawItem& item) { return std::tuple(item.globalOrder, item.pass, -item.distance); });
}

void DrawList::visit(Node& node, const State& inherited) {
    if (node.visible()) visitShown(node, inherited);
}

// Apart from `visit` so that `stencil` can take down a shape that is itself hidden. Its children
// still pass through `visit`, and hidden ones are left out.
void DrawList::visitShown(Node& node, const State& inherited) {
    const Node::Traits& traits = node._traits;
    State own = inherited;
    own.world = inherited.world * node.localTransform();
    own.color = inherited.color * traits.tint;
    // A node's own order replaces the inherited one and is not added to it: 5 under a parent with
    // 1 is 5.
    own.globalOrder = traits.globalOrder.value_or(inherited.globalOrder);
    own.cameraMask = traits.cameraMask.value_or(inherited.cameraMask);
    own.grey = inherited.grey || traits.grey;
    // Run right before each use, since visiting children leaves their state in `_state` and their
    // matrix in `_toClip`.
    const auto assume = [&] {
        _state = own;
        setWorld(own.world);
    };

    State below = own;
    below.color = node.colorForChildren(own.color);
    // Clips do not open inside a shape. The clip goes into `below` alone, so it cuts the children
    // but not what the node itself draws.
    if (traits.clipsChildren && _shaping < 0 && node.childCount() > 0) {
        assume();
        below.clip = openClip(node.localBox(), &node);
    }
    // By index, because a node that lays itself out as it is drawn may change its children.
    std::size_t next = 0;
    // Children with a negative local order come before the node's own drawing and so lie beneath
    // it; the rest follow it.
    for (; next < node.childCount() && node.sortedChildren()[next]->localOrder() < 0; ++next)
        visit(*node.sortedChildren()[next], below);
    // A shape counts even where it is transparent or masked from this camera. Otherwise such a
    // node skips its own drawing, but its children are still visited, as they may have a camera
    // mask of their own.
    if (_shaping >= 0 || (own.color.a > 0 && (own.cameraMask & _camera.flag()))) {
        assume();
        guard([&] { node.draw(*this); });
        // Read back after drawing, because `draw` may have called `shakeDescendants`. Children
        // with a negative order have been visited by then and do not tremble.
        below.shakeRows = _state.shakeRows;
        below.shakeRange = _state.shakeRange;
    }
    for (; next < node.childCount(); ++next) visit(*node.sortedChildren()[next], below);
}

void DrawList::setWorld(const Mat4& world) {
    _state.world = world;
    if (!_showsDesignPlane || !world.planar()) {
        _toClip = _viewProjection * world;
        return;
    }
    // The same picture without perspective: exact to the pixel, and cheaper to fill. The depth is that of the plane.
    _toClip = Mat4::orthographic({Vec2{}, _screen}, -1, 1) * world;
    // The depth that the perspective gives the world's origin, so that depth-tested content still
    // compares with the plane correctly.
    _toClip.m[14] = _viewProjection.m[14] / _viewProjection.m[15];
}

float DrawList::distance() const {
    // The camera looks along negative z, so the sign is turned to make distance grow away from it.
    // A whole item is sorted by this one point, the node's origin.
    return -_frame.view.point(_state.world.origin()).z;
}

bool DrawList::staysUpright() const {
    const float* m = _toClip.m;
    // The skewing terms are weighed against the scale, so the test holds for large and small nodes
    // alike. Mirroring passes, a quarter turn does not, and neither does perspective across the
    // node's plane.
    return std::abs(m[1]) + std::abs(m[4]) <= (std::abs(m[0]) + std::abs(m[5])) * epsilon && m[3] == 0 && m[7] == 0;
}

std::optional<Rect> DrawList::screenBounds(const Rect& box) const {
    std::optional<Rect> bounds;
    for (Vec2 corner : {box.origin(), Vec2{box.right(), box.y}, Vec2{box.x, box.top()}, Vec2{box.right(), box.top()}}) {
        // With w at or below 0 the division would throw the corner to a false place, so one such
        // corner leaves the whole box without bounds.
        const bool behindCamera = _toClip.m[3] * corner.x + _toClip.m[7] * corner.y + _toClip.m[15] <= 0;
        if (behindCamera) return std::nullopt;
        const Vec3 device = _toClip.point(Vec3(corner));
        const Vec2 point{(device.x + 1) / 2 * _screen.width, (device.y + 1) / 2 * _screen.height};
        bounds = bounds ? bounds->including(point) : Rect(point, {});
    }
    return bounds;
}

bool DrawList::mayShow(const Rect& box) const {
    const auto bounds = screenBounds(box);
    // A box without bounds may still fill the view, so it counts as seen. Looking at the innermost
    // clip is enough, since its bounds lie within those of the clips around it.
    return !bounds || bounds->intersects(_state.clip < 0 ? Rect({}, _screen) : _frame.clips[_state.clip].bounds);
}

float DrawList::pixelsPerUnit() const {
    const float* m = _toClip.m;
    // The node's origin is at or behind the camera, where dividing by w gives no usable scale.
    if (m[15] <= 0) return _pixelsPerDesignUnit;
    const float alongX = std::hypot(m[0] * _screen.width, m[1] * _screen.height);
    const float alongY = std::hypot(m[4] * _screen.width, m[5] * _screen.height);
    // Clip space is 2 wide across the screen, hence the half. With a screen width of 1000 and
    // 0.002 along x, one unit covers one design unit. The larger axis wins, so detail is chosen
    // for the finer need.
    return std::max(alongX, alongY) / 2 / m[15] * _pixelsPerDesignUnit;
}

std::optional<Vec2> DrawList::pixelPhase(Vec2 point) const {
    const Mat4& world = _state.world;
    const bool unscaled = std::abs(world.m[0] - 1) < epsilon && std::abs(world.m[5] - 1) < epsilon;
    if (!_showsDesignPlane || !world.planar() || !unscaled || !staysUpright()) return std::nullopt;
    const Vec2 pixel = (point + world.origin().xy()) * _pixelsPerDesignUnit;
    // Rounding down keeps the phase between 0 and 1 on the negative side too: -0.25 gives 0.75.
    return Vec2{pixel.x - std::floor(pixel.x), pixel.y - std::floor(pixel.y)};
}

int DrawList::openClip(const Rect& box, Node* shaper) {
    const int index = static_cast<int>(_frame.clips.size());
    const State outside = _state;
    const Rect outerBounds = outside.clip < 0 ? Rect({}, _screen) : _frame.clips[outside.clip].bounds;
    _frame.clips.push_back({outside.clip, outerBounds, true, false, {}});
    _shaping = index;
    // The node's tint and opacity must not weaken its shape.
    _state.color = Color::white();
    bool shaped = false;
    if (shaper) guard([&] { shaped = shaper->drawClipShape(*this); });
    if (!shaped) {
        const auto bounds = screenBounds(box);
        if (bounds) _frame.clips[index].bounds = bounds->intersection(outerBounds);
        // An upright box equals its bounds, so these alone can cut it. Turned by 45 degrees, a
        // square has bounds of twice its area, and the exact shape is needed. The fill lands in
        // the clip because `_shaping` is still set.
        _frame.clips[index].stencilled = !bounds || !staysUpright();
        if (_frame.clips[index].stencilled) fill(box, Color::white());
    }
    _shaping = -1;
    _state = outside;
    return index;
}

void DrawList::stencil(Node& shape, bool inverted) {
    if (_shaping < 0) return;
    _frame.clips[_shaping].inverted = inverted;
    const State outside = _state;
    visitShown(shape, outside);
    _state = outside;
    // The matrix to clip space is not part of the state, so it has to be worked out anew.
    setWorld(outside.world);
}

void DrawList::clipped(const Rect& box, const std::function<void()>& submit) {
    const int outside = _state.clip;
    // Inside a shape no clip is opened, and `submit` runs uncut.
    if (_shaping < 0) _state.clip = openClip(box, nullptr);
    submit();
    _state.clip = outside;
}

void DrawList::transformed(const Mat4& transform, const std::function<void()>& submit) {
    // A copy, because `setWorld` overwrites the state. The extra transform multiplies from the
    // right and so acts first, in the node's own space.
    const Mat4 outside = _state.world;
    setWorld(outside * transform);
    submit();
    setWorld(outside);
}

void DrawList::shakeDescendants(int rows, float range) {
    _state.shakeRows = rows;
    _state.shakeRange = range;
}

// The item it returns may move when the next one is added, so use it at once. Null when there are
// no vertices.
DrawItem* DrawList::submit(std::span<const Vertex> vertices, const Texture* texture, Paint paint) {
    if (vertices.empty()) return nullptr;
    if (_state.grey) paint.shading = Shading::Grey;
    // A plain colour can be greyed here at its vertices. With a texture the result depends on each
    // texel, so the paint carries the request on.
    const bool greyFill = !texture && paint.shading == Shading::Grey;
    DrawItem item{.globalOrder = _state.globalOrder,
                  .pass = paint.depthTested ? Pass::Transparent : Pass::Flat,
                  .distance = paint.depthTested ? distance() : 0,
                  .clip = _state.clip,
                  .texture = texture,
                  .paint = paint,
                  .firstVertex = _frame.vertices.size(),
                  .vertexCount = vertices.size()};
    const float* m = _toClip.m;
    for (const Vertex& vertex : vertices) {
        const auto [x, y] = vertex.position;
        const Color color = vertex.color * _state.color;
        // Positions have no z of their own, so the third column of the matrix drops out.
        _frame.vertices.push_back({{m[0] * x + m[4] * y + m[12], m[1] * x + m[5] * y + m[13],
                                    m[2] * x + m[6] * y + m[14], m[3] * x + m[7] * y + m[15]},
                                   vertex.uv,
                                   premultiplied(greyFill ? greyed(color) : color, paint)});
    }
    return &(_shaping < 0 ? _frame.items : _frame.clips[_shaping].shape).emplace_back(item);
}

void DrawList::triangles(std::span<const Vertex> vertices, const Texture* texture, Paint paint) {
    // Leaves out an unfinished triangle at the end: of 7 vertices, 6 are kept.
    submit(vertices.first(vertices.size() / 3 * 3), texture, paint);
}

void DrawList::quad(const Vertex (&corners)[4], const Texture* texture, Paint paint) {
    const Vertex vertices[] = {corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]};
    submit(vertices, texture, paint);
}

void DrawList::upright(const Rect& box, Vec2 uvLeast, Vec2 uvMost, Color color, const Texture* texture, Paint paint) {
    if (color.a == 0 || !mayShow(box)) return;
    const Vertex least{box.origin(), uvLeast, color}, most{{box.right(), box.top()}, uvMost, color};
    const Vertex vertices[] = {least, {{box.right(), box.y}, {uvMost.x, uvLeast.y}, color}, most, least,
                               most,  {{box.x, box.top()}, {uvLeast.x, uvMost.y}, color}};
    // Six vertices are never empty, so there is an item to point to.
    DrawItem& item = *submit(vertices, texture, paint);
    // Judges colour, opacity and paint alone; whether the texture has clear texels is not
    // considered here.
    item.solid = color.a == 255 && _state.color.a == 255 && paint.blend == Blend::Normal && !paint.depthTested;
    if (!item.solid || item.clip >= 0 || !_state.world.planar() || !staysUpright()) return;
    // In design units. On a screen 1000 wide, a box from 0.1 to 999.9 still covers it, so rounding
    // does not spoil the answer.
    constexpr float slack = 0.25f;
    const auto bounds = screenBounds(box);
    item.coversScreen =
        bounds && bounds->contains({slack, slack}) && bounds->contains({_screen.width - slack, _screen.height - slack});
}

void DrawList::fill(const Rect& box, Color color, Paint paint) {
    upright(box, {}, {}, color, nullptr, paint);
}

void DrawList::gradient(const Rect& box, Color top, Color bottom) {
    quad({{box.origin(), {}, bottom},
          {{box.right(), box.y}, {}, bottom},
          {{box.right(), box.top()}, {}, top},
          {{box.x, box.top()}, {}, top}});
}

void DrawList::picture(const Picture& picture, const Rect& box, Color color, Paint paint) {
    if (!picture) return;
    if (_state.shakeRows > 0) return shakenPicture(picture, box, color, paint);
    Texture& texture = *picture.texture;
    // Only for a picture that takes up its whole texture, as smaller levels of a shared one would
    // mix in its neighbours. A picture of 400 drawn 150 wide at one pixel a unit gives 0.375 and
    // switches mipmaps on; the setting stays with the texture.
    if (picture.size() == texture.size() && !texture.sampling().mipmaps) {
        const float stretch =
            std::max(std::abs(box.width) / picture.size().width, std::abs(box.height) / picture.size().height);
        if (stretch * pixelsPerUnit() < mipmapThreshold)
            texture.setSampling({texture.sampling().smooth, true, texture.sampling().repeat});
    }
    upright(box, picture.uv({0, 0}), picture.uv({1, 1}), color, &texture, paint);
}

void DrawList::shakenPicture(const Picture& picture, const Rect& box, Color color, Paint paint) {
    // The same seed gives the same offsets, so pictures that lie on each other with equal rows and
    // range shift as one within a frame.
    Random random(stage().frame());
    const auto rows = static_cast<float>(_state.shakeRows);
    for (int row = 0; row < _state.shakeRows; ++row) {
        // Shares of the height, counted from the box's y: of four rows, row 1 runs from 0.25 to
        // 0.5.
        const float low = static_cast<float>(row) / rows, high = low + 1 / rows;
        const Rect strip{box.x + random.real(-1, 1) * _state.shakeRange, box.y + box.height * low, box.width,
                         box.height / rows};
        upright(strip, picture.uv({0, low}), picture.uv({1, high}), color, picture.texture.get(), paint);
    }
}

void DrawList::nineSlice(const Picture& picture, const Rect& box, Insets rim, Color color, Paint paint) {
    if (!picture || !mayShow(box)) return;
    const Size source = picture.size();
    const auto x = sliceEdges(box.x, box.width, rim.left, rim.right),
               y = sliceEdges(box.y, box.height, rim.bottom, rim.top);
    // The rims as shares of the picture, apart from any shrinking on the box's side. In a box that
    // is too small the rims are therefore squeezed, not cropped.
    const auto u = sliceEdges(0, 1, rim.left / source.width, rim.right / source.width),
               v = sliceEdges(0, 1, rim.bottom / source.height, rim.top / source.height);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect slice{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            // Rims of zero width, or rims that meet, leave slices with nothing to show.
            if (slice.width == 0 || slice.height == 0) continue;
            upright(slice, picture.uv({u[column], v[row]}), picture.uv({u[column + 1], v[row + 1]}), color,
                    picture.texture.get(), paint);
        }
}

void DrawList::custom(Pass pass, std::function<void(const DrawContext&)> command) {
    // A command has no vertices to add to a clip's shape, so it is dropped here.
    if (_shaping >= 0) return;
    _frame.items.push_back({.globalOrder = _state.globalOrder,
                            .pass = pass,
                            .distance = pass == Pass::Transparent ? distance() : 0,
                            .clip = _state.clip,
                            .paint = {},
                            .command = static_cast<int>(_frame.commands.size())});
    // Added after its item, whose index is the count before this. The context is copied now,
    // because the state will have moved on by the time the command runs.
    _frame.commands.push_back({std::move(command),
                               {_state.world, _frame.view, _frame.projection, _camera.worldTransform().origin(),
                                _camera.flag(), _state.color, _state.grey}});
}

} // namespace sortie
