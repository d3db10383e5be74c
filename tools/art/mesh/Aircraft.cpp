/*
 * Assembles an aircraft from a catalogue design: `build` adds the root bone, then the parts in
 * listed order, the landing gear and the attachment points, and finally lays out, paints and
 * scales the mesh. Parts share state through the builder. Each body or wing leaves an anchor under
 * its name for later parts to hang on, and bodies, rotors and the main wing leave the measurements
 * that place the gear. The gear and attachments therefore come after all parts, and both need an
 * anchor named "hull".
 */
#include "tools/art/mesh/Aircraft.h"

#include "tools/art/mesh/AircraftMotion.h"
#include "tools/art/mesh/Livery.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace sortie::art::mesh {
namespace {

constexpr vec3 mirror(-1, 1, 1);

/// Half width, height above and depth below the centre line, and the rise of that line, as fractions of a body's size.
using Section = vec4;

/// A smooth curve through the stations of a `profile`.
Section sectionAt(const Entry& profile, float along) {
    const int last = int(profile.children.size()) - 1;
    const auto station = [&](int index) -> const Entry& {
        // Clamping lets a slope at either end ask for a neighbour that does not exist: at station
        // 0, index -1 becomes 0 and the slope is that of the first interval.
        return profile.children[std::size_t(glm::clamp(index, 0, last))];
    };
    const auto place = [&](int index) { return station(index).number("at") / 100; };
    const auto value = [&](int index) {
        const float width = station(index).number("w");
        // Without `top` and `bottom`, both take the width, which gives an evenly proportioned
        // section.
        return Section(width, station(index).number("top", width), station(index).number("bottom", width),
                       station(index).number("y"));
    };
    const auto slope = [&](int index) {
        return (value(index + 1) - value(index - 1)) / (place(index + 1) - place(index - 1));
    };
    int index = 0;
    while (index + 1 < last && place(index + 1) < along) ++index;
    const float length = place(index + 1) - place(index), t = (along - place(index)) / length;
    const Section curve = glm::mix(value(index), value(index + 1), ramp(0, 1, t)) +
                          length * t * (1 - t) * (slope(index) * (1 - t) - slope(index + 1) * t);
    // The curve can swing below zero between stations, so the three extents are clamped; the rise
    // of the centre line may be negative.
    return {glm::max(vec3(curve), 0.f), curve.w};
}

/// A tapered, swept lifting surface.
struct Wing {
    // Positions along the wing run from 0 at the root to 1 at the tip; `outwards` has length 1 and
    // `sweep` is in radians.
    vec3 root;
    vec3 outwards;
    float span, rootChord, tipChord, sweep, rounding;

    float fullChord(float along) const { return glm::mix(rootChord, tipChord, along); }
    float chord(float along) const {
        // `tip` stays 0 up to the rounded share, then climbs to 1. With `rounding` .2, `along` .9
        // gives .5 and about 88% of the full chord. At the very tip about 26% remains, as .93
        // keeps the chord from vanishing.
        const float tip = rounding > 0 ? std::max(along - (1 - rounding), 0.f) / rounding : 0;
        return fullChord(along) * std::sqrt(std::max(1 - tip * tip * .93f, 0.f));
    }
    // Rounding takes 40% of the lost chord from the front and the rest from the back: a chord cut
    // from 10 to 5 moves the leading edge back by 2 and the trailing edge forward by 3.
    vec3 leadingEdge(float along) const {
        return root + outwards * span * along -
               vec3(0, 0, std::tan(sweep) * span * along + .4f * (fullChord(along) - chord(along)));
    }
};

/// Turns the parts of a design into patches and bones. Design units: the nose is at z = 0, the tail near z = -100.
class AircraftBuilder {
public:
    // The builder keeps references to the catalogue and the order, so both must outlive it.
    AircraftBuilder(const Entry& catalogue, const AircraftOrder& order)
        : _catalogue(catalogue), _order(order), _design(catalogue.child("design", order.design)),
          _livery(catalogue.child("scheme", order.scheme), catalogue.child("nation", order.nation),
                  catalogue.child("grade", order.grade), order.seed) {}

    Shape build() {
        _shape.lastFrame = motion::lastFrame;
        // This bone must be number 0, because ducts are bound to that index and the taxi role puts
        // its motion there.
        _shape.bones.push_back({.name = "Bone001", .motion = motion::airframe});
        // Parts of one group draw the same number, so their chances nest: a draw of .4 admits a
        // part with chance .5 but not one with .3. Seed 0 admits every part.
        for (const Entry& part : _design.children)
            if (part.number("chance", 1) > hash(_order.seed, seedOf(part.text("group", part.name))) || _order.seed == 0)
                addPart(part);
        if (_design.text("gear") != "none") addGear();
        addAttachments();
        _shape.meshes.push_back(_mesh.build(_order.textureSize, _order.textureFile));
        _shape.meshes[0].texture = _mesh.paint(_order.textureSize);
        const Bounds bounds = _shape.bounds();
        // Height does not count towards the scale: 100 long and 80 wide with an ordered size of
        // 180 gives a factor of 1.8.
        _shape.resize(bounds.centre(), _order.size / std::max(bounds.size().x, bounds.size().z));
        // A member is not moved implicitly on return. The move empties the builder's shape, so
        // `build` can serve only once.
        return std::move(_shape);
    }

private:
    void addPart(const Entry& part) {
        if (part.kind == "body")
            addBody(part);
        else if (part.kind == "wing")
            addWing(part);
        else if (part.kind == "rotor")
            addRotor(part);
        else if (part.kind == "dish")
            addDish(part);
        else
            part.fail("unknown part '" + part.kind + "'");
    }

    /// From -1 to 1, fixed for this aircraft, part and property.
    float variation(const Entry& part, const char* property) const {
        // A draw of .75 becomes .5, which lengthens a wing's span by 5%. Hashing the property name
        // lets span, tip and sweep vary independently.
        return _order.seed == 0 || part.has("exact") ? 0
                                                     : 2 * hash(_order.seed, seedOf(part.name), seedOf(property)) - 1;
    }

    vec3 originOf(const Entry& part) const {
        // `at` counts back from the nose while z points forwards, so 40 becomes z = -40. For a
        // part hung on another, the same offset is added to the host's anchor point.
        const vec3 offset(part.number("x"), part.number("y"), -part.number("at"));
        if (!part.has("on")) return offset;
        const auto host = _anchors.find(part.text("on"));
        if (host == _anchors.end()) part.fail("no earlier part named '" + part.text("on") + "'");
        return host->second(part.number("along")) + offset;
    }

    static MeshBuilder::Placements sides(bool both) {
        MeshBuilder::Placements placements(1);
        if (both) placements.push_back({glm::scale(mat4(1), mirror)});
        return placements;
    }

    int addBone(const std::string& name, vec3 origin, std::function<Pose(int)> motion) {
        // The bone count makes the name unique: the first propeller after the root bone is
        // Propeller_1.
        _shape.bones.push_back({name + "_" + std::to_string(_shape.bones.size()), 0, origin, std::move(motion)});
        return int(_shape.bones.size()) - 1;
    }

    void addBody(const Entry& part) {
        const Entry& profile = _catalogue.child("profile", part.text("shape", "pod"));
        const vec3 origin = originOf(part);
        const float length = part.number("length"), width = part.number("w"), height = part.number("h", width);
        // `square` 2 gives power 1, a plain ellipse. With 4 the power is .5, which raises .707 to
        // .841 and pushes the corners outwards.
        const float power = 2 / part.number("square", 2), droop = part.number("droop"), rake = part.number("rake");
        // `_anchors` keeps this function after the call ends, so the numbers are copied; only the
        // profile is held by reference.
        const auto centre = [=, &profile](float along) {
            return origin + vec3(0, sectionAt(profile, along).w * height - droop * along, -length * along);
        };
        const auto surface = [&](float around, float along) {
            const Section section = sectionAt(profile, along);
            const auto squared = [power](float value) {
                // Powers below 1 magnify rounding residue: 1e-6 to the power .5 is .001. Tiny
                // values are set to 0 so that the seam of the body closes.
                return std::copysign(std::pow(std::abs(value) < 1e-4f ? 0 : std::abs(value), power), value);
            };
            // `around` starts at the bottom, reaches the +x side at a quarter and the top at a
            // half.
            const float x = squared(std::sin(around * 2 * pi)), y = squared(-std::cos(around * 2 * pi));
            return centre(along) + vec3(x * width * section.x, y * height * (y > 0 ? section.y : section.z),
                                        rake * y * ramp(.3f, 0, along));
        };
        const bool large = length > 45;
        const int columns = large ? 21 : width > 1.2f ? 13 : 9, rows = large ? 25 : 11;
        // A body off the centre line on the +x side is doubled on the other; one on the line would
        // only cover itself.
        const auto placements = sides(origin.x > .01f);
        // Rows crowd towards the nose, where the outline curves most.
        Patch patch = Patch::grid(
            columns, rows, [&](vec2 uv) { return surface(uv.x, std::pow(1 - uv.y, 1.45f)); }, _livery.body(part));
        patch.detail = part.text("paint") == "glass" ? 1.3f : 1;
        // Has to precede the move of the patch. Measuring one side is enough, since the gear uses
        // only the lowest y, which mirroring keeps.
        for (const vec3& point : patch.points) _bodies.include(point);
        _mesh.add(std::move(patch), placements);

        // An open end is closed by a dark funnel: an intake in front, a nozzle behind.
        const auto addFunnel = [&](float along, float depth, Paint paint) {
            const auto pointAt = [&](vec2 uv) {
                // The funnel runs from a point inside the body to the rim. Inside means a negative
                // depth at the nose and a positive one at the tail.
                return glm::mix(centre(along) + vec3(0, 0, depth), surface(uv.x, along), uv.y);
            };
            Patch funnel = Patch::grid(columns, 2, pointAt, std::move(paint));
            // The front funnel faces the opposite way from the rear one, so its faces are turned
            // round.
            _mesh.add(along > 0 ? funnel : funnel.flip(), placements);
        };
        const bool nozzle = part.has("exhaust");
        if (sectionAt(profile, 0).x > .01f) addFunnel(0, -.15f, flatPaint(rgb(0x0d1014)));
        if (sectionAt(profile, 1).x > .01f)
            addFunnel(1, .4f * width, nozzle ? _livery.nozzleGlow() : flatPaint(rgb(0x1c1f24)));
        if (nozzle) _exhausts.push_back(centre(1));
        _anchors[part.name] = centre;
    }

    void addWing(const Entry& part) {
        const float tilt = glm::radians(part.number("tilt"));
        // A steep surface counts as a fin, which gets the same curve on both sides and full detail
        // on each.
        const bool upright = std::abs(part.number("tilt")) > 50;
        const Wing wing{.root = originOf(part),
                        .outwards = {std::cos(tilt), std::sin(tilt), 0},
                        .span = part.number("span") * (1 + .1f * variation(part, "span")),
                        .rootChord = part.number("chord"),
                        .tipChord = part.number("tip") * (1 + .25f * variation(part, "tip")),
                        .sweep = glm::radians(part.number("sweep") + 3.5f * variation(part, "sweep")),
                        .rounding = part.number("round")};
        // `outwards` turned by a quarter: a level wing gives (0, 1, 0), an upright fin (-1, 0, 0).
        const vec3 up(-wing.outwards.y, wing.outwards.x, 0);
        const float thickness = part.number("thick", 6) / 100;
        constexpr int columns = 7;
        const int rows = wing.rounding > 0 ? 9 : 6;
        Livery::Emblem emblem;
        if (part.has("emblem")) {
            const float along = part.number("emblem");
            // The emblem sits 43% of the chord behind the leading edge. Its size follows the chord
            // up to a limit: chord 10 gives 2.9, chord 20 gives 4.2 rather than 5.8.
            emblem = {wing.leadingEdge(along) - vec3(0, 0, .43f * wing.chord(along)),
                      std::min(.29f * wing.chord(along), 4.2f)};
        }
        for (const float side : {1.f, -1.f}) {
            const auto pointAt = [&](vec2 uv) {
                // Rows crowd towards the tip and columns towards the leading edge: the middle of
                // the grid lies at 78% of the span and 25% of the chord.
                const float along = 1 - std::pow(1 - uv.y, 2.2f), back = uv.x * uv.x;
                // This is zero at both edges, so the two skins meet there, and zero at the tip,
                // which closes the end. It peaks near .5, so `thick` 6 raises the upper skin by
                // about 3% of the chord; the underside of a level wing is flatter.
                const float airfoil =
                    1.3f * uv.x * (1 - back) * (uv.y < 1 ? 1.f : 0.f) * (side < 0 && !upright ? .7f : 1.f);
                return wing.leadingEdge(along) +
                       (up * side * thickness * airfoil - vec3(0, 0, back)) * wing.chord(along);
            };
            Patch patch = Patch::grid(columns, rows, pointAt,
                                      part.has("paint") ? _livery.body(part) : _livery.wing(emblem, upright));
            if (side > 0) {
                patch.flip();
                // The flipped skin is painted with u reversed, so .2 is painted as .8. The lambda
                // holds a copy of the former paint, as it replaces that paint itself.
                patch.paint = [paint = patch.paint](Texel texel) { return texel.uv.x = 1 - texel.uv.x, paint(texel); };
            }
            patch.detail = side > 0 || upright ? 1.25f : .6f;
            // The cosine of 90 degrees is not exactly 0 in floating point, so a small tolerance
            // keeps a fin on the centre line from being doubled.
            _mesh.add(std::move(patch), sides(wing.root.x > .01f || std::abs(wing.outwards.x) > .01f));
        }
        _anchors[part.name] = [wing](float along) { return wing.leadingEdge(along); };
        if (part.name == "main") _mainWing = wing;
    }

    void addRotor(const Entry& part) {
        const std::string axisName = part.text("axis", "z");
        // Hub and blades are modelled around z; these angles turn that axis onto y or x.
        const vec3 facing = axisName == "y" ? vec3(-90, 0, 0) : axisName == "x" ? vec3(0, 90, 0) : vec3(0);
        const vec3 origin = originOf(part), axis = eulerTurn(facing) * vec3(0, 0, 1);
        const float radius = part.number("radius"), hub = part.number("hub", radius * .15f),
                    width = part.number("w", radius * .085f);
        const int bladeCount = int(part.number("blades", 3));
        MeshBuilder::Placements hubs, blades;
        // The twin is placed at the mirrored centre with its own bone instead of being reflected,
        // so both rotors have the same shape and turn the same way. A rotor on the x axis is not
        // doubled.
        for (const vec3 centre :
             origin.x > .01f && axisName != "x" ? std::vector{origin, origin * mirror} : std::vector{origin}) {
            const int bone = addBone("Propeller", centre, [axis](int frame) { return motion::propeller(frame, axis); });
            hubs.push_back({placedAt(centre, facing), bone});
            // Blades are spread evenly from 45 degrees: three stand at 45, 165 and 285.
            for (int blade = 0; blade < bladeCount; ++blade)
                blades.push_back(
                    {hubs.back().transform *
                         placedAt({0, 0, hub * .5f}, {0, 0, 45 + 360.f * float(blade) / float(bladeCount)}),
                     bone});
        }

        _mesh.add(
            Patch::lathe(
                {{0, -hub * .3f}, {hub, -hub * .2f}, {hub * .9f, hub * .7f}, {hub * .5f, hub * 1.6f}, {0, hub * 2.1f}},
                8, _livery.trim()),
            hubs);
        const auto bladeAt = [&](vec2 uv) {
            // The blade is widest just past the middle, at 1.2 times `width` to either side, and
            // narrows to .45 at the root and about .63 at the tip.
            const float chord = width * (.45f + .75f * std::sin(uv.y * 2.9f)) * (2 * uv.x - 1);
            return vec3(chord, radius * uv.y, chord * .4f);
        };
        Patch blade = Patch::grid(2, 6, bladeAt, _livery.blade());
        _mesh.add(blade, blades);
        // The blade is a single sheet, so a flipped copy supplies the faces for its other side.
        _mesh.add(blade.flip(), blades);
        if (part.has("duct")) {
            // The duct reuses the hubs' places but must not spin, so they are rebound to bone 0
            // after the hub has been added.
            for (auto& placement : hubs) placement.bone = 0;
            const float inner = radius * 1.03f, outer = radius * 1.16f;
            _mesh.add(Patch::lathe({{inner, -hub}, {outer, -hub}, {outer, hub}, {inner, hub}, {inner, -hub}}, 16,
                                   _livery.body(part)),
                      hubs);
        }
        if (axisName == "z") _lowestBlade = std::min(_lowestBlade, origin.y - radius * .8f);
    }

    void addDish(const Entry& part) {
        const vec3 origin = originOf(part);
        const float radius = part.number("radius") * (1 + .12f * variation(part, "radius")), height = radius * .14f;
        std::vector<vec2> outline;
        // Traces half an ellipse from the bottom centre to the top centre; step 4 is the rim, at
        // the full radius and height 0.
        for (int step = 0; step <= 8; ++step)
            outline.emplace_back(radius * std::sin(pi * float(step) / 8), -height * std::cos(pi * float(step) / 8));
        _mesh.add(Patch::lathe(outline, 24, _livery.dish()),
                  {{placedAt(origin, {-90, 0, 0}), addBone("Dish", origin, motion::dish)}});
    }

    void addGear() {
        const float wheel = _design.number("wheel", 1.7f);
        // The ground is the lower of the belly's clearance and the rotor limit. With the belly at
        // -4 and a wheel of 1.7, the first is -6.72 and the axle then stands at -5.02.
        const float ground = std::min(_bodies.low.y - 1.6f * wheel, _lowestBlade);
        const vec3 main = _mainWing.leadingEdge(.14f) - vec3(0, 0, .55f * _mainWing.chord(.14f));
        const vec3 nose = _anchors.at("hull")(.2f);
        for (const vec3 top : {nose, main, main * mirror}) {
            const int bone = addBone("Gear", top, motion::gear);
            const vec3 axle(top.x, ground + wheel, top.z);
            Patch strut = Patch::lathe({{.22f * wheel, 0}, {.3f * wheel, top.y - axle.y}}, 5, flatPaint(rgb(0xc4c9cf)));
            // Turned so that the strut's own z axis points up, from the axle to the leg's mount.
            _mesh.add(strut, {{placedAt(axle, {-90, 0, 0}), bone}});
            const auto tyre = [](const Texel& texel) {
                return vec4(band(texel.uv.y, .5f, .36f, .02f) > .5f ? rgb(0x1b1c1f) : rgb(0xaab0b8), 1);
            };
            const float half = .42f * wheel;
            _mesh.add(
                Patch::lathe({{0, -half}, {.8f * wheel, -half}, {wheel, 0}, {.8f * wheel, half}, {0, half}}, 10, tyre),
                {{placedAt(axle, {0, 90, 0}), bone}});
        }
    }

    // These bones have no motion of their own, so code that wraps motions has to skip them.
    void addAttachments() {
        const auto attach = [this](const std::string& name, vec3 origin, vec3 degrees = vec3(0)) {
            _shape.bones.push_back({name, 0, origin, {}, eulerTurn(degrees)});
        };
        const vec3 exhaust = _exhausts.empty() ? _anchors.at("hull")(1) : _exhausts.front();
        // An engine point has y towards the nose and x up, which is how the battle hangs its flame pictures.
        attach("Position_Penqi_01", exhaust, {90, 0, 90});
        attach("Position_Penqi_02", exhaust * mirror, {90, 0, 90});
        attach("Position_Hurt_01", _anchors.at("hull")(.6f));
        // Without a part named "main" the span is still 0, and there is nowhere to hang stores.
        if (_mainWing.span <= 0) return;
        int number = 0;
        // Numbers 01 and 02 are the inner pair at half the span, 03 and 04 the outer pair, each
        // followed by its mirror image.
        for (const float along : {.5f, .72f}) {
            const vec3 station = _mainWing.leadingEdge(along) - vec3(0, 2.7f, .35f * _mainWing.chord(along));
            for (const vec3 origin : {station, station * mirror})
                attach("Position_Daodan_0" + std::to_string(++number), origin);
        }
    }

    const Entry& _catalogue;
    const AircraftOrder& _order;
    const Entry& _design;
    Livery _livery;
    MeshBuilder _mesh;
    Shape _shape;
    std::map<std::string, std::function<vec3(float along)>> _anchors;
    std::vector<vec3> _exhausts;
    Wing _mainWing{};
    Bounds _bodies;
    float _lowestBlade = 0;
};

} // namespace

Shape buildAircraft(const Entry& catalogue, const AircraftOrder& order) {
    return AircraftBuilder(catalogue, order).build();
}

} // namespace sortie::art::mesh
