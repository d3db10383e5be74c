/*
 * Turns the finish options of an entry into a function that colours one texel at a time.
 * finishOf() looks up the painter by name and binds the options to it; each call then joins them
 * with the texel into a Spot, from which the painter derives its pattern. The result is a colour
 * with an opacity in the fourth component, and solid() serves the finishes that have no holes.
 */
#include "tools/art/mesh/Finishes.h"

#include <cmath>

namespace sortie::art::mesh {
namespace {

/// A spot of a surface, with the options of its finish.
struct Spot : Texel {
    vec3 color, second;
    float pitch; ///< the size of the pattern

    /// In pitches from the corner.
    vec2 cell() const { return uv * size / pitch; }
    /// From -1 to 1 across the surface.
    vec2 centred() const { return uv * 2.f - 1.f; }
    /// Stains that repeat with the surface, so that tiles join.
    float grime() const { return .86f + .28f * tiledFractal(uv, 3, 6, 5); }
    /// Darkens towards the rim, which stands in for the shadows in corners.
    float rim() const {
        // The distance to the nearest edges in surface units. On a 10 by 4 surface the darkening
        // ends .48 from the edge, 12% of the shorter side.
        const vec2 inset = glm::min(uv, 1.f - uv) * size;
        return .8f + .2f * ramp(0, .12f * std::min(size.x, size.y), std::min(inset.x, inset.y));
    }
    float grid(float width) const {
        return std::max(bands(cell().x, 1, width, width), bands(cell().y, 1, width, width));
    }
    // The whole part of the cell feeds the hash, so a tile has one tone throughout.
    float tileTone() const { return .93f + .14f * hash(int(cell().x), int(cell().y)); }
};

vec4 solid(vec3 color) {
    return {color, 1};
}

vec4 windows(const Spot& spot) {
    // Faces that look mostly up or down, such as roofs, get no windows.
    if (std::abs(spot.normal.y) > .5f) return solid(spot.color * .7f * spot.grime());
    const vec2 inside = glm::fract(spot.cell());
    const float pane = band(inside.x, .5f, .38f, .02f) * band(inside.y, .56f, .22f, .02f);
    // Glass changes in brightness within each pane, and the hash varies it from pane to pane.
    const vec3 glass = spot.second * (.55f + .45f * inside.y + .35f * hash(int(spot.cell().x), int(spot.cell().y), 3));
    return solid(glm::mix(spot.color * spot.grime() * spot.rim(), glass, pane));
}

/// The turntable on which a plane is shown.
vec4 pad(const Spot& spot) {
    // The angle is measured in turns, so a spacing of 1/12 gives twelve spokes and meets itself
    // where atan2 wraps.
    const float radius = glm::length(spot.centred()), turn = std::atan2(spot.centred().x, spot.centred().y) / (2 * pi);
    vec3 color = spot.color * spot.grime() *
                 (1 - .35f * std::max(bands(turn, 1.f / 12, .0008f, .0006f), bands(radius, .26f, .003f, .003f)));
    // The glow fades on both sides of the ring: .05 away from it, about half is left.
    color += spot.second * .3f * std::exp(-14 * std::abs(radius - .84f));
    color = glm::mix(color, spot.second + .3f,
                     band(radius, .84f, .016f, .004f) * (1 - bands(turn, 1.f / 12, .006f, .001f)));
    // Adding part of the radius to the angle slants the stripes. Forty fit in a turn, a whole
    // number, so there is no seam.
    const vec3 hazard = glm::mix(rgb(0x191b20), rgb(0xe8b02a), bands(turn + radius * .2f, 1.f / 40, .00625f, .0005f));
    // Opacity drops to zero at radius 1, which cuts a disc out of the square picture.
    return {glm::mix(color, hazard, ramp(.925f, .93f, radius)), ramp(1, .995f, radius)};
}

/// A radar scope beside rows of readings.
vec4 screen(const Spot& spot) {
    // Scaled by the height on both axes, so the scope stays round on a wide screen; radius 1 is .4
    // of the height.
    const vec2 scope = (spot.uv - vec2(.27f, .5f)) * spot.size / (.4f * spot.size.y);
    const float radius = glm::length(scope), sweep = glm::fract(std::atan2(scope.x, scope.y) / (2 * pi) + .8f);
    // Rounding gives all texels of a row the same number, so the hash picks one length for the
    // row, ending between .66 and .94 if it runs from 0 to 1.
    const float rows = bands(spot.uv.y, .11f, .02f, .006f) * band(spot.uv.y, .5f, .37f, .005f) *
                       ramp(.56f, .565f, spot.uv.x) *
                       float(spot.uv.x < .66f + .28f * hash(int(std::round(spot.uv.y / .11f))));
    // The fourth power leaves a bright edge with a fading trail: halfway round the sweep only .06
    // remains.
    const float scopeLight =
        float(radius < 1.03f) * (bands(radius, 1.f / 3, .012f, .012f) + .6f * std::pow(sweep, 4.f));
    const float frame = ramp(.94f, .95f, std::max(std::abs(spot.centred().x), std::abs(spot.centred().y)));
    return solid(spot.color + spot.second * (.08f * spot.grid(.03f) + .7f * rows + .8f * scopeLight + .6f * frame));
}

/// A winged star in a ring; `pitch` is the number of feathers.
vec4 crest(const Spot& spot) {
    const vec2 point = spot.centred() * spot.size / spot.size.y;
    // Counts feathers downwards, with the rows rising outwards; abs() mirrors the wings. The point
    // (1, .2) gives 1.88, so it lies in the second feather, which reaches out to 1.35.
    const float radius = glm::length(point), feather = (.3f - point.y + .22f * std::abs(point.x)) / .17f;
    const float wings = float(feather > 0 && feather < spot.pitch && radius > .62f) *
                        band(glm::fract(feather), .5f, .36f, .06f) *
                        ramp(.02f, -.02f, std::abs(point.x) - (1.55f - .2f * std::floor(feather)));
    const float mark = ramp(.015f, -.015f, starDistance(point / .45f)) + band(radius, .53f, .03f, .01f) + wings;
    const float border = ramp(.92f, .93f, std::abs(spot.centred().y));
    // The parts may overlap, so their sum is capped at 1 to keep the mix from overshooting.
    return solid(glm::mix(spot.color * spot.rim(), spot.second, std::min(mark + border, 1.f)));
}

vec4 mountains(const Spot& spot) {
    // Patterned by position instead of uv, so it does not depend on how the surface is unwrapped.
    const float forest = ramp(.45f, .6f, noise(spot.position / 14.f) * .5f + noise(spot.position / 45.f) * .5f);
    const vec3 land =
        glm::mix(spot.color, spot.color * vec3(.7f, .82f, .75f), forest) * (.85f + .3f * noise(spot.position / 5.f));
    // Distance from the origin blends the land into `second`, at most by 85%, like haze.
    return solid(glm::mix(land, spot.second, ramp(120, 900, glm::length(spot.position)) * .85f));
}

using Finish = vec4 (*)(const Spot&);
// The names that a `finish` option accepts. The lambdas capture nothing, which lets them convert
// to plain function pointers.
const std::map<std::string, Finish> finishes{
    {"plain", [](const Spot& s) { return solid(s.color * s.grime() * s.rim()); }},
    {"light", [](const Spot& s) { return solid(s.color); }},
    {"gradient", [](const Spot& s) { return solid(glm::mix(s.color, s.second, ramp(0, 1, s.uv.y))); }},
    {"slabs", [](const Spot& s) { return solid(s.color * s.grime() * s.tileTone() * (1 - .4f * s.grid(.008f))); }},
    {"plates",
     [](const Spot& s) { return solid(s.color * s.grime() * s.rim() * s.tileTone() * (1 - .5f * s.grid(.014f))); }},
    {"ribs",
     [](const Spot& s) {
         return solid(s.color * s.grime() * s.rim() * (.88f + .12f * std::sin(s.cell().x * 2 * pi)));
     }},
    {"slats",
     [](const Spot& s) { return solid(s.color * s.grime() * s.rim() * (.7f + .35f * glm::fract(s.cell().y))); }},
    {"hazard",
     [](const Spot& s) {
         return solid(glm::mix(s.color, s.second, bands(s.cell().x + s.cell().y, 1, .25f, .03f)) * s.grime());
     }},
    {"mottle",
     [](const Spot& s) {
         return solid(glm::mix(s.color, s.second, ramp(.45f, .55f, noise(s.position / s.pitch))) * s.grime());
     }},
    {"grass",
     [](const Spot& s) { return solid(glm::mix(s.color, s.second, tiledFractal(s.uv, 4, 6, 9)) * s.grime()); }},
    {"truss",
     [](const Spot& s) {
         // The folded cell runs from 1 to 0 and back to 1, so matching it with uv.y draws a V in
         // each cell. Only the opacity varies, so the gaps between the braces are transparent.
         const float braces = band(std::abs(glm::fract(s.cell().x) * 2 - 1), s.uv.y, .09f, .02f),
                     chords = ramp(.72f, .76f, std::abs(s.centred().y));
         return vec4(s.color, std::max(braces, chords));
     }},
    {"blob", [](const Spot& s) { return vec4(s.color, ramp(1, .3f, glm::length(s.centred()))); }},
    {"shadow",
     [](const Spot& s) {
         // The product of both axes gives a soft rectangle, at half opacity in the middle.
         return vec4(s.color, .5f * ramp(1, .7f, std::abs(s.centred().x)) * ramp(1, .7f, std::abs(s.centred().y)));
     }},
    {"windows", windows},
    {"pad", pad},
    {"screen", screen},
    {"crest", crest},
    {"mountains", mountains},
};

} // namespace

Paint finishOf(const Entry& solid) {
    const auto finish = finishes.find(solid.text("finish", "plain"));
    if (finish == finishes.end()) solid.fail("unknown finish '" + solid.text("finish") + "'");
    // The options are read once and captured by value, so bad values fail here and not while
    // painting, and the paint does not refer to the entry.
    return [paint = finish->second, color = solid.color("color"), second = solid.color("second", vec3(.1f)),
            pitch = solid.number("pitch", 1)](const Texel& texel) {
        return paint({texel, color, second, pitch});
    };
}

} // namespace sortie::art::mesh
