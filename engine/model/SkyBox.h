#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace sortie {

/// Six square pictures around the viewer. They are decoded and uploaded when first drawn.
class CubeTexture {
public:
    /// Right, left, top, bottom, front (+z), back. A missing one is a diagnostic.
    explicit CubeTexture(std::array<std::string, 6> faces, bool smooth = true);
    ~CubeTexture();
    CubeTexture(const CubeTexture&) = delete;
    CubeTexture& operator=(const CubeTexture&) = delete;

    /// Only while drawing.
    void bind();

private:
    std::array<std::string, 6> _faces;
    bool _smooth;
    unsigned _name = 0;
};

/// Fills whatever its camera's 3D world leaves empty. Only the camera's turn matters, not its place.
class SkyBox : public Node {
public:
    explicit SkyBox(std::shared_ptr<CubeTexture> texture) : _texture(std::move(texture)) {}

    const std::shared_ptr<CubeTexture>& texture() const { return _texture; }

protected:
    Owned<Node> cloneSelf() const override;
    void draw(DrawList& list) override;

private:
    std::shared_ptr<CubeTexture> _texture;
};

} // namespace sortie
