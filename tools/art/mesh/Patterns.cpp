/*
 * Builds repeatable patterns out of hashed integer lattice points. The noise functions find the
 * lattice cell around a point, hash its corners or its neighbours, then blend the results or keep
 * the nearest. The tiled ones wrap cell coordinates before hashing, so that opposite edges agree.
 * Nothing is stored between calls, so equal arguments give equal results in whatever order a
 * picture is filled.
 */
#include "tools/art/mesh/Patterns.h"

#include <array>
#include <cmath>

namespace sortie::art::mesh {
namespace {

std::uint32_t scramble(int x, int y, int z) {
    std::uint32_t bits =
        std::uint32_t(x) * 0x8da6b343u + std::uint32_t(y) * 0xd8163841u + std::uint32_t(z) * 0xcb1ab31fu;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 12) * 0x297a2d39u;
    return bits ^ bits >> 15;
}

// The cast truncates towards zero, so one is taken off when that rounded up: -0.5 becomes 0 and
// then -1, while -2.0 stays -2.
int floorOf(float value) {
    return int(value) - (value < float(int(value)));
}

// The remainder takes the sign of `value`, so negatives need lifting: -1 with a period of 5 gives
// -1, then 4.
int wrap(int value, int period) {
    const int rest = value % period;
    return rest < 0 ? rest + period : rest;
}

} // namespace

float hash(int x, int y, int z) {
    // A float holds 24 bits exactly, so dropping the low 8 keeps the result below 1.
    return float(scramble(x, y, z) >> 8) / float(1 << 24);
}

float starDistance(vec2 point) {
    const float sector = 2 * pi / 5;
    // Folds the plane onto half of one point of the star, 0 to 36 degrees from y, so that a single
    // edge stands for all ten.
    const float angle = std::abs(glm::mod(std::atan2(point.x, point.y) + sector / 2, sector) - sector / 2);
    const vec2 folded = glm::length(point) * vec2(std::sin(angle), std::cos(angle));
    // The second vector is the unit normal of the edge that leaves the tip at (0, 1).
    return glm::dot(folded - vec2(0, 1), vec2(.951f, .309f));
}

int seedOf(std::string_view text) {
    std::uint32_t seed = 7;
    for (const char letter : text) seed = scramble(int(seed), letter, 1);
    // The shift leaves 20 bits, so the seed is never negative and callers can add small offsets to
    // it.
    return int(seed >> 12);
}

float noise(vec3 point) {
    const int x = floorOf(point.x), y = floorOf(point.y), z = floorOf(point.z);
    vec3 t = point - vec3(x, y, z);
    t = t * t * (3.f - 2.f * t);
    const auto layer = [&](int depth) {
        return glm::mix(glm::mix(hash(x, y, depth), hash(x + 1, y, depth), t.x),
                        glm::mix(hash(x, y + 1, depth), hash(x + 1, y + 1, depth), t.x), t.y);
    };
    return glm::mix(layer(z), layer(z + 1), t.z);
}

float tiledNoise(vec2 point, int period, int seed) {
    static constexpr std::array<vec2, 8> slopes{{{.92f, .38f},
                                                 {.38f, .92f},
                                                 {-.38f, .92f},
                                                 {-.92f, .38f},
                                                 {-.92f, -.38f},
                                                 {-.38f, -.92f},
                                                 {.38f, -.92f},
                                                 {.92f, -.38f}}};
    const int x = floorOf(point.x), y = floorOf(point.y);
    const vec2 inside = point - vec2(x, y);
    const vec2 t = inside * inside * inside * (inside * (inside * 6.f - 15.f) + 10.f);
    const int left = wrap(x, period), top = wrap(y, period);
    const auto corner = [&](int across, int down) {
        const auto bits =
            scramble(left + across == period ? 0 : left + across, top + down == period ? 0 : top + down, seed);
        return glm::dot(slopes[bits & 7], inside - vec2(across, down));
    };
    return .5f +
           .8f * glm::mix(glm::mix(corner(0, 0), corner(1, 0), t.x), glm::mix(corner(0, 1), corner(1, 1), t.x), t.y);
}

float tiledFractal(vec2 point, int period, int octaves, int seed) {
    float sum = 0, weight = .7f;
    // Point and period double together, so each octave still repeats over the unit square.
    for (int octave = 0; octave < octaves; ++octave, period *= 2, weight *= .52f)
        sum += weight * (tiledNoise(point * float(period), period, seed + octave) - .5f);
    return .5f + sum;
}

float tiledCells(vec2 point, int period, int seed) {
    const int x = floorOf(point.x), y = floorOf(point.y);
    float nearest = 4;
    for (int row = y - 1; row <= y + 1; ++row) {
        for (int column = x - 1; column <= x + 1; ++column) {
            // The wrapped cell picks the scattered point, but the unwrapped one places it, which
            // keeps distances right across the seam.
            const auto bits = scramble(wrap(column, period), wrap(row, period), seed);
            const vec2 offset = vec2(column, row) + vec2(bits & 0xffff, bits >> 16) / 65536.f - point;
            nearest = std::min(nearest, glm::dot(offset, offset));
        }
    }
    return std::sqrt(nearest);
}

} // namespace sortie::art::mesh
