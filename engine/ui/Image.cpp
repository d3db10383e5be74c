#include "engine/ui/Image.h"

#include "engine/ui/LayoutElement.h"

#include <algorithm>

namespace sortie {

Image::Image(std::string_view picture) {
    setAnchor({0.5f, 0.5f});
    setCascadeColor(false);
    setPicture(picture);
}

Owned<Node> Image::cloneSelf() const {
    return Owned<Node>(new Image(*this));
}

void Image::configure(const LayoutElement& element) {
    Widget::configure(element);
    _skin.load(element.string("src", _skin.name));
    if (element.has("slice")) _skin.rim = element.insets("slice");
    _fit = static_cast<Fit>(element.choice("fit", {"stretch", "contain", "cover"}, static_cast<int>(_fit)));
    _paint.blend =
        static_cast<Blend>(element.choice("blend", {"normal", "add", "multiply"}, static_cast<int>(_paint.blend)));
    const Color tint = element.color("color", color().withAlpha(_alpha));
    setColor(tint);
    _alpha = tint.a;
}

Image& Image::setPicture(std::string_view picture) {
    const Size before = _skin.picture.size();
    _skin.load(picture);
    if (_skin.picture.size() != before) contentChanged();
    return *this;
}

Image& Image::setSlice(Insets rim) {
    _skin.rim = rim;
    contentChanged();
    return *this;
}

Image& Image::setFit(Fit fit) {
    _fit = fit;
    return *this;
}

Image& Image::setFlipped(bool horizontally, bool vertically) {
    _flippedX = horizontally;
    _flippedY = vertically;
    return *this;
}

Image& Image::setBlend(Blend blend) {
    _paint.blend = blend;
    return *this;
}

Image& Image::setShading(Shading shading) {
    _paint.shading = shading;
    return *this;
}

Size Image::measureContent(Extent known) {
    const Size natural = _skin.picture.size();
    // A frame grows round what it holds.
    if (natural.empty() || _skin.rim != Insets()) {
        const Size children = Widget::measureContent(known);
        return {std::max(natural.width, children.width), std::max(natural.height, children.height)};
    }
    if (known[0]) return natural * (*known[0] / natural.width);
    return known[1] ? natural * (*known[1] / natural.height) : natural;
}

void Image::draw(DrawList& list) {
    Widget::draw(list);
    if (!_skin || size().empty()) return;
    const Size natural = _skin.picture.size();
    const float across = width() / natural.width, down = height() / natural.height;
    const Color shade = brightness().withAlpha(_alpha);
    const auto submit = [&] {
        if (_fit == Fit::Cover) {
            const Size seen = size() * (1 / std::max(across, down));
            list.picture(_skin.picture.part({natural.center() - seen.center(), seen}), localBox(), shade, _paint);
        } else {
            const Size drawn = _fit == Fit::Contain ? natural * std::min(across, down) : size();
            _skin.draw(list, {size().center() - drawn.center(), drawn}, shade, _paint);
        }
    };
    if (!_flippedX && !_flippedY) return submit();
    const Vec3 corner{_flippedX ? width() : 0, _flippedY ? height() : 0, 0};
    list.transformed(Mat4::translation(corner) * Mat4::scaling({_flippedX ? -1 : 1, _flippedY ? -1 : 1, 1}), submit);
}

} // namespace sortie
