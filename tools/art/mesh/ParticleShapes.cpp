// The one picture that holds the shapes of all particles, four to a row, in the order of `Emitter::Shape`.

#include "tools/art/core/Job.h"
#include "tools/art/mesh/Mesh.h"

#include <cmath>

namespace sortie::art::mesh {
namespace {

/// Brightness and opacity at a point from -1 to 1; a shape that has a direction points along y.
using ParticleShape = vec2 (*)(vec2 point, float radius, float turn);

vec2 white(float opacity) {
    return {1, opacity};
}

// Gives 1 at zero, about .37 at one width and .02 at two; the width must not be zero.
float bell(float value, float width) {
    return std::exp(-value * value / (width * width));
}

vec2 glow(vec2, float radius, float) {
    return white(.75f * bell(radius, .42f) + .25f * bell(radius, .15f));
}

vec2 smoke(vec2 point, float radius, float) {
    const auto lumps = [](vec2 at) { return tiledFractal(at * .5f + .5f, 3, 4, 4); };
    // Comparing the noise with a spot slightly higher brightens the upper side of each lump, as if
    // lit from above.
    return {.8f + 1.6f * (lumps(point) - lumps(point + vec2(0, .12f))),
            ramp(.9f, .25f, radius + .75f * (.5f - lumps(point)))};
}

vec2 flame(vec2 point, float radius, float) {
    const float lumps = tiledFractal(point * .5f + .5f, 4, 4, 11);
    // Noise shifts the radius before the ramp, which frays the outline. Values above 1 are clamped
    // in paintParticleShapes().
    return white(ramp(.85f, .1f, radius + .9f * (.5f - lumps)) * (.35f + 1.1f * lumps));
}

vec2 spark(vec2 point, float, float) {
    return white(bell(point.x, .36f) * ramp(-1, .6f, point.y) * 1.3f);
}

vec2 ring(vec2, float radius, float) {
    return white(bell(radius - .8f, .035f) + .45f * ramp(.35f, .8f, radius) * ramp(.88f, .8f, radius));
}

vec2 star(vec2 point, float radius, float) {
    return white(bell(radius, .13f) + .3f * bell(radius, .35f) +
                 (bell(point.x, .04f) + bell(point.y, .04f)) * (1 - radius));
}

vec2 rays(vec2, float radius, float turn) {
    // The first cosine makes 12 rays in a turn, and the second sets them by turns to full and half
    // strength. Both complete whole cycles, so nothing breaks where turn jumps from .5 to -.5.
    return white(std::pow(.5f + .5f * std::cos(turn * 24 * pi), 2.f) * (.75f + .25f * std::cos(turn * 12 * pi)) *
                     ramp(1, .1f, radius) +
                 bell(radius, .25f));
}

vec2 dial(vec2, float radius, float turn) {
    return white(
        band(radius, .84f, .008f, .012f) + band(radius, .74f, .035f, .012f) * bands(turn, 1.f / 48, .003f, .003f) +
        band(radius, .6f, .03f, .012f) * bands(turn, 1.f / 3, .11f, .004f) + .6f * band(radius, .46f, .005f, .012f));
}

vec2 beam(vec2 point, float, float) {
    return white(.7f * bell(point.x, .42f) + .5f * bell(point.x, .14f));
}

vec2 cone(vec2 point, float, float) {
    const float along = point.y * .5f + .5f;
    // Widens from .04 at the bottom to .54 at the top; the .04 keeps the division in bell() away
    // from zero.
    return white(bell(point.x, .04f + .5f * along) * ramp(1, .25f, along));
}

vec2 shard(vec2 point, float, float) {
    return white(ramp(.75f, .68f, std::abs(point.x) * 1.7f + std::abs(point.y + point.x * .4f)));
}

vec2 arc(vec2 point, float radius, float) {
    // point.y / radius is the cosine of the angle from straight up, so the arc is full to about 32
    // degrees either side and gone by 70. The max() avoids dividing by zero at the centre.
    return white(std::pow(ramp(.45f, .86f, radius), 2.f) * ramp(.92f, .86f, radius) *
                 ramp(.35f, .85f, point.y / std::max(radius, .01f)));
}

vec2 bolt(vec2 point, float, float) {
    // Noise along y moves the bolt's midline sideways; the fixed .3 picks one line through the
    // noise.
    const float across = point.x - 1.3f * (tiledFractal({.3f, point.y * .5f + .5f}, 3, 4, 8) - .5f);
    return white(bell(across, .04f) + .35f * bell(across, .2f));
}

vec2 chevron(vec2 point, float, float) {
    return white(band(point.y + std::abs(point.x) * .8f, .35f, .2f, .04f) * ramp(.75f, .68f, std::abs(point.x)));
}

Image paintParticleShapes(const Recipe& recipe, Job&) {
    // The position in this list decides the cell, so a reordered entry changes what a shape number
    // shows.
    constexpr ParticleShape shapes[] = {glow, smoke, flame, spark, ring, star, rays,
                                        dial, beam,  cone,  shard, arc,  bolt, chevron};
    constexpr int perRow = 4;
    return painted(recipe.size({1024, 1024}), [&](vec2 uv) {
        const glm::ivec2 cell(uv * float(perRow));
        // For uv (.6, .3) the cell is (2, 1) and the index 6, which is rays. The 14 shapes leave
        // the last two cells transparent.
        const auto index = std::size_t(cell.y * perRow + cell.x);
        if (index >= std::size(shapes)) return vec4(0);
        // Image rows run downwards, so y is negated to make up positive.
        const vec2 point = (glm::fract(uv * float(perRow)) * 2.f - 1.f) * vec2(1, -1);
        // With x given first, atan2 measures from straight up and grows to the right.
        const vec2 look =
            glm::clamp(shapes[index](point, glm::length(point), std::atan2(point.x, point.y) / (2 * pi)), 0.f, 1.f);
        // Fades out before the cell's border, so that filtering does not pick up the neighbouring
        // shape.
        return vec4(vec3(look.x), look.y * ramp(.98f, .88f, std::max(std::abs(point.x), std::abs(point.y))));
    });
}

const Kind particleShapes{"particle-shapes", paintParticleShapes};

} // namespace
} // namespace sortie::art::mesh
