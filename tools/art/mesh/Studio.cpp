/*
 * Draws shapes into pictures on the CPU. A shape's meshes are posed and turned to face the viewer,
 * projected to pixels, and rasterised into one nearest fragment per pixel. The portrait and the
 * top view then shade those fragments, using a second rasterisation from the light to find
 * shadows, and add an outline. The plain shadow only asks which pixels are covered. Fragments
 * point into the posed meshes, so those have to stay alive and unmoved until the picture is done.
 */
#include "tools/art/mesh/Studio.h"

#include "tools/art/image/Filters.h"

#include <glm/gtc/matrix_transform.hpp>

namespace sortie::art::mesh::studio {
namespace {

// Lower than any depth a model reaches, so the first triangle over a pixel wins.
constexpr float farAway = -1e30f;

/// Takes a posed point to pixels; z grows towards the viewer.
using Projection = std::function<vec3(vec3)>;

/// The nearest surface under one pixel.
struct Fragment {
    float depth = farAway;
    // Null where nothing covers the pixel; check it before calling `interpolated`.
    const Mesh* mesh = nullptr;
    std::uint32_t firstIndex = 0;
    vec3 weights{0};
};

/// Copies of the meshes, posed and turned so that the viewer looks down the z axis.
std::vector<Mesh> posed(const Shape& shape, int frame, quat view) {
    const std::vector<mat4> bones = shape.poseAt(frame);
    std::vector<Mesh> meshes = shape.meshes;
    for (Mesh& mesh : meshes) {
        for (Vertex& vertex : mesh.vertices) {
            // A shape without bones keeps its rest position.
            const mat4 bone = bones.empty() ? mat4(1) : bones[std::size_t(vertex.bone)];
            vertex.position = view * vec3(bone * vec4(vertex.position, 1));
            // The 3 by 3 part leaves out the bone's movement, which must not bend a direction.
            // Lengths are put right later, when `photograph` normalises.
            vertex.normal = view * (glm::mat3(bone) * vertex.normal);
        }
    }
    return meshes;
}

// Measures the meshes after the lens, so perspective is included, and takes the tighter of the two
// directions: bounds of 4 by 2 in 100 by 100 pixels at a fill of .97 zoom by 24.25. Y is negated
// because rows run downwards. Z is zoomed too, so depths are in pixels.
Projection fitted(const std::vector<Mesh>& meshes, const Projection& lens, vec2 size, float fill) {
    Bounds bounds;
    for (const Mesh& mesh : meshes)
        for (const Vertex& vertex : mesh.vertices) bounds.include(lens(vertex.position));
    const float zoom = fill * std::min(size.x / bounds.size().x, size.y / bounds.size().y);
    return [=](vec3 point) { return (lens(point) - bounds.centre()) * vec3(zoom, -zoom, zoom) + vec3(size * .5f, 0); };
}

std::vector<Fragment> rasterise(const std::vector<Mesh>& meshes, const Projection& project, glm::ivec2 size) {
    std::vector<Fragment> fragments(std::size_t(size.x * size.y));
    const auto area = [](vec2 a, vec2 b, vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    for (const Mesh& mesh : meshes) {
        for (std::uint32_t first = 0; first < mesh.indices.size(); first += 3) {
            const auto corner = [&](std::uint32_t offset) {
                return project(mesh.vertices[mesh.indices[first + offset]].position);
            };
            const vec3 a = corner(0), b = corner(1), c = corner(2);
            // Twice the signed area. With y pointing down, an anticlockwise triangle comes out
            // negative, so projections passed in here have to flip y. The test also drops slivers,
            // so the division below never meets 0.
            const float whole = area(a, b, c);
            if (whole > -1e-6f) continue; // faces away
            // Limits the box to the picture. A triangle wholly outside leaves an empty range and
            // draws nothing.
            const glm::ivec2 low = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), 0);
            const glm::ivec2 high = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), size - 1);
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    const vec2 point = vec2(x, y) + .5f;
                    // Each weight is the share of the triangle opposite its corner. Inside, the
                    // areas have the same sign as `whole`, so all three weights are at least 0 and
                    // they add up to 1.
                    const vec3 weights = vec3(area(point, b, c), area(a, point, c), area(a, b, point)) / whole;
                    const float depth = glm::dot(weights, vec3(a.z, b.z, c.z));
                    Fragment& fragment = fragments[std::size_t(y * size.x + x)];
                    if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0 && depth > fragment.depth)
                        fragment = {depth, &mesh, first, weights};
                }
            }
        }
    }
    return fragments;
}

template <class T>
T interpolated(const Fragment& fragment, T Vertex::*field) {
    const auto corner = [&](std::uint32_t offset) {
        return fragment.mesh->vertices[fragment.mesh->indices[fragment.firstIndex + offset]].*field;
    };
    return corner(0) * fragment.weights.x + corner(1) * fragment.weights.y + corner(2) * fragment.weights.z;
}

/// A warm key light that casts shadows, a cool fill and a rim.
Image photograph(const std::vector<Mesh>& meshes, const Projection& lens, glm::ivec2 pictureSize) {
    constexpr int shadowSize = 512;
    // In pixels of the shadow map, since `fitted` scales depth as well. Without it, rounding to
    // map pixels would let surfaces shadow themselves.
    constexpr float shadowBias = 4;
    // The lights are fixed to the viewer, not to the model, because the meshes are already turned.
    // The halfway vector lies between the key light and the viewer on +z.
    const vec3 key = glm::normalize(vec3(-.35f, .7f, .62f)), halfway = glm::normalize(key + vec3(0, 0, 1));
    const glm::mat3 keyView(glm::lookAt(key, vec3(0), vec3(0, 1, 0)));
    const Projection toShadow = fitted(
        meshes, [keyView](vec3 point) { return keyView * point; }, vec2(shadowSize), .98f);
    const std::vector<Fragment> sunlit = rasterise(meshes, toShadow, glm::ivec2(shadowSize));

    // Draws two or three times too large and shrinks at the end, which smooths the edges. Small
    // pictures get the greater factor.
    const glm::ivec2 size = pictureSize * (pictureSize.x > 200 ? 2 : 3);
    const std::vector<Fragment> fragments = rasterise(meshes, fitted(meshes, lens, size, .97f), size);
    Image picture(size);
    for (std::size_t pixel = 0; pixel < fragments.size(); ++pixel) {
        const Fragment& fragment = fragments[pixel];
        if (!fragment.mesh) continue;
        const vec3 normal = glm::normalize(interpolated(fragment, &Vertex::normal));
        // Uses the same projection that filled the shadow map, so the point lands on the pixel
        // where its own surface was recorded. Something nearer to the light there leaves it a
        // fifth of the sun.
        const vec3 seen = toShadow(interpolated(fragment, &Vertex::position));
        const glm::ivec2 spot = glm::clamp(glm::ivec2(seen), 0, shadowSize - 1);
        const float sun = sunlit[std::size_t(spot.y * shadowSize + spot.x)].depth > seen.z + shadowBias ? .2f : 1.f;
        const vec3 light = vec3(.45f, .5f, .6f) * (1 + .3f * normal.y) +
                           vec3(.72f, .66f, .54f) * sun * std::max(glm::dot(normal, key), 0.f);
        const float highlight = .38f * sun * std::pow(std::max(glm::dot(normal, halfway), 0.f), 48.f);
        // Strongest where the surface turns edge-on to the viewer, and only towards the upper
        // right.
        const vec3 rim =
            vec3(.3f, .45f, .6f) * std::pow(1 - std::abs(normal.z), 3.f) * ramp(-.6f, .6f, normal.x + normal.y);
        picture.pixels()[pixel] =
            vec4(glm::min(vec3(sampleTiled(fragment.mesh->texture, interpolated(fragment, &Vertex::uv))) * light +
                              highlight + rim,
                          1.f),
                 1);
    }
    return resized(picture, pictureSize);
}

/// A thin dark edge keeps a pale aircraft readable on a bright grade frame.
Image outlined(Image picture) {
    addOutline(picture, vec4(rgb(0x08101c), .6f), 1);
    return picture;
}

quat fromAbove() {
    return eulerTurn({-90, 180, 0});
}

} // namespace

Image portrait(const Shape& shape, int frame, int width, int height) {
    // The viewer's distance grows with the model, so large and small models get the same
    // perspective.
    const float distance = 1.3f * glm::length(shape.bounds().size());
    const float pitch = width > height ? 27.f : 46.f;
    // The rightmost turn acts first: roll, then heading, then the tilt towards the viewer.
    const quat view = eulerTurn({pitch, 0, 0}) * eulerTurn({0, -42, 0}) * eulerTurn({0, 0, -6});
    // Enlarges what is nearer and leaves z = 0 alone: from a distance of 13, a point at z = 3
    // grows by 1.3.
    const auto lens = [distance](vec3 point) { return point * (distance / (distance - point.z)); };
    return outlined(photograph(posed(shape, frame, view), lens, {width, height}));
}

Image topView(const Shape& shape, int frame, int size) {
    return outlined(photograph(
        posed(shape, frame, fromAbove()), [](vec3 point) { return point; }, glm::ivec2(size)));
}

Image shadow(const Shape& shape, float extent, int size) {
    // The scale is fixed by `extent` and not fitted to the model, so the picture can be laid out
    // at a known size: 100 pixels over 20 units give 5 a unit, with the origin in the middle.
    const float zoom = float(size) / extent;
    const auto project = [&](vec3 point) { return point * vec3(zoom, -zoom, 1) + vec3(vec2(float(size) / 2), 0); };
    const std::vector<Mesh> meshes = posed(shape, 0, fromAbove());
    const std::vector<Fragment> fragments = rasterise(meshes, project, glm::ivec2(size));
    // Only alpha is written; the blur then softens the hard edge between 1 and 0.
    Image picture({size, size});
    for (std::size_t pixel = 0; pixel < fragments.size(); ++pixel)
        picture.pixels()[pixel].a = fragments[pixel].mesh ? 1.f : 0.f;
    return blurred(picture, 1.5f);
}

} // namespace sortie::art::mesh::studio
