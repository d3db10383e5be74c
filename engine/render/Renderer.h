#pragma once

#include "engine/render/FlatShaders.h"
#include "engine/render/Frame.h"

namespace sortie {

class Stage;

/// Draws a stage into the bound framebuffer, which needs depth and stencil. Neighbouring triangles of one texture and
/// paint share a draw call. Filling is what costs on a software rasteriser, so whatever lies under an opaque
/// full-screen picture is skipped, and opaque pictures are not blended.
class Renderer {
public:
    /// The renderer of the process's one context.
    static Renderer& shared();

    /// Records and submits.
    void draw(Stage& stage, const Rect& viewportPixels);
    /// Lists what the stage shows.
    void record(Stage& stage, const Rect& viewportPixels);
    /// Hands what was just recorded to OpenGL.
    void submit();
    int drawCalls() const { return _drawCalls; }

private:
    /// What triangles have to agree on to be drawn in one call.
    struct BatchKey {
        const Texture* texture = nullptr;
        FlatShader shader = FlatShader::Fill;
        bool blended = true, multiplies = false, depthTested = false;

        bool operator==(const BatchKey&) const = default;
    };

    Renderer();
    void dropHiddenItems();
    void drawCamera(const CameraFrame& frame);
    void queue(const CameraFrame& frame, const DrawItem& item, const BatchKey& key);
    void flush();
    void runCommand(const CameraFrame::Command& command, Pass pass);
    void applyClip(const CameraFrame& frame, int clip);
    void writeStencil(const CameraFrame& frame, const std::vector<int>& regions);
    void scissor(const Rect& bounds) const;

    FlatShaders _shaders;
    unsigned _vertexArray = 0, _vertexBuffer = 0;
    std::vector<CameraFrame> _frames;
    std::vector<GpuVertex> _batch;
    BatchKey _batchKey;
    /// The clip regions whose shapes the stencil buffer holds.
    std::vector<int> _stencilled;
    Rect _viewport;
    Size _screen;
    float _time = 0;
    int _drawCalls = 0;
};

} // namespace sortie
