/*
 * Builds layered value noise from an integer hash: `fractalNoise` sums calls of `noise`, which
 * blends the `hashUnit` values at the four corners of a cell.
 */
#include "tools/art/image/Noise.h"

#include <glm/common.hpp>

namespace sortie::art {

float hashUnit(int x, int y, unsigned seed) {
    unsigned hash =
        static_cast<unsigned>(x) * 0x9E3779B1u + static_cast<unsigned>(y) * 0x85EBCA77u + seed * 0xC2B2AE3Du;
    hash = (hash ^ hash >> 16) * 0x7FEB352Du;
    hash = (hash ^ hash >> 15) * 0x846CA68Bu;
    // Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>((hash ^ hash >> 16) >> 8) / (1 << 24);
}

float noise(glm::vec2 point, unsigned seed) {
    const glm::ivec2 cell(glm::floor(point));
    const glm::vec2 share = glm::smoothstep(0.0f, 1.0f, point - glm::vec2(cell));
    const auto alongRow = [&](int y) {
        return glm::mix(hashUnit(cell.x, y, seed), hashUnit(cell.x + 1, y, seed), share.x);
    };
    return glm::mix(alongRow(cell.y), alongRow(cell.y + 1), share.y);
}

float fractalNoise(glm::vec2 point, int octaves, unsigned seed) {
    float sum = 0;
    float total = 0;
    float weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * noise(point, seed++);
        total += weight;
        weight /= 2;
        // Turning each octave hides the grid that the noise is built on.
        point = {1.6f * point.x - 1.2f * point.y, 1.2f * point.x + 1.6f * point.y};
    }
    return sum / total;
}

} // namespace sortie::art
