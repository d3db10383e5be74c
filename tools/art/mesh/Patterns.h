#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>

namespace sortie::art::mesh {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float pi = 3.14159265f;

/// A repeatable number from 0 to 1 for a lattice point.
float hash(int x, int y = 0, int z = 0);
int seedOf(std::string_view text);

/// Smooth noise from 0 to 1 with features one unit apart.
float noise(vec3 point);
/// Gradient noise from 0 to 1 that repeats every `period` units along both axes.
float tiledNoise(vec2 point, int period, int seed);
/// Octaves of tiled noise over the unit square, the first with `period` features a side.
float tiledFractal(vec2 point, int period, int octaves, int seed);
/// Distance to the nearest of scattered points, one to a cell, repeating every `period` units.
float tiledCells(vec2 point, int period, int seed);

/// 0 at `from`, 1 at `to`, eased between them; `to` may be the smaller.
inline float ramp(float from, float to, float value) {
    const float t = glm::clamp((value - from) / (to - from), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

/// 1 within `halfWidth` of `centre`, fading over `edge`.
inline float band(float value, float centre, float halfWidth, float edge) {
    return ramp(halfWidth + edge, halfWidth - edge, glm::abs(value - centre));
}

/// Like `band`, around every multiple of `spacing`.
inline float bands(float value, float spacing, float halfWidth, float edge) {
    return band(value, glm::round(value / spacing) * spacing, halfWidth, edge);
}

/// Negative inside a five-pointed star of radius 1 that points along y.
float starDistance(vec2 point);

constexpr vec3 rgb(std::uint32_t hex) {
    return {float(hex >> 16 & 255) / 255, float(hex >> 8 & 255) / 255, float(hex & 255) / 255};
}

} // namespace sortie::art::mesh
