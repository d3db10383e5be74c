#pragma once

#include "tools/art/image/Image.h"

#include <glm/vec4.hpp>

namespace sortie::art {

/// An outline that fills a box, known by the distance of any point to its edge.
class Shape {
public:
    /// `cuts` are the sizes of a box's cut corners, clockwise from the top left; "round" and "slant" use the first.
    Shape(const std::string& name, glm::vec2 corner, glm::vec2 size, glm::vec4 cuts);

    /// Negative inside.
    float distance(glm::vec2 point) const;

private:
    glm::vec2 _center;
    glm::vec2 _half;
    float _radius = 0;
    std::vector<glm::vec2> _vertices; ///< None for a rounded box.
};

/// A filled, edged shape: the stuff that panels, buttons, frames and badges are made of.
struct Plate {
    std::string shape = "box";
    glm::vec4 cuts{0};
    float margin = 0;        ///< Room left round the shape, for its glow.
    std::vector<Color> fill; ///< Gradient stops from top to bottom.
    std::vector<Color> edge;
    float edgeWidth = 1.5f;
    bool sideways = false; ///< The gradients run from left to right.
    Color glow{0};         ///< Outside the edge.
    Color inner{0};        ///< Inside the edge.
    float innerWidth = 8;
    Color core{0};    ///< A light in the middle.
    Color corners{0}; ///< Brackets on the corners.
    float cornerLength = 16;
    Color bar{0}; ///< A strip along one side.
    std::string barSide = "left";
    float gloss = 0;
    float bevel = 0;

    Image paint(glm::ivec2 size) const;
};

/// The colour at `share` (0 to 1) of evenly spread stops; transparent when there are none.
Color gradientAt(const std::vector<Color>& stops, float share);
/// How much of a pixel lies inside an edge that is `distance` away.
inline float coverage(float distance) {
    return glm::clamp(0.5f - distance, 0.0f, 1.0f);
}

} // namespace sortie::art
