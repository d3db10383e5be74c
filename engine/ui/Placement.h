#pragma once

#include "engine/render/DrawList.h"

#include <array>
#include <optional>

namespace sortie {

class LayoutElement;

/// A width or height as a layout states it.
struct Length {
    enum class Kind { Auto, Fixed, Fill };
    Kind kind = Kind::Auto;
    float units = 0;
    /// `Fixed`: the part of the parent that is added to the units. `Fill`: the weight.
    float share = 0;

    static Length fixed(float units, float share = 0) { return {Kind::Fixed, units, share}; }
    static Length fill(float weight = 1) { return {Kind::Fill, 0, weight}; }
    /// Absent unless it is fixed and the parent's length is known or not needed.
    std::optional<float> resolve(std::optional<float> parent) const;
};

/// A width and a height, either of which may not be known yet.
using Extent = std::array<std::optional<float>, 2>;

/// How a widget wants to be sized and placed by its parent. Arrays hold x, then y.
struct Placement {
    std::array<Length, 2> size, minSize, maxSize;
    Insets margin;
    /// The edge or corner of its room that it keeps to: 0, 0.5 or 1 along each axis.
    std::optional<Vec2> edge;
    /// Or the point of its room that its anchor lies on.
    std::optional<std::array<Length, 2>> point;
    Vec2 shift;
    /// The anchor that it was declared with; absent for a widget made in code.
    std::optional<Vec2> anchor;
    bool keepsRoom = false;
    bool floats = false;
    /// A layout's root or a template, which any widget places. Other elements belong to their first parent.
    bool portable = false;

    void read(const LayoutElement& element);
};

enum class Flow { Free, Row, Column, Grid };
enum class Justify { Start, Center, End, Between, Evenly, Around };

/// How a widget arranges its children.
struct Arrangement {
    Flow flow = Flow::Free;
    Insets padding;
    Vec2 gap;
    /// Across a row or column: 0 is left or bottom, 1 is right or top.
    float align = 0.5f;
    Justify justify = Justify::Start;
    int columns = 1;

    void read(const LayoutElement& element);
};

/// What the insets add to a width and a height.
inline Size totalOf(const Insets& insets) {
    return {insets.left + insets.right, insets.top + insets.bottom};
}
/// What is left of a box inside the insets.
Rect inset(const Rect& box, const Insets& insets);

} // namespace sortie
