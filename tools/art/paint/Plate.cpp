/*
 * Turns a recipe into one flat, edged shape by asking, for each pixel, how far it lies from the
 * outline. paintPlate copies the recipe's parameters into a Plate, whose paint builds a Shape from
 * the name, margin and cuts and shades an image with the help of Shape::distance. That signed
 * distance, in pixels, drives the rim, the inner light, the halo and the final cut, so another
 * outline needs no painting code of its own. The y axis points down throughout.
 */
#include "tools/art/paint/Plate.h"

#include "tools/art/core/Job.h"

#include <glm/geometric.hpp>
#include <numbers>

namespace sortie::art {
namespace {

using Polygon = std::vector<glm::vec2>;

/// A star from -1 to 1 with a point at the top; an `inner` radius of 1 makes a regular polygon.
Polygon starPolygon(int points, float inner) {
    // Even steps land on radius 1 and odd steps on `inner`: a star of 5 points gets 10 vertices,
    // 36 degrees apart. At `inner` 1 the odd steps are skipped, which leaves 5 vertices, 72
    // degrees apart.
    Polygon vertices;
    for (int index = 0; index < 2 * points; index += inner < 1 ? 1 : 2) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(points);
        vertices.push_back(glm::vec2(std::sin(angle), -std::cos(angle)) * (index % 2 == 0 ? 1 : inner));
    }
    return vertices;
}

const std::map<std::string, Polygon> unitShapes{
    {"hex", starPolygon(6, 1)},
    {"pentagon", starPolygon(5, 1)},
    {"diamond", starPolygon(4, 1)},
    {"star", starPolygon(5, 0.5f)},
    {"sun", starPolygon(8, 0.76f)},
    {"seal", starPolygon(16, 0.87f)},
    {"shield",
     {{0, -1},
      {0.84f, -0.78f},
      {0.84f, 0.1f},
      {0.72f, 0.44f},
      {0.42f, 0.76f},
      {0, 1},
      {-0.42f, 0.76f},
      {-0.72f, 0.44f},
      {-0.84f, 0.1f},
      {-0.84f, -0.78f}}},
    {"pennant", {{-0.78f, -1}, {0.78f, -1}, {0.78f, 0.52f}, {0, 1}, {-0.78f, 0.52f}}},
};

// Each corner becomes two vertices around the centre. With a half size of 10 by 10 and a first cut
// of 4, the top left corner turns into (-10, -6) and (-6, -10). A cut of 0 makes the two coincide,
// which Shape::distance allows for.
Polygon cutBox(glm::vec2 half, glm::vec4 cuts) {
    const float x = half.x;
    const float y = half.y;
    return {{-x, cuts[0] - y}, {cuts[0] - x, -y}, {x - cuts[1], -y}, {x, cuts[1] - y},
            {x, y - cuts[2]},  {x - cuts[2], y},  {cuts[3] - x, y},  {-x, y - cuts[3]}};
}

std::vector<Color> colorsOf(const Recipe& recipe, std::string_view key) {
    std::vector<Color> colors;
    for (const std::string& name : recipe.list(key)) {
        colors.push_back(parseColor(name));
    }
    return colors;
}

Image paintPlate(const Recipe& recipe, Job&) {
    Plate plate;
    plate.shape = recipe.text("shape", plate.shape);
    const auto cuts = recipe.numbers("cut");
    // A short list repeats round the corners: `8` cuts all four, and `8,0` gives 8, 0, 8, 0.
    // Without a list the cuts stay 0.
    for (size_t corner = 0; corner < 4 && !cuts.empty(); ++corner) {
        plate.cuts[static_cast<int>(corner)] = cuts[corner % cuts.size()];
    }
    plate.margin = recipe.number("margin", 0);
    plate.fill = colorsOf(recipe, "fill");
    plate.edge = colorsOf(recipe, "edge");
    plate.edgeWidth = recipe.number("edge-width", plate.edgeWidth);
    plate.sideways = recipe.flag("sideways");
    plate.glow = recipe.color("glow", "none");
    plate.inner = recipe.color("inner", "none");
    plate.innerWidth = recipe.number("inner-width", plate.innerWidth);
    plate.core = recipe.color("core", "none");
    plate.corners = recipe.color("corners", "none");
    plate.cornerLength = recipe.number("corner-length", plate.cornerLength);
    plate.bar = recipe.color("bar", "none");
    plate.barSide = recipe.text("bar-side", plate.barSide);
    plate.gloss = recipe.number("gloss", 0);
    plate.bevel = recipe.number("bevel", 0);
    return plate.paint(recipe.size({64, 64}));
}

const Kind plateKind{"plate", paintPlate};

} // namespace

Shape::Shape(const std::string& name, glm::vec2 corner, glm::vec2 size, glm::vec4 cuts)
    : _center(corner + size / 2.0f), _half(size / 2.0f) {
    const float x = _half.x;
    const float y = _half.y;
    if (name == "round" || name == "circle") {
        // Leaving `_vertices` empty is what selects the rounded box formula in distance. In a box
        // that is not square, "circle" gives a capsule, as its radius is half the shorter side.
        _radius = name == "round" ? cuts[0] : std::min(x, y);
    } else if (name == "box") {
        _vertices = cutBox(_half, cuts);
    } else if (name == "octagon") {
        _vertices = cutBox(_half, glm::vec4(0.56f * std::min(x, y)));
    } else if (name == "slant") {
        _vertices = {{cuts[0] - x, -y}, {x, -y}, {x - cuts[0], y}, {-x, y}};
    } else if (const auto unit = unitShapes.find(name); unit != unitShapes.end()) {
        for (const glm::vec2 vertex : unit->second) {
            _vertices.push_back(vertex * _half);
        }
    } else {
        throw SourceError("there is no shape '" + name + "'");
    }
}

float Shape::distance(glm::vec2 point) const {
    point -= _center;
    if (_vertices.empty()) {
        // With a half size of 10, a radius of 4 and a point 13 to the right of the centre,
        // `beyond` is (7, -6), and the result is 7 + 0 - 4 = 3.
        const glm::vec2 beyond = glm::abs(point) - _half + _radius;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - _radius;
    }
    float nearest = INFINITY;
    bool inside = false;
    // Starting from the last vertex closes the polygon.
    glm::vec2 from = _vertices.back();
    for (const glm::vec2 to : _vertices) {
        const glm::vec2 side = to - from;
        // The small addend keeps a side of no length, as between the coinciding vertices of an
        // uncut corner, from dividing 0 by 0.
        const float along = glm::clamp(glm::dot(point - from, side) / (glm::dot(side, side) + 1e-6f), 0.0f, 1.0f);
        const glm::vec2 gap = point - from - side * along;
        nearest = std::min(nearest, glm::dot(gap, gap));
        // Counts the sides crossed by a ray to the right; an odd number means inside. The first
        // test also rules out level sides, so `side.y` is not 0 in the division.
        if ((from.y > point.y) != (to.y > point.y) && point.x < from.x + side.x * (point.y - from.y) / side.y) {
            inside = !inside;
        }
        from = to;
    }
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

Color gradientAt(const std::vector<Color>& stops, float share) {
    // This must come first, since `stops.size() - 1` would wrap round for an empty list.
    if (stops.empty()) {
        return Color(0);
    }
    // With three stops, a share of 0.75 gives position 1.5, halfway between the second and the
    // third. A share of 1 gives position 2, where the index after it is held to the last stop.
    const float position = glm::clamp(share, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
    const auto first = static_cast<size_t>(position);
    return Image::straight(glm::mix(Image::premultiplied(stops[first]),
                                    Image::premultiplied(stops[std::min(first + 1, stops.size() - 1)]),
                                    glm::fract(position)));
}

Image Plate::paint(glm::ivec2 size) const {
    constexpr float barWidth = 4;
    const glm::vec2 box = glm::vec2(size) - 2 * margin;
    const Shape outline(shape, glm::vec2(margin), box, cuts);
    Image image(size);
    image.shade([&](glm::vec2 point) {
        const float distance = outline.distance(point);
        const glm::vec2 local = point - margin;
        const glm::vec2 share = local / box;
        const float along = sideways ? share.x : share.y;
        Image::Pixel pixel = Image::premultiplied(gradientAt(fill, along));
        // Lays a colour over what is there, so the order of the calls below is the order of the
        // layers, from the bottom up.
        const auto lay = [&pixel](Color color, float amount) {
            pixel = Image::premultiplied(color) * amount + pixel * (1 - color.a * amount);
        };
        lay(core, 1 - glm::smoothstep(0.0f, 0.62f, glm::length(share - 0.5f)));
        // Fades quadratically inwards: with a width of 8 it is full at the edge, a quarter at 4
        // pixels in and nothing at 8.
        lay(inner, std::pow(glm::clamp(1 + distance / innerWidth, 0.0f, 1.0f), 2.0f));
        lay(Color(1, 1, 1, gloss), coverage(local.y - box.y * 0.48f) * (1 - share.y * 1.3f));
        const float fromBarSide = barSide == "left" ? local.x : barSide == "top" ? local.y : box.y - local.y;
        Color rim = gradientAt(edge, along);
        if (bevel > 0) {
            // Compares the distance a step up and to the left: positive where the rim faces that
            // way, negative on the opposite side. The inner part of the rim takes the reverse
            // sign, so that it reads as a ridge.
            const float facing = outline.distance(point + glm::vec2(-0.4f, -0.9f)) - distance;
            const bool outerHalf = distance > -edgeWidth * 0.6f;
            rim = shaded(rim, 0.5f + bevel * facing * (outerHalf ? 0.28f : -0.2f));
        }
        lay(rim, coverage(-distance - edgeWidth));
        lay(bar, coverage(fromBarSide - barWidth));
        // The larger of the two gaps is small just near a corner, and the second factor keeps to a
        // strip along the outline; together they leave brackets.
        const glm::vec2 fromSides = glm::min(local, box - local);
        lay(corners,
            coverage(std::max(fromSides.x, fromSides.y) - cornerLength) * coverage(-distance - edgeWidth - 1.5f));
        // The halo dies out exactly where the margin ends; without a margin there is none, and no
        // division by it.
        const float halo = margin > 0 ? std::pow(glm::clamp(1 - distance / margin, 0.0f, 1.0f), 2.5f) : 0;
        // The layers above may spill past the outline, and this last mix cuts them off with a
        // smooth edge.
        return Image::straight(glm::mix(Image::premultiplied(glow) * halo, pixel, coverage(distance)));
    });
    return image;
}

} // namespace sortie::art
