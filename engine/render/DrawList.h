#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Picture.h"
#include "engine/scene/Color.h"

#include <functional>
#include <span>

namespace sortie {

class Camera;
class Node;
struct CameraFrame;
struct DrawItem;

/// A corner of a triangle in a node's own space.
struct Vertex {
    Vec2 position;
    Vec2 uv = {};
    Color color = {};
};

/// The widths of a picture's rim that keep their size when it is stretched.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// Within one camera and one global order, the passes are drawn in this order. `Transparent` goes from far to near,
/// the others in tree order.
enum class Pass { Sky, Opaque, Transparent, Flat };

/// What a custom command knows when it runs.
struct DrawContext {
    Mat4 world, view, projection;
    /// The camera's place in the world, and its flag.
    Vec3 eye;
    unsigned cameraFlag = 0;
    /// The node's displayed tint and opacity.
    Color color;
    bool grey = false;
};

/// Takes down what the nodes show to one camera. Everything is given in the space of the node that is drawing; its
/// transform, tint, opacity, grey state, order and clipping are applied here. Nothing in it touches OpenGL.
class DrawList {
public:
    void fill(const Rect& box, Color color, Paint paint = {});
    void gradient(const Rect& box, Color top, Color bottom);
    /// A box of negative width or height mirrors the picture.
    void picture(const Picture& picture, const Rect& box, Color color = {}, Paint paint = {});
    void nineSlice(const Picture& picture, const Rect& box, Insets rim, Color color = {}, Paint paint = {});
    /// Three vertices a triangle. The texture may be null, and has to last until the frame is drawn.
    void triangles(std::span<const Vertex> vertices, const Texture* texture = nullptr, Paint paint = {});
    /// Four corners, going round.
    void quad(const Vertex (&corners)[4], const Texture* texture = nullptr, Paint paint = {});

    /// Runs OpenGL calls in their turn, after every node has submitted. On entry: blending is on and premultiplied
    /// (off for `Sky` and `Opaque`), the depth test is on for `Opaque` and `Transparent`, depth writes only for
    /// `Opaque`, and culling is off. The command may change any of that, but not scissor, stencil or viewport.
    void custom(Pass pass, std::function<void(const DrawContext&)> command);
    /// While `submit` runs, cuts what it submits to a box.
    void clipped(const Rect& box, const std::function<void()>& submit);
    /// While `submit` runs, applies one more transform inside the node's own.
    void transformed(const Mat4& transform, const std::function<void()>& submit);
    /// For `Node::drawClipShape`: submits a hidden child as the shape, and chooses to keep what lies outside the shape.
    void stencil(Node& shape, bool inverted);
    /// Makes the pictures of the node's descendants tremble sideways, in that many rows.
    void shakeDescendants(int rows, float range);

    const Camera& camera() const { return _camera; }
    const Mat4& world() const { return _state.world; }
    Color color() const { return _state.color; }
    /// Pixels of the window for one unit of the node's space, for choosing a level of detail.
    float pixelsPerUnit() const;
    float pixelsPerDesignUnit() const { return _pixelsPerDesignUnit; }
    /// How far past a whole pixel of the window a point lies, in pixels. Absent unless the node is flat, upright
    /// and unscaled.
    std::optional<Vec2> pixelPhase(Vec2 point) const;
    /// False when nothing of the box can be seen.
    bool mayShow(const Rect& box) const;

    /// Takes down the tree as the camera sees it.
    static void record(Node& root, const Camera& camera, float pixelsPerDesignUnit, CameraFrame& frame);

private:
    /// What a node takes over from its ancestors.
    struct State {
        Mat4 world;
        Color color;
        float globalOrder = 0;
        unsigned cameraMask = 1;
        int clip = -1;
        bool grey = false;
        int shakeRows = 0;
        float shakeRange = 0;
    };

    DrawList(const Camera& camera, float pixelsPerDesignUnit, CameraFrame& frame);
    void visit(Node& node, const State& inherited);
    void visitShown(Node& node, const State& inherited);
    void setWorld(const Mat4& world);
    DrawItem* submit(std::span<const Vertex> vertices, const Texture* texture, Paint paint);
    void upright(const Rect& box, Vec2 uvLeast, Vec2 uvMost, Color color, const Texture* texture, Paint paint);
    void shakenPicture(const Picture& picture, const Rect& box, Color color, Paint paint);
    std::optional<Rect> screenBounds(const Rect& box) const;
    bool staysUpright() const;
    int openClip(const Rect& box, Node* shaper);
    float distance() const;

    const Camera& _camera;
    CameraFrame& _frame;
    /// From the world, and from the node that is drawing, to clip space.
    Mat4 _viewProjection, _toClip;
    Size _screen;
    bool _showsDesignPlane;
    float _pixelsPerDesignUnit;
    State _state;
    /// The clip whose shape is being taken down, or -1.
    int _shaping = -1;
};

} // namespace sortie
