#pragma once

#include "engine/render/DrawList.h"

#include <vector>

namespace sortie {

/// A vertex as the GPU takes it: in clip space, its colour premultiplied.
struct GpuVertex {
    float position[4];
    Vec2 uv;
    Color color;
};

/// A run of triangles with one texture and paint, or one custom command.
struct DrawItem {
    float globalOrder = 0;
    Pass pass = Pass::Flat;
    float distance = 0;
    int clip = -1;
    const Texture* texture = nullptr;
    Paint paint;
    std::size_t firstVertex = 0, vertexCount = 0;
    int command = -1;
    /// No vertex is see-through, so with an opaque texture it needs no blending.
    bool solid = false;
    bool coversScreen = false;
};

/// An area that drawing is cut to, inside that of its parent.
struct ClipRegion {
    int parent = -1;
    /// In design units; already cut to the parent's.
    Rect bounds;
    /// Whether the bounds alone don't describe it, and `shape` has to go into the stencil buffer.
    bool stencilled = false, inverted = false;
    std::vector<DrawItem> shape;
};

/// All that one camera sees in one frame, in drawing order.
struct CameraFrame {
    struct Command {
        std::function<void(const DrawContext&)> run;
        DrawContext context;
    };

    Mat4 view, projection;
    std::vector<GpuVertex> vertices;
    std::vector<DrawItem> items;
    std::vector<ClipRegion> clips;
    std::vector<Command> commands;
};

} // namespace sortie
