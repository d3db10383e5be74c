#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

namespace sortie {

/// A picture stretched over the node's box, anchored at its centre.
class Sprite : public Node {
public:
    Sprite();
    /// A frame name or a file.
    explicit Sprite(std::string_view name);
    explicit Sprite(Picture picture);

    const Picture& picture() const { return _picture; }
    /// Takes on the picture's size.
    Sprite& setPicture(std::string_view name);
    Sprite& setPicture(Picture picture);
    Sprite& setFlipped(bool horizontally, bool vertically = false);
    Sprite& setBlend(Blend blend);
    Sprite& setShading(Shading shading);
    Sprite& setDepthTested(bool tested);

protected:
    Owned<Node> cloneSelf() const override;
    void draw(DrawList& list) override;

private:
    Picture _picture;
    Paint _paint;
    bool _flippedX = false, _flippedY = false;
};

inline namespace act {
/// Shows the frames one after another on a `Sprite`, which keeps the last.
Action animate(std::vector<Picture> frames, double framesPerSecond);
} // namespace act

} // namespace sortie
