/*
 * Scales, crops, turns, blurs and recolours pictures held as premultiplied pixels. Functions that
 * return an `Image` leave their input alone; the others repaint it in place. Resizing and blurring
 * each run a row filter twice, and glow, outline and emboss build on the blur. Effects never
 * enlarge the picture, so whatever reaches past its border is lost unless it was padded
 * beforehand.
 */
#include "tools/art/image/Filters.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace sortie::art {
namespace {

using Pixel = Image::Pixel;

// The two separable filters work along rows and write their result transposed, so that running one twice covers both
// directions.

Image resampleRows(const Image& image, int width) {
    Image result({image.height(), width});
    const float step = static_cast<float>(image.width()) / static_cast<float>(width);
    // Half the width of a triangular filter, in source pixels. When enlarging, it stays at 1,
    // which is linear interpolation; when shrinking, it grows so that every source pixel counts.
    const float reach = std::max(1.0f, step * 0.8f);
    for (int x = 0; x < width; ++x) {
        // The centre of the result pixel in source indices. Halving a row gives a step of 2, a
        // reach of 1.6 and a first centre of 0.5, so sources 0 to 2 weigh 0.6875, 0.6875 and
        // 0.0625.
        const float center = (static_cast<float>(x) + 0.5f) * step - 0.5f;
        const int first = std::max(0, static_cast<int>(std::ceil(center - reach)));
        const int last = std::min(image.width() - 1, static_cast<int>(center + reach));
        std::vector<float> weights;
        float total = 0;
        for (int source = first; source <= last; ++source) {
            total += weights.emplace_back(1 - std::abs(static_cast<float>(source) - center) / reach);
        }
        for (int y = 0; y < image.height(); ++y) {
            Pixel sum(0);
            for (int source = first; source <= last; ++source) {
                sum += image.at(source, y) * weights[static_cast<size_t>(source - first)];
            }
            // Dividing by the actual total keeps borders from fading where the filter is cut off.
            result.at(y, x) = sum / total;
        }
    }
    return result;
}

/// A moving average over `reach` pixels to either side; the fraction weighs the two outermost.
void boxBlur(const std::vector<Pixel>& row, std::vector<Pixel>& result, float reach) {
    const int whole = static_cast<int>(reach);
    const int last = static_cast<int>(row.size()) - 1;
    // Beyond the ends the border pixel repeats. `row` and `result` must be different vectors,
    // since pixels behind the current one are read again.
    const auto at = [&](int index) { return row[static_cast<size_t>(glm::clamp(index, 0, last))]; };
    Pixel sum(0);
    for (int index = -whole; index <= whole; ++index) {
        sum += at(index);
    }
    for (int index = 0; index <= last; ++index) {
        const Pixel next = at(index + whole + 1);
        const Pixel fringe = (next + at(index - whole - 1)) * (reach - static_cast<float>(whole));
        // With a reach of 1.5, three full pixels and two halves make 4, which is 2 * 1.5 + 1. The
        // running sum can drift slightly below zero through rounding, hence the lower limit.
        result[static_cast<size_t>(index)] = glm::max((sum + fringe) / (2 * reach + 1), 0.0f);
        sum += next - at(index - whole);
    }
}

Image blurRows(const Image& image, float radius) {
    // Three box passes approximate a Gaussian. A box of whole reach r has variance r(r + 1) / 3,
    // so three of them give r(r + 1), and this solves that for the square of `radius`. A radius of
    // 2 gives about 1.56, and 1.56 * 2.56 is about 4.
    const float reach = std::sqrt(radius * radius + 0.25f) - 0.5f;
    Image result({image.height(), image.width()});
    std::vector<Pixel> row;
    std::vector<Pixel> scratch(static_cast<size_t>(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        row.assign(&image.at(0, y), &image.at(0, y) + image.width());
        boxBlur(row, scratch, reach);
        boxBlur(scratch, row, reach);
        // After the third pass the result is in `scratch`, not in `row`.
        boxBlur(row, scratch, reach);
        for (int x = 0; x < image.width(); ++x) {
            result.at(y, x) = scratch[static_cast<size_t>(x)];
        }
    }
    return result;
}

void putBehind(Image& image, const Image& backdrop, glm::ivec2 offset) {
    Image result(image.size());
    result.draw(backdrop, offset);
    result.draw(image);
    image = std::move(result);
}

} // namespace

Image resized(const Image& image, glm::ivec2 size) {
    // The first call yields a transposed picture of the new width, and the second scales the
    // height and turns it back.
    return size == image.size() ? image : resampleRows(resampleRows(image, size.x), size.y);
}

Image fitted(const Image& image, glm::vec2 box) {
    const glm::vec2 room = box / glm::vec2(image.size());
    // The tighter side decides: 200 by 100 in a box of 50 by 50 becomes 50 by 25. Small pictures
    // are enlarged too, and no side drops below 1.
    return resized(image, glm::max(glm::ivec2(glm::vec2(image.size()) * std::min(room.x, room.y) + 0.5f), 1));
}

Image cropped(const Image& image, glm::ivec2 corner, glm::ivec2 size) {
    Image result(size);
    result.draw(image, -corner);
    return result;
}

Image trimmed(const Image& image) {
    // Fainter pixels count as margin, so the thin tail of a glow is cut off.
    constexpr float faintest = 0.01f;
    glm::ivec2 low = image.size();
    glm::ivec2 high(-1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y).a > faintest) {
                low = glm::min(low, {x, y});
                high = glm::max(high, {x, y});
            }
        }
    }
    // `high` stays at -1 if nothing is visible, and a single transparent pixel is returned. It is
    // inclusive otherwise, hence the + 1.
    return high.x < 0 ? Image({1, 1}) : cropped(image, low, high - low + 1);
}

Image padded(const Image& image, int margin) {
    return cropped(image, glm::ivec2(-margin), image.size() + 2 * margin);
}

Image flipped(const Image& image, bool vertically) {
    Image result(image.size());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            result.at(x, y) = vertically ? image.at(x, image.height() - 1 - y) : image.at(image.width() - 1 - x, y);
        }
    }
    return result;
}

Image rotated(const Image& image, float degrees) {
    // The remainder is 90 or -90 for every odd quarter turn, such as 270 or -90.
    const bool swapsSides = std::abs(std::fmod(degrees, 180.0f)) == 90;
    Image result(swapsSides ? glm::ivec2(image.height(), image.width()) : image.size());
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            // Works backwards, from each result pixel to the source point that lands on it, so no
            // gaps appear. With y pointing down, a turn of 90 degrees fetches the right side from
            // the source's top.
            const glm::vec2 from = glm::vec2(x, y) + 0.5f - glm::vec2(result.size()) / 2.0f;
            const glm::vec2 turned(from.x * cosine + from.y * sine, from.y * cosine - from.x * sine);
            result.at(x, y) = image.sample(turned + glm::vec2(image.size()) / 2.0f);
        }
    }
    return result;
}

Image blurred(const Image& image, float radius) {
    return blurRows(blurRows(image, radius), radius);
}

Image silhouette(const Image& image, Color color) {
    Image result(image.size(), color);
    clipTo(result, image);
    return result;
}

void multiply(Image& image, Color factor) {
    for (Pixel& pixel : image.pixels()) {
        // Both sides are premultiplied, so the product is too. The limit below keeps channels
        // within the opacity even if the factor exceeds 1.
        pixel *= Image::premultiplied(factor);
        pixel = glm::min(pixel, pixel.a);
    }
}

void desaturate(Image& image) {
    for (Pixel& pixel : image.pixels()) {
        // The luminance already includes the opacity, so the tinted grey is premultiplied as it
        // stands.
        pixel = Pixel(0.78f, 0.82f, 0.88f, 0) * luminance(pixel) + Pixel(0, 0, 0, pixel.a);
    }
}

void colorize(Image& image, Color color) {
    float light = 0;
    // Starting just above zero avoids dividing by zero for a fully transparent picture.
    float coverage = 1e-6f;
    for (const Pixel& pixel : image.pixels()) {
        light += luminance(pixel);
        coverage += pixel.a;
    }
    for (Pixel& pixel : image.pixels()) {
        // `light / coverage` is the mean luminance weighted by opacity. A pixel at the mean gets
        // the colour itself; one 0.2 above it gets light 0.7, which lightens by 0.4.
        const float aboveAverage = luminance(Image::straight(pixel)) - light / coverage;
        pixel = Image::premultiplied(withAlpha(shaded(color, 0.5f + aboveAverage), pixel.a));
    }
}

void clipTo(Image& image, const Image& mask) {
    for (size_t index = 0; index < image.pixels().size(); ++index) {
        // Scaling all four channels keeps the pixel premultiplied.
        image.pixels()[index] *= mask.pixels()[index].a;
    }
}

void addGlow(Image& image, Color color, float radius, glm::ivec2 offset) {
    putBehind(image, silhouette(blurred(image, radius), color), offset);
}

void addOutline(Image& image, Color color, float thickness) {
    // One standard deviation outside an edge, its blur has fallen to this level.
    constexpr float levelAtThickness = 0.16f;
    // A wider blur has a gentler slope, so the band narrows with thickness to keep the edge
    // equally crisp: 0.14 at 1, 0.035 at 4. The cap keeps its lower end above zero, so untouched
    // areas stay transparent.
    const float softness = std::min(0.14f, 0.14f / thickness);
    Image outline = blurred(image, thickness);
    for (Pixel& pixel : outline.pixels()) {
        pixel = Image::premultiplied(color) *
                glm::smoothstep(levelAtThickness - softness, levelAtThickness + softness, pixel.a);
    }
    putBehind(image, outline, {0, 0});
}

void emboss(Image& image, float depth, float strength) {
    const Image height = blurred(image, depth);
    const glm::vec2 towardsLight(-0.45f, -0.9f);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            Pixel& pixel = image.at(x, y);
            if (pixel.a <= 0) {
                continue;
            }
            const glm::vec2 point = glm::vec2(x, y) + 0.5f;
            // The blurred opacity serves as a height map. On an upper left edge the side away from
            // the light is higher, so the slope is positive and the pixel brightens; flat areas
            // give 0 and keep their colour.
            const float slope = height.sample(point - towardsLight).a - height.sample(point + towardsLight).a;
            // Multiplying by `depth` makes up for the gentler slope of a wider blur. A slope of
            // 0.2 at depth 2 and strength 1 gives light of about 0.75.
            pixel = Image::premultiplied(shaded(Image::straight(pixel), 0.5f + slope * depth * strength * 0.62f));
        }
    }
}

} // namespace sortie::art
