#pragma once

#include "tools/art/image/Image.h"
#include "tools/art/mesh/Patterns.h"

#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>

namespace sortie::art::mesh {

/// What a paint knows of the spot that it colours.
struct Texel {
    vec3 position;
    vec3 normal;
    vec2 uv;   ///< 0 to 1 across the patch
    vec2 size; ///< the patch's extent in model units
};
using Paint = std::function<vec4(const Texel&)>;
Paint flatPaint(vec3 color);

/// A smooth grid of points with a paint of its own. It faces the side from which u runs right and v up.
struct Patch {
    int columns = 0;
    int rows = 0;
    std::vector<vec3> points;
    std::vector<vec3> normals;
    Paint paint;
    float detail = 1; ///< its share of the texture, relative to its size

    static Patch grid(int columns, int rows, const std::function<vec3(vec2)>& pointAt, Paint paint);
    /// Points lie at most `step` apart, which is how finely light can be baked into it.
    static Patch quad(vec3 corner, vec3 right, vec3 up, Paint paint, float step);
    /// A body of revolution about the z axis, from (radius, z) pairs in the order of rising z.
    static Patch lathe(const std::vector<vec2>& outline, int sides, Paint paint);
    static std::vector<Patch> box(vec3 low, vec3 high, const Paint& paint, float step);

    /// Turns the patch inside out.
    Patch& flip();
};

/// A vertex of a generated model.
struct Vertex {
    vec3 position;
    vec3 normal;
    vec2 uv;
    vec3 shade{1};
    int bone = 0;
    bool glows = false;
};

/// Triangles that share one texture.
struct Mesh {
    enum class Blend { opaque, cutOut, translucent };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Image texture;
    std::string textureFile; ///< relative to the model
    Blend blend = Blend::opaque;
    bool lit = true;
};

/// A bone's displacement from its place at rest.
struct Pose {
    vec3 offset{0};
    quat turn{1, 0, 0, 0};
    float scale = 1;
    bool operator==(const Pose&) const = default;
};

/// A bone of a generated model, and how it moves.
struct Bone {
    std::string name;
    int parent = -1;
    vec3 origin{0}; ///< in the model's space
    std::function<Pose(int frame)> motion = {};
    quat facing{1, 0, 0, 0}; ///< for attachment points, which carry no vertices or children
};

/// The box around a set of points.
struct Bounds {
    vec3 low{1e30f};
    vec3 high{-1e30f};
    void include(vec3 point) { low = glm::min(low, point), high = glm::max(high, point); }
    vec3 centre() const { return (low + high) * .5f; }
    vec3 size() const { return high - low; }
};

/// Everything that goes into one model file.
struct Shape {
    static constexpr int framesPerSecond = 30;

    std::vector<Mesh> meshes;
    std::vector<Bone> bones; ///< parents first
    int lastFrame = 0;

    Bounds bounds() const;
    /// Moves `centre` to the origin, then scales.
    void resize(vec3 centre, float factor);
    /// For each bone, what takes a point at rest to its place in that frame.
    std::vector<mat4> poseAt(int frame) const;
    /// Binary glTF. The textures are only named in it.
    std::string toGlb() const;
};

/// Collects patches, then paints them all into one texture. Copies of a patch share its texels.
class MeshBuilder {
public:
    struct Placement {
        mat4 transform{1};
        int bone = 0;
        bool glows = false;
    };
    using Placements = std::vector<Placement>;

    void add(Patch patch, Placements placements = {Placement{mat4(1), 0, false}});
    void add(std::vector<Patch> patches, const Placements& placements = {Placement{mat4(1), 0, false}});
    /// The triangles alone, laid out for a texture of that size.
    Mesh build(int textureSize, std::string textureFile) const;
    Image paint(int textureSize) const;

private:
    std::vector<vec2> texelSizes() const;

    std::vector<Patch> _patches;
    std::vector<Placements> _placements;
};

/// Asks `colorAt` for the centre of every pixel, both coordinates running from 0 to 1.
Image painted(glm::ivec2 size, const std::function<vec4(vec2)>& colorAt);
/// Bilinear, repeating, with coordinates from 0 to 1.
vec4 sampleTiled(const Image& image, vec2 uv);

/// Degrees about x, then y, then z.
quat eulerTurn(vec3 degrees);
mat4 placedAt(vec3 position, vec3 degrees = vec3(0));

} // namespace sortie::art::mesh
