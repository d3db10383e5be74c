/*
 * Turns the colours and options of three entries into paints, functions that give one colour for
 * one Texel. Many start from skin, which lays seams, wear and a belly colour over the camouflage,
 * and then mix trim, glass or an emblem on top, so a later mix covers an earlier one. Most of the
 * paints hold a pointer to their Livery and read its colours when called, so it must stay alive
 * and in place until the last texel is painted.
 */
#include "tools/art/mesh/Livery.h"

#include <cmath>

namespace sortie::art::mesh {
namespace {

/// About half a texel, in the units of a design.
constexpr float edge = .14f;
constexpr vec3 darkMetal = rgb(0x2b2f36);

vec3 canopy(const Texel& texel, vec3 glass, vec3 frame) {
    // The ramp ends at 1.1, beyond what a unit normal can reach, so even the top of the canopy
    // stays a little darker than the glass colour.
    const vec3 color = glm::mix(glass * .22f, glass, ramp(.2f, 1.1f, texel.normal.y)) +
                       .35f * band(std::abs(texel.normal.x), .42f, .07f, .09f);
    const float bows = band(texel.uv.y, .7f, .012f, .008f) + ramp(.24f, .22f, texel.uv.y);
    return glm::mix(color, frame, std::min(bows, 1.f));
}

vec3 exhaustMetal(const Texel& texel) {
    const vec3 heat = glm::mix(rgb(0x35333a), rgb(0x8b8178), ramp(0, .8f, texel.uv.y));
    return heat * (1 - .4f * bands(texel.uv.x, 1.f / 12, .008f, .008f));
}

} // namespace

// Missing colours fall back in a chain: third to second, second to base, belly to a lighter base.
// The defaults read members set just before them, so the declaration order in the class matters.
Livery::Livery(const Entry& scheme, const Entry& nation, const Entry& grade, int seed)
    : _pattern(scheme.text("pattern", "plain")), _emblemShape(nation.text("emblem")), _base(scheme.color("base")),
      _second(scheme.color("second", _base)), _third(scheme.color("third", _second)),
      _belly(scheme.color("belly", _base * 1.1f)), _trim(grade.color("trim")), _glass(grade.color("glass")),
      _emblemField(nation.color("field")), _emblemMark(nation.color("mark")), _edgeTrim(grade.has("edges")),
      _seed(seed) {
    // camouflage() treats any name it does not match as blotch, so a misspelt pattern has to be
    // stopped here.
    if (_pattern != "plain" && _pattern != "blotch" && _pattern != "splinter" && _pattern != "digital" &&
        _pattern != "chevron")
        scheme.fail("unknown pattern '" + _pattern + "'");
}

vec3 Livery::camouflage(vec3 position) const {
    // Mirrors the pattern, so that left and right match.
    position.x = std::abs(position.x);
    if (_pattern == "plain") return _base;
    if (_pattern == "chevron") {
        // A slanted front: base lies ahead of sweep 0, second behind it, and a stripe of third
        // from about 1.3 to 3.1. If the second hash were .5, the front would cross the centre line
        // at z = -49.
        const float sweep = position.z + position.x * (.7f + hash(_seed)) + 44 + 10 * hash(_seed, 1);
        return glm::mix(glm::mix(_base, _second, ramp(edge, -edge, sweep)), _third, band(sweep, 2.2f, .9f, edge));
    }
    if (_pattern == "splinter") {
        const auto strip = [&](float x, float z) {
            // Three sets of parallel strips cut space into shards, and points with the same three
            // numbers share a colour. Without floor, the cast would round towards zero and make
            // strip 0 twice as wide.
            return int(std::floor((position.x * x + position.z * z + position.y * .5f) / 17));
        };
        const float pick = hash(strip(.9f, .55f) + _seed, strip(-.75f, .7f), strip(1.1f, -.15f));
        return pick < .45f ? _base : pick < .78f ? _second : _third;
    }
    // Snaps to cubes of 1.6 units, 5.0 becoming 4.8, then goes on into the blotch code, so each
    // cube has one colour.
    if (_pattern == "digital") position = glm::floor(position / 1.6f) * 1.6f;
    // The remainder keeps the shift small enough for float precision; seeds 97 apart give the same
    // blotches.
    const vec3 point = position / 11.f + float(_seed % 97);
    const float value = .75f * noise(point) + .25f * noise(point * 2.7f);
    return glm::mix(glm::mix(_base, _second, ramp(.53f, .545f, value)), _third, ramp(.37f, .355f, value));
}

vec3 Livery::skin(const Texel& texel, vec2 panelSize) const {
    const vec2 point = texel.uv * texel.size;
    const int row = int(point.y / panelSize.y);
    // Shifts each row of panels by its own amount, so that the cross seams are staggered like
    // brickwork.
    const float across = point.x + hash(row, _seed) * panelSize.x;
    const float seams = std::max(bands(point.y, panelSize.y, .07f, edge), bands(across, panelSize.x, .05f, edge));
    // One brightness for each panel, plus noise stretched about nine times along z into streaks.
    const float wear = .93f + .08f * hash(int(across / panelSize.x), row, _seed) +
                       .05f * noise(texel.position * vec3(1.1f, 1.1f, .12f));
    return glm::mix(_belly, camouflage(texel.position), ramp(-.4f, -.2f, texel.normal.y)) * wear * (1 - .26f * seams);
}

vec3 Livery::hull(const Texel& texel, float windscreenAt) const {
    const float fromNose = -texel.position.z, side = texel.normal.y;
    vec3 color = skin(texel, {7, 8});
    color = glm::mix(color, _trim, band(side, .12f, .07f, .03f) * band(fromNose, 26, 14, edge));
    color = glm::mix(color, _trim, band(fromNose, 74, 1, edge));
    color = glm::mix(color, glm::mix(_base, darkMetal, .65f),
                     ramp(edge, -edge, fromNose - (windscreenAt > 0 ? 2.6f : 7.5f)));
    if (windscreenAt > 0) {
        // Subtracting the sideways part of the normal sweeps the glass back by up to 1.6 units at
        // the flanks. The last factor leaves posts every 1.5 units.
        const float panes = band(fromNose - std::abs(texel.normal.x) * 1.6f, windscreenAt, 1.1f, edge) *
                            ramp(.3f, .36f, side) * (1 - bands(texel.position.x, 1.5f, .1f, .08f));
        color = glm::mix(color, _glass * .3f, panes);
    }
    return color;
}

// The offset is in emblem radii, so 1 is the rim of the disc. Larger shapes are mixed in first and
// smaller ones over them; a shape that is neither star nor roundel gets a star on a disc.
vec3 Livery::withEmblem(vec3 color, vec2 offset) const {
    constexpr float soft = .05f;
    const float radius = glm::length(offset);
    if (radius > 1.3f) return color;
    const auto inside = [](float distance) { return ramp(soft, -soft, distance); };
    if (_emblemShape == "star")
        return glm::mix(glm::mix(color, _emblemField, inside(starDistance(offset) - .09f)), _emblemMark,
                        inside(starDistance(offset) + .02f));
    color = glm::mix(color, _emblemField, inside(radius - 1));
    if (_emblemShape == "roundel")
        return glm::mix(glm::mix(color, vec3(.93f), inside(radius - .66f)), _emblemMark, inside(radius - .36f));
    return glm::mix(color, _emblemMark, inside(starDistance(offset * 1.1f)));
}

Paint Livery::body(const Entry& part) const {
    const std::string name = part.text("paint", "skin");
    const auto opaque = [](auto colorAt) -> Paint {
        return [colorAt](const Texel& texel) { return vec4(colorAt(texel), 1); };
    };
    if (name == "skin") return opaque([this](const Texel& texel) { return skin(texel, {7, 8}); });
    if (name == "hull")
        return opaque([this, at = part.number("windscreen")](const Texel& texel) { return hull(texel, at); });
    if (name == "cowl")
        return opaque([this](const Texel& texel) {
            // Measured in model units back from the v = 1 end, so the lip is as wide on a long
            // cowl as on a short one.
            return glm::mix(skin(texel, {7, 8}), _trim, ramp(1.9f, 1.6f, (1 - texel.uv.y) * texel.size.y));
        });
    if (name == "glass") return opaque([this](const Texel& texel) { return canopy(texel, _glass, _base * .8f); });
    if (name == "metal") return opaque(exhaustMetal);
    if (name == "radar")
        return opaque(
            [this](const Texel& texel) { return glm::mix(rgb(0xe4e7ea), _trim, band(texel.uv.y, .5f, .05f, .01f)); });
    if (name == "trim") return trim();
    if (name == "dark") return flatPaint(darkMetal);
    part.fail("unknown paint '" + name + "'");
}

Paint Livery::wing(Emblem emblem, bool upright) const {
    return [this, emblem, upright](const Texel& texel) {
        const float chord = texel.uv.x, span = texel.uv.y;
        Texel side = texel;
        // A level normal keeps skin() above its belly range, so both faces of a fin get
        // camouflage.
        if (upright) side.normal.y = 0;
        vec3 color = skin(side, {9, 6.5f});
        const float controls = ramp(.77f, .78f, chord) * band(span, .52f, .36f, .004f);
        // The shift of .2 puts the cross gaps at spans .16, .52 and .88: both ends of the control
        // surfaces, which run from .52 - .36 to .52 + .36, and their middle.
        const float hinges =
            band(chord * texel.size.x, .775f * texel.size.x, .1f, edge) * band(span, .52f, .36f, .004f) +
            controls * bands(span * texel.size.y + .2f * texel.size.y, .36f * texel.size.y, .1f, edge);
        color *= (1 - .07f * controls) * (1 - .45f * std::min(hinges, 1.f)) * glm::mix(.8f, 1.f, ramp(0, .3f, span));
        color = glm::mix(color, _edgeTrim ? _trim : glm::mix(color, vec3(.8f), .45f),
                         ramp(.8f, .55f, chord * texel.size.x));
        color = glm::mix(color, _trim,
                         upright ? band(span, .84f, .1f, .008f)
                                 : band(span, .9f, .035f, .005f) + band(span, .835f, .008f, .005f));
        if (emblem.radius > 0) {
            // Texel positions are those of the patch before placement, so the emblem's centre must
            // be given in that space too.
            const vec3 offset = (texel.position - emblem.centre) / emblem.radius;
            color = withEmblem(color, upright ? vec2(offset.z, offset.y) : vec2(offset.x, offset.z));
        }
        return vec4(color, 1);
    };
}

Paint Livery::dish() const {
    return [this](const Texel& texel) {
        // Takes a quarter of the v extent as the radius: with size.y at 40 that is 10, and the
        // trim ring runs from about 8.2 to 9.
        const float radius = glm::length(vec2(texel.position)) / (texel.size.y / 4);
        const vec3 color =
            glm::mix(darkMetal * 1.3f, rgb(0xe9ecef), band(texel.position.x, 0, texel.size.y * .055f, edge));
        return vec4(glm::mix(color, _trim, band(radius, .86f, .04f, .015f)), 1);
    };
}

Paint Livery::blade() const {
    return [](const Texel& texel) { return vec4(glm::mix(darkMetal, rgb(0xf2c230), ramp(.84f, .87f, texel.uv.y)), 1); };
}

Paint Livery::nozzleGlow() const {
    return [](const Texel& texel) { return vec4(glm::mix(rgb(0xff9a3c), rgb(0x120d0c), ramp(0, .6f, texel.uv.y)), 1); };
}

} // namespace sortie::art::mesh
