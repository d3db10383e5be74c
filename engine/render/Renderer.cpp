/*
 * Turns a stage into OpenGL calls in two steps: record() stores the viewport, the time and one
 * CameraFrame for each camera, and submit() draws those frames in order. There, queue() gathers
 * vertices in _batch until the key changes, and flush() draws them. A change of clip or a custom
 * command flushes first, because both alter GL state that the waiting triangles rely on. flush()
 * sets blending and depth itself, while scissor and stencil are left to applyClip() and
 * writeStencil().
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/Gl.h"
#include "engine/render/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Stage.h"
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

namespace sortie {
namespace {

/// Each shape in force takes one bit of the stencil buffer.
constexpr std::size_t stencilBits = 8;

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

int wholePixels(float value) {
    return static_cast<int>(std::lround(value));
}

FlatShader shaderOf(const DrawItem& item) {
    if (!item.texture) return FlatShader::Fill;
    switch (item.paint.shading) {
    case Shading::Grey: return FlatShader::Grey;
    case Shading::Bloom: return FlatShader::Bloom;
    case Shading::Noise: return FlatShader::Noise;
    default: return FlatShader::Picture;
    }
}

// Texture::opaque() may have to upload the texture to know the answer, and binds it then. Testing
// `solid` first spares that for items that are blended anyway.
bool isOpaque(const DrawItem& item) {
    return item.solid && (!item.texture || item.texture->opaque());
}

} // namespace

Renderer& Renderer::shared() {
    static Renderer renderer;
    return renderer;
}

Renderer::Renderer() {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const auto attribute = [](GLuint location, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Only the byte colour is normalised, so that 255 reaches the shader as 1.0.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(GpuVertex),
                              reinterpret_cast<void*>(offset));
    };
    attribute(0, 4, GL_FLOAT, offsetof(GpuVertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(GpuVertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
}

void Renderer::draw(Stage& stage, const Rect& viewportPixels) {
    record(stage, viewportPixels);
    submit();
}

void Renderer::record(Stage& stage, const Rect& viewportPixels) {
    _viewport = viewportPixels;
    _screen = stage.visibleSize();
    _time = static_cast<float>(stage.elapsed());
    _drawCalls = 0;
    GlyphAtlas::shared().trim();
    const std::vector<Camera*> cameras = stage.cameras();
    _frames.resize(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i)
        DrawList::record(stage.root(), *cameras[i], _viewport.width / _screen.width, _frames[i]);
}

void Renderer::submit() {
    dropHiddenItems();
    // The pictures that this frame shows for the first time decode side by side rather than one after the other as
    // they are bound: a page that opens with a score of them waits only for the largest.
    for (const CameraFrame& frame : _frames)
        for (const DrawItem& item : frame.items)
            if (item.texture) item.texture->prefetch();

    glViewport(wholePixels(_viewport.x), wholePixels(_viewport.y), wholePixels(_viewport.width),
               wholePixels(_viewport.height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (CameraFrame& frame : _frames) {
        drawCamera(frame);
        frame.commands.clear();
    }
}

void Renderer::dropHiddenItems() {
    bool covered = false;
    // Goes from the camera drawn last to the first. With a cover in the second of three, the third
    // stays whole, the second loses what lies before the cover, and the first loses everything.
    for (auto frame = _frames.rbegin(); frame != _frames.rend(); ++frame) {
        auto& items = frame->items;
        if (covered) items.clear();
        const auto cover = std::find_if(items.rbegin(), items.rend(),
                                        [](const DrawItem& item) { return item.coversScreen && isOpaque(item); });
        if (cover == items.rend()) continue;
        // base() points one past the item found: for a cover at index 5 it is 6, so items 0 to 4
        // go and the cover stays.
        items.erase(items.begin(), std::prev(cover.base()));
        covered = true;
    }
}

void Renderer::drawCamera(const CameraFrame& frame) {
    if (std::ranges::any_of(frame.items,
                            [](const DrawItem& item) { return item.command >= 0 || item.paint.depthTested; })) {
        // glClear obeys the depth mask, which flush() leaves off.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // The indices count within one frame's clips, so those of the previous camera mean nothing
    // here.
    _stencilled.clear();
    int clip = -1;
    for (const DrawItem& item : frame.items) {
        if (item.clip != clip) applyClip(frame, clip = item.clip);
        if (item.command >= 0)
            runCommand(frame.commands[item.command], item.pass);
        else
            queue(frame, item,
                  {item.texture, shaderOf(item), !isOpaque(item), item.paint.blend == Blend::Multiply,
                   item.paint.depthTested});
    }
    // Draws the last batch and turns the scissor off, which would otherwise cut the next camera's
    // depth clear.
    applyClip(frame, -1);
}

void Renderer::queue(const CameraFrame& frame, const DrawItem& item, const BatchKey& key) {
    // The old key must still be in place here, since flush() draws the waiting vertices by it.
    if (key != _batchKey) flush();
    _batchKey = key;
    const GpuVertex* first = frame.vertices.data() + item.firstVertex;
    _batch.insert(_batch.end(), first, first + item.vertexCount);
}

void Renderer::flush() {
    if (_batch.empty()) return;
    _shaders.use(_batchKey.shader, _time);
    if (_batchKey.texture) _batchKey.texture->bind();
    setEnabled(GL_BLEND, _batchKey.blended);
    // Colours are premultiplied, hence GL_ONE. Multiplying a half-opaque mid grey, stored as 0.25
    // with alpha 0.5, into 0.8 gives 0.25 * 0.8 + 0.8 * 0.5 = 0.6.
    glBlendFuncSeparate(_batchKey.multiplies ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
    setEnabled(GL_DEPTH_TEST, _batchKey.depthTested);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_batch.size() * sizeof(GpuVertex)), _batch.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_batch.size()));
    _batch.clear();
    ++_drawCalls;
}

void Renderer::runCommand(const CameraFrame::Command& command, Pass pass) {
    flush();
    // Keeps a command's attribute setup out of the renderer's own vertex array.
    glBindVertexArray(0);
    setEnabled(GL_BLEND, pass == Pass::Transparent || pass == Pass::Flat);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    setEnabled(GL_DEPTH_TEST, pass == Pass::Opaque || pass == Pass::Transparent);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(pass == Pass::Opaque);
    guard([&] { command.run(command.context); });
    // flush() does not set any of the following, so what a command changed is put back here.
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBlendEquation(GL_FUNC_ADD);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    ++_drawCalls;
}

void Renderer::scissor(const Rect& bounds) const {
    const float scaleX = _viewport.width / _screen.width, scaleY = _viewport.height / _screen.height;
    const int left = wholePixels(_viewport.x + bounds.x * scaleX),
              bottom = wholePixels(_viewport.y + bounds.y * scaleY);
    // The size is the difference of the rounded edges, so that neighbours meet. At scale 1.5 and
    // viewport x 0, bounds from 1 to 2 cover pixels 2 to 3, and the next region starts at 3;
    // rounding the width by itself would give 2.
    glScissor(left, bottom, wholePixels(_viewport.x + bounds.right() * scaleX) - left,
              wholePixels(_viewport.y + bounds.top() * scaleY) - bottom);
}

void Renderer::applyClip(const CameraFrame& frame, int clip) {
    flush();
    std::vector<int> regions;
    // Runs from the innermost region outwards. Past eight shapes, regions further out count only
    // through the bounds, which are already cut to their parents'.
    for (int region = clip; region >= 0 && regions.size() < stencilBits; region = frame.clips[region].parent)
        if (frame.clips[region].stencilled) regions.push_back(region);
    setEnabled(GL_SCISSOR_TEST, clip >= 0);
    setEnabled(GL_STENCIL_TEST, !regions.empty());
    // The buffer is kept while the same shapes apply, even if an unclipped item came between.
    if (!regions.empty() && regions != _stencilled) writeStencil(frame, regions);
    if (clip >= 0) scissor(frame.clips[clip].bounds);
}

void Renderer::writeStencil(const CameraFrame& frame, const std::vector<int>& regions) {
    _stencilled = regions;
    // The bounds are those of the innermost shape, not of the clip asked for, which may be a
    // smaller child: a sibling with the same shapes will reuse this buffer. applyClip() narrows
    // the scissor afterwards.
    scissor(frame.clips[regions.front()].bounds);
    // The clear obeys this mask, and the previous write left it at a single bit.
    glStencilMask(0xFF);
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 0xFF, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    GLint wanted = 0;
    for (std::size_t bit = 0; bit < regions.size(); ++bit) {
        const ClipRegion& region = frame.clips[regions[bit]];
        glStencilMask(1u << bit);
        for (const DrawItem& item : region.shape)
            queue(frame, item, {item.texture, item.texture ? FlatShader::Cutout : FlatShader::Fill});
        // Each shape needs its own draw, because the mask for its bit changes with the next one.
        flush();
        // With two regions, the second inverted, `wanted` is binary 01: a pixel passes inside the
        // first and outside the second. Unused bits were cleared and match as 0.
        if (!region.inverted) wanted |= 1 << bit;
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilFunc(GL_EQUAL, wanted, 0xFF);
}

} // namespace sortie
