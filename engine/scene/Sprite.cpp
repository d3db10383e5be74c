/*
 * Draws a picture over the node's box and plays frame sequences by swapping that picture. The
 * constructors that take a picture and both setters end in the `setPicture` that also resizes the
 * node, and `animate` goes through it for each frame it shows.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"

#include <algorithm>

namespace sortie {

Sprite::Sprite() {
    setAnchor({0.5, 0.5});
}
Sprite::Sprite(std::string_view name) : Sprite(Picture::load(name)) {}
Sprite::Sprite(Picture picture) : Sprite() {
    setPicture(std::move(picture));
}

Owned<Node> Sprite::cloneSelf() const {
    return Owned<Node>(new Sprite(*this));
}

Sprite& Sprite::setPicture(std::string_view name) {
    return setPicture(Picture::load(name));
}

Sprite& Sprite::setPicture(Picture picture) {
    _picture = std::move(picture);
    // Overwrites any earlier size, so a sprite that is to be stretched needs its `setSize` after
    // this.
    setSize(_picture.size());
    return *this;
}

Sprite& Sprite::setFlipped(bool horizontally, bool vertically) {
    _flippedX = horizontally;
    _flippedY = vertically;
    return *this;
}

Sprite& Sprite::setBlend(Blend blend) {
    _paint.blend = blend;
    return *this;
}

Sprite& Sprite::setShading(Shading shading) {
    _paint.shading = shading;
    return *this;
}

Sprite& Sprite::setDepthTested(bool tested) {
    _paint.depthTested = tested;
    return *this;
}

void Sprite::draw(DrawList& list) {
    // A flipped axis starts at the far edge and runs backwards: at width 100, x is 100 and the
    // width -100, which covers the same area mirrored.
    const Rect box{_flippedX ? width() : 0, _flippedY ? height() : 0, _flippedX ? -width() : width(),
                   _flippedY ? -height() : height()};
    list.picture(_picture, box, {}, _paint);
}

inline namespace act {

Action animate(std::vector<Picture> frames, double framesPerSecond) {
    if (frames.empty() || framesPerSecond <= 0) return {};
    const auto shared = std::make_shared<const std::vector<Picture>>(std::move(frames));
    const int count = static_cast<int>(shared->size());
    return tweenFrom(count / framesPerSecond, [shared, count](Node& node) {
        return [&sprite = dynamic_cast<Sprite&>(node), shared, count](float share) {
            // With 4 frames, share 0.5 picks index 2; share 1 would give 4, so the clamp holds it
            // at 3.
            sprite.setPicture((*shared)[std::clamp(static_cast<int>(share * static_cast<float>(count)), 0, count - 1)]);
        };
    });
}

} // namespace act
} // namespace sortie
