// Buildings, vehicles and other props, put together from simple solids. Their light is baked into their vertices.

#include "tools/art/mesh/Finishes.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace sortie::art::mesh {
namespace {

// A quarter turn about x takes z to y, standing lathed solids on the ground. Normals turn along
// with the points, since the baked light is worked out from them.
std::vector<Patch> turnedUpright(std::vector<Patch> patches) {
    const quat upright = eulerTurn({-90, 0, 0});
    for (Patch& patch : patches)
        for (auto* vectors : {&patch.points, &patch.normals})
            for (vec3& vector : *vectors) vector = upright * vector;
    return patches;
}

/// A roof along z whose outline has `segments` sides: two make a gable, many an arch.
std::vector<Patch> vault(vec3 size, int segments, const Paint& paint, const Paint& endPaint) {
    // Runs from the left foot (`along` 0) over the crown at `size.y` (.5) to the right foot (1).
    // Two segments touch just those three points, which gives the gable.
    const auto outline = [&](float along) {
        return vec3(-std::cos(along * pi) * size.x / 2, std::sin(along * pi) * size.y, 0);
    };
    std::vector<Patch> patches{Patch::grid(
        2, segments + 1, [&](vec2 uv) { return outline(uv.y) + vec3(0, 0, (uv.x - .5f) * size.z); }, paint)};
    for (const float end : {1.f, -1.f}) {
        // Closes an end by pulling the outline down to the ground as `uv.y` falls to 0. The far
        // end negates x as well as z, which is a half turn and not a mirror image, so both ends
        // keep their winding and face outwards.
        const auto pointAt = [&](vec2 uv) { return outline(uv.x) * vec3(end, uv.y, 0) + vec3(0, 0, end * size.z / 2); };
        patches.push_back(Patch::grid(segments + 1, 2, pointAt, endPaint));
    }
    return patches;
}

/// A ring of hills between the radii `size.x` and `size.z`.
Patch ridge(vec3 size, const Paint& paint) {
    // The noise is looked up by position on the ground, not by angle, so the first and last
    // columns, which meet at a full turn, get the same height. Crests peak where the noise crosses
    // .5, and squaring narrows them. The power of `uv.y` brings the hills down to 0 at the inner
    // radius.
    const auto pointAt = [&](vec2 uv) {
        const vec3 ground = vec3(std::cos(uv.x * 2 * pi), 0, std::sin(uv.x * 2 * pi)) * glm::mix(size.x, size.z, uv.y);
        const float crests =
            1 - 2.4f * std::abs(tiledFractal(vec2(ground.x, ground.z) / (2 * size.z) + .5f, 5, 4, 21) - .5f);
        return ground + vec3(0, size.y * crests * crests * std::pow(uv.y, 1.6f), 0);
    };
    return Patch::grid(129, 12, pointAt, paint);
}

/// Every solid stands on the origin, centred.
std::vector<Patch> patchesOf(const Entry& solid, float step) {
    const vec3 size = solid.vector("size", vec3(1));
    const Paint paint = finishOf(solid);
    const int sides = int(solid.number("sides", 10));
    if (solid.kind == "box") return Patch::box(size * vec3(-.5f, 0, -.5f), size * vec3(.5f, 1, .5f), paint, step);
    if (solid.kind == "panel") return {Patch::quad({-size.x / 2, 0, 0}, {size.x, 0, 0}, {0, size.y, 0}, paint, step)};
    if (solid.kind == "floor")
        return {Patch::quad({-size.x / 2, 0, size.z / 2}, {size.x, 0, 0}, {0, 0, -size.z}, paint, step)};
    // Outline points are a radius and a height. The wall runs up, the lid runs in to the axis and
    // the base runs out from it, so the three follow one direction around the profile.
    if (solid.kind == "drum") // size: the diameter below, the height, the diameter above
        return turnedUpright({Patch::lathe({{size.x / 2, 0}, {size.z / 2, size.y}}, sides, paint),
                              Patch::lathe({{size.z / 2, size.y}, {0, size.y}}, sides, paint),
                              Patch::lathe({{0, 0}, {size.x / 2, 0}}, sides, paint)});
    if (solid.kind == "ball") {
        std::vector<vec2> outline;
        // Goes from the bottom pole at height 0 to the top pole at `size.y`. With 10 sides there
        // are 5 steps of 36 degrees, hence 6 outline points.
        for (int ring = 0; ring <= sides / 2; ++ring) {
            const float angle = pi * float(ring) / float(sides / 2);
            outline.emplace_back(std::sin(angle) * size.x / 2, (1 - std::cos(angle)) * size.y / 2);
        }
        return turnedUpright({Patch::lathe(outline, sides, paint)});
    }
    if (solid.kind == "vault") return vault(size, sides, paint, flatPaint(solid.color("color") * .8f));
    if (solid.kind == "ridge") return {ridge(size, paint)};
    solid.fail("unknown solid '" + solid.kind + "'");
}

/// One transform for each copy that `at` (one or more points), `turn`, `row` and `column` (count and step) ask for.
std::vector<mat4> copiesOf(const Entry& entry) {
    // Without `at` there is one point, the origin. An `at` with no numbers passes the check below
    // and yields no copies.
    std::vector<float> numbers = entry.has("at") ? entry.numbers("at") : std::vector<float>(3);
    if (numbers.size() % 3 != 0) entry.fail("at needs three numbers a point");
    std::vector<vec3> points;
    for (std::size_t first = 0; first < numbers.size(); first += 3)
        points.emplace_back(numbers[first], numbers[first + 1], numbers[first + 2]);
    // The column repeats what the row has made, so a row of 3 and a column of 2 turn one point
    // into 6.
    for (const char* key : {"row", "column"}) {
        numbers = entry.numbers(key);
        if (numbers.empty()) continue;
        if (numbers.size() != 4) entry.fail(std::string(key) + " needs a count and a step of three numbers");
        // Loops over a copy because the body appends to `points`, which may reallocate. The count
        // includes the original, so copying starts at 1 and a count of 1 adds nothing.
        for (const vec3 point : std::vector(points))
            for (float copy = 1; copy < numbers[0]; ++copy)
                points.push_back(point + copy * vec3(numbers[1], numbers[2], numbers[3]));
    }
    std::vector<mat4> copies;
    for (const vec3 point : points) copies.push_back(placedAt(point, entry.vector("turn")));
    return copies;
}

/// A joint slides once, or swings while walking (frames 0 to 49) and by `gesture` degrees while standing (50 to 78).
Bone jointOf(const Entry& joint) {
    constexpr float slideFrames = 50, walkFrames = 49, standFrames = 28;
    // The values are copied into the closure, so the motion can be called without the entry.
    const auto motion = [slide = joint.vector("slide"), swing = joint.number("swing"),
                         gesture = joint.number("gesture")](int frame) {
        const auto time = float(frame);
        // The walk covers one full sine, so frames 0 and 49 both stand at angle 0 and the cycle
        // joins up. Standing starts at `gesture` on frame 50 and sways by a quarter either way: a
        // gesture of 20 moves between 15 and 25.
        const float angle = time <= walkFrames
                                ? swing * std::sin(time / walkFrames * 2 * pi)
                                : gesture * (1 + .25f * std::sin((time - walkFrames - 1) / standFrames * 2 * pi));
        // The slide is eased over the first 50 frames and then holds its full length.
        return Pose{.offset = slide * ramp(0, slideFrames, time), .turn = eulerTurn({angle, 0, 0})};
    };
    return {.name = joint.name, .origin = joint.vector("at"), .motion = motion};
}

/// The texture layout depends on the prop alone, so that models can share it while each shows some of its solids.
MeshBuilder builderOf(const Entry& prop, const std::vector<const Entry*>& places, const std::vector<Bone>& bones) {
    MeshBuilder builder;
    // Solids are added even when they have no placements. Skipping them would alter the layout,
    // and the texture, painted with no places at all, would stop matching the models.
    for (const Entry& solid : prop.children) {
        // The position in `bones` becomes the vertex's bone index, so the order of that list
        // matters. A joint name that isn't found falls back to bone 0.
        const auto joint = std::ranges::find(bones, solid.text("joint"), &Bone::name);
        // A place brings in just the solids of its own group. Copies multiply: a place with 2
        // copies of a solid with 3 gives 6 placements, each laid out within the prop first and
        // then moved with the place.
        MeshBuilder::Placements placements;
        for (const Entry* place : places)
            if (place->text("group") == solid.text("group"))
                for (const mat4& outer : copiesOf(*place))
                    for (const mat4& inner : copiesOf(solid))
                        placements.push_back(
                            {outer * inner, joint == bones.end() ? 0 : int(joint - bones.begin()), solid.has("glow")});
        std::vector<Patch> patches = patchesOf(solid, prop.number("step", 1e6f));
        for (Patch& patch : patches) patch.detail = solid.number("detail", solid.text("finish") == "light" ? .05f : 1);
        builder.add(std::move(patches), placements);
    }
    return builder;
}

// Adds ambient light, one sun and the lamps into each vertex's shade. Glowing vertices are left as
// they were built. Nothing is tested for being in the way, so lamps reach through walls.
void bakeLight(Mesh& mesh, const Entry& lighting) {
    struct Lamp {
        vec3 position, color;
        float reach;
    };
    std::vector<Lamp> lamps;
    // Lamps take `at`, `row` and `column` like solids do, so one line can light a whole runway.
    // The fourth column of a transform is its position.
    for (const Entry& lamp : lighting.children)
        for (const mat4& copy : copiesOf(lamp))
            lamps.push_back({copy[3], lamp.color("color") * lamp.number("power", 1), lamp.number("reach", 1)});
    const vec3 ambient = lighting.color("ambient"), sun = lighting.color("sun"),
               toSun = glm::normalize(lighting.vector("towards", {0, 1, 0}));
    for (Vertex& vertex : mesh.vertices) {
        if (vertex.glows) continue;
        vertex.shade = ambient + sun * std::max(glm::dot(vertex.normal, toSun), 0.f);
        for (const Lamp& lamp : lamps) {
            // Dividing by the reach makes the falloff below depend on distance in reaches: about
            // .37 of the light is left at one reach and .02 at two. The direction is normalised
            // again, so it is unaffected.
            const vec3 way = (lamp.position - vertex.position) / lamp.reach;
            vertex.shade += lamp.color * std::max(glm::dot(vertex.normal, glm::normalize(way)), 0.f) *
                            std::exp(-glm::dot(way, way));
        }
    }
}

// Shared by the mesh and its painted texture, which have to agree on the size for the layout to
// fit.
int textureSizeOf(const Entry& prop) {
    return int(prop.number("texture", 128));
}

Mesh meshOf(const Entry& source, const Entry& prop, const std::vector<const Entry*>& places,
            const std::vector<Bone>& bones) {
    Mesh mesh = builderOf(prop, places, bones).build(textureSizeOf(prop), prop.name + ".png");
    const std::string blend = prop.text("blend");
    mesh.blend = blend == "cut" ? Mesh::Blend::cutOut : blend == "mix" ? Mesh::Blend::translucent : Mesh::Blend::opaque;
    // The light is already in the vertices, so lighting the mesh again would count it twice.
    mesh.lit = false;
    if (const Entry* lighting = source.find("lighting", "baked")) bakeLight(mesh, *lighting);
    return mesh;
}

// The output's file name chooses the model or prop: `props/tower.glb` looks up `tower`.
std::string stemOf(const Recipe& recipe) {
    return std::filesystem::path(recipe.output).stem();
}

/// A prop that has no `model` line of its name is a model by itself.
void writeScenery(const Recipe& recipe, Job& job) {
    const Entry source = Entry::load(job, recipe.text("source"));
    const std::string name = stemOf(recipe);
    // Stands in for the missing line with a model that places the prop once, so the code below
    // needs no special case. Pointers into its children are kept further down, so it has to live
    // as long as `source`.
    const Entry alone{"model", name, {}, {{"place", name, {}, {}, source.origin}}, source.origin};
    const Entry* listed = source.find("model", name);
    const Entry& model = listed ? *listed : alone;

    Shape shape;
    shape.lastFrame = int(model.number("frames"));
    // A map keeps the props sorted by name, so the order of the meshes doesn't depend on the order
    // of the lines.
    std::map<std::string, std::vector<const Entry*>> placesByProp;
    for (const Entry& line : model.children) {
        if (line.kind == "place")
            placesByProp[line.name].push_back(&line);
        else if (line.kind == "joint")
            shape.bones.push_back(jointOf(line));
        else if (line.kind == "point")
            shape.bones.push_back({.name = line.name, .origin = line.vector("at")});
        else
            line.fail("expected place, joint or point");
    }
    // Runs after all lines are read, because the meshes refer to bones by index and a joint may be
    // listed after the places that use it.
    for (const auto& [propName, places] : placesByProp) {
        const Entry* prop = source.find("prop", propName);
        if (!prop) places.front()->fail("no prop named '" + propName + "'");
        shape.meshes.push_back(meshOf(source, *prop, places, shape.bones));
    }
    job.write(recipe.output, shape.toGlb());
}

Image paintProp(const Recipe& recipe, Job& job) {
    const Entry source = Entry::load(job, recipe.text("source"));
    const Entry& prop = source.child("prop", stemOf(recipe));
    // Needs neither places nor bones, as the layout comes from the prop's solids alone.
    return builderOf(prop, {}, {}).paint(textureSizeOf(prop));
}

/// One rectangle that shows the whole of a picture: shadows, pads and water.
void writeSheet(const Recipe& recipe, Job& job) {
    const vec2 half = vec2(recipe.size({128, 128})) / 2.f;
    const quat turn = eulerTurn({recipe.number("pitch", 0), recipe.number("yaw", 0), 0});
    Mesh mesh;
    mesh.textureFile = recipe.text("picture");
    mesh.blend = Mesh::Blend::translucent;
    mesh.lit = false;
    // Anticlockwise from the lower left, seen from +z. The negative factor flips v, since pictures
    // start at the top: corner (-1, 1) gets uv (0, 0) and corner (-1, -1) gets (0, 1).
    for (const vec2 corner : {vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, 1)})
        mesh.vertices.push_back({turn * vec3(corner * half, 0), turn * vec3(0, 0, 1), corner * vec2(.5f, -.5f) + .5f});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    job.write(recipe.output, Shape{{mesh}, {}}.toGlb());
}

const Kind scenery{"scenery", writeScenery};
const Kind propTexture{"prop-texture", paintProp};
const Kind sheet{"model-sheet", writeSheet};

} // namespace
} // namespace sortie::art::mesh
