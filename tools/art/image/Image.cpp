/*
 * Stores, samples, layers and encodes pictures. Colours come in straight, are kept premultiplied
 * so that layering and interpolation are plain weighted sums, and are made straight again in
 * `toBytes` for the encoders. Both encoders collect their output in memory through `appendTo`.
 */
#include "tools/art/image/Image.h"

#include <algorithm>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace sortie::art {
namespace {

constexpr int channels = 4;
constexpr int jpegQuality = 92;

// The encoder may call this several times per file, so each chunk is appended.
void appendTo(void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), static_cast<size_t>(count));
}

} // namespace

Image::Image(glm::ivec2 size, Color fill)
    : _size(size), _pixels(static_cast<size_t>(size.x * size.y), premultiplied(fill)) {}

Image::Pixel Image::sample(glm::vec2 point) const {
    // Pixel centres lie at halves: x = 2.5 is exactly pixel 2, while x = 3 mixes pixels 2 and 3
    // equally.
    const glm::vec2 corner = glm::floor(point - 0.5f);
    const glm::vec2 share = point - 0.5f - corner;
    const auto fetch = [&](int right, int down) {
        const int x = static_cast<int>(corner.x) + right;
        const int y = static_cast<int>(corner.y) + down;
        return x >= 0 && y >= 0 && x < _size.x && y < _size.y ? at(x, y) : Pixel(0);
    };
    return glm::mix(glm::mix(fetch(0, 0), fetch(1, 0), share.x), glm::mix(fetch(0, 1), fetch(1, 1), share.x), share.y);
}

void Image::draw(const Image& other, glm::ivec2 corner, float opacity) {
    // Only the overlap is visited. With a corner at x = -3, column 0 here takes column 3 of the
    // other picture, and without overlap nothing runs.
    const glm::ivec2 first = glm::max(corner, 0);
    const glm::ivec2 end = glm::min(corner + other._size, _size);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Pixel over = other.at(x - corner.x, y - corner.y) * opacity;
            at(x, y) = over + at(x, y) * (1 - over.a);
        }
    }
}

void Image::drawCentered(const Image& other, glm::vec2 center, float opacity) {
    // Rounding to whole pixels avoids interpolation and keeps the picture sharp.
    draw(other, glm::ivec2(glm::round(center - glm::vec2(other._size) / 2.0f)), opacity);
}

std::vector<unsigned char> Image::toBytes() const {
    std::vector<unsigned char> bytes(_pixels.size() * channels);
    auto next = bytes.begin();
    for (const Pixel& pixel : _pixels) {
        // Pixels whose opacity would round to 0 become all zeros, so no hidden colour reaches the
        // file.
        const bool isVisible = pixel.a * 255 >= 0.5f;
        const Color color = isVisible ? glm::clamp(straight(pixel), 0.0f, 1.0f) : Color(0);
        for (int channel = 0; channel < channels; ++channel) {
            *next++ = static_cast<unsigned char>(color[channel] * 255 + 0.5f);
        }
    }
    return bytes;
}

std::string Image::toPng() const {
    // Every row filtered by the one above decodes in about two thirds of the time that a filter chosen row by row
    // takes (the game decodes the large pages while they open) and packs as small; an opaque picture leaves its alpha
    // out, which takes a quarter off what the decoder inflates.
    static const bool rowsFilteredUp = (stbi_write_force_png_filter = 2, true);
    (void)rowsFilteredUp;
    std::vector<unsigned char> bytes = toBytes();
    bool opaque = true;
    for (size_t alpha = channels - 1; alpha < bytes.size() && opaque; alpha += channels) {
        opaque = bytes[alpha] == 255;
    }
    int kept = channels;
    if (opaque) {
        kept = 3;
        for (size_t pixel = 1; pixel < _pixels.size(); ++pixel) {
            // Packs in place. Going forward is essential: each target starts before its source, so
            // no unread pixel is overwritten. The vector keeps its length, and the row stride
            // passed below tells the encoder how much to read.
            std::copy_n(&bytes[pixel * channels], kept, &bytes[pixel * kept]);
        }
    }
    std::string file;
    stbi_write_png_to_func(appendTo, &file, _size.x, _size.y, kept, bytes.data(), _size.x * kept);
    return file;
}

std::string Image::toJpeg() const {
    std::string file;
    // JPEG has no opacity: fully transparent pixels come out black, and translucent ones show
    // their straight colour at full strength. The temporary bytes live until the call ends.
    stbi_write_jpg_to_func(appendTo, &file, _size.x, _size.y, channels, toBytes().data(), jpegQuality);
    return file;
}

} // namespace sortie::art
