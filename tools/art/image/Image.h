#pragma once

#include "tools/art/image/Color.h"

#include <glm/common.hpp>
#include <vector>

namespace sortie::art {

/// A picture being painted. Pixels are premultiplied by their opacity; row 0 is the top.
class Image {
public:
    using Pixel = glm::vec4;

    Image() = default;
    explicit Image(glm::ivec2 size, Color fill = Color(0));

    int width() const { return _size.x; }
    int height() const { return _size.y; }
    glm::ivec2 size() const { return _size; }
    Pixel& at(int x, int y) { return _pixels[static_cast<size_t>(y * _size.x + x)]; }
    const Pixel& at(int x, int y) const { return _pixels[static_cast<size_t>(y * _size.x + x)]; }
    std::vector<Pixel>& pixels() { return _pixels; }
    const std::vector<Pixel>& pixels() const { return _pixels; }
    /// Interpolates between pixel centres; transparent outside the picture.
    Pixel sample(glm::vec2 point) const;

    static Pixel premultiplied(Color color) {
        return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
    }
    static Color straight(Pixel pixel) {
        return pixel.a > 0 ? Color(pixel.r / pixel.a, pixel.g / pixel.a, pixel.b / pixel.a, pixel.a) : Color(0);
    }

    /// Lays a colour over one pixel.
    void blend(int x, int y, Color color) { at(x, y) = premultiplied(color) + at(x, y) * (1 - color.a); }
    /// Lays `Color shader(glm::vec2 pixelCentre)` over every pixel.
    template <typename Shader>
    void shade(const Shader& shader) {
        for (int y = 0; y < _size.y; ++y) {
            for (int x = 0; x < _size.x; ++x) {
                blend(x, y, shader(glm::vec2(x, y) + 0.5f));
            }
        }
    }
    /// Lays another picture over this one, with its top left corner at `corner`.
    void draw(const Image& other, glm::ivec2 corner = {0, 0}, float opacity = 1);
    void drawCentered(const Image& other, glm::vec2 center, float opacity = 1);

    std::string toPng() const;
    std::string toJpeg() const;

private:
    std::vector<unsigned char> toBytes() const;

    glm::ivec2 _size{0, 0};
    std::vector<Pixel> _pixels;
};

} // namespace sortie::art
