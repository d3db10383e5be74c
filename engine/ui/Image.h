#pragma once

#include "engine/ui/Widget.h"

namespace sortie {

/// A picture, as large as the picture unless it has a size. Its colour tints the picture but not its children.
class Image : public Widget {
public:
    enum class Fit { Stretch, Contain, Cover };

    explicit Image(std::string_view picture = {});

    /// A file or a frame of a loaded sheet; empty for none.
    Image& setPicture(std::string_view picture);
    const std::string& pictureName() const { return _skin.name; }
    /// The rim that is not stretched.
    Image& setSlice(Insets rim);
    Image& setFit(Fit fit);
    Image& setFlipped(bool horizontally, bool vertically = false);
    Image& setBlend(Blend blend);
    Image& setShading(Shading shading);

    std::string_view kind() const override { return "image"; }

protected:
    Owned<Node> cloneSelf() const override;
    void configure(const LayoutElement& element) override;
    Size measureContent(Extent known) override;
    void draw(DrawList& list) override;

private:
    Skin _skin;
    Paint _paint;
    Fit _fit = Fit::Stretch;
    int _alpha = 255;
    bool _flippedX = false, _flippedY = false;
};

} // namespace sortie
