#pragma once

#include "engine/render/DrawList.h"

#include <string>
#include <string_view>

namespace sortie {

/// A picture as a widget wears it: stretched over a box, with a rim that keeps its size.
struct Skin {
    std::string name;
    Picture picture;
    Insets rim;

    /// An empty name shows nothing.
    void load(std::string_view pictureName);
    explicit operator bool() const { return static_cast<bool>(picture); }
    void draw(DrawList& list, const Rect& box, Color color = {}, Paint paint = {}) const;
};

} // namespace sortie
