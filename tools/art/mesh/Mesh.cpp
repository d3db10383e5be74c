/*
 * Builds patches as grids of points, then lays them out in one texture and turns them into
 * triangles, and also poses and measures finished shapes. MeshBuilder works out the layout twice,
 * once in build() for the vertices' texture coordinates and once in paint() for the texels. The
 * two agree only if both calls get the same texture size and no patch is added between them. Both
 * also spread u and v by distancesAlong(), which is what puts a vertex on the texel painted for
 * its spot.
 */
#include "tools/art/mesh/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <utility>

namespace sortie::art::mesh {
namespace {

/// Texels repeated around each patch, so that filtering does not pick up its neighbours.
constexpr int gutter = 2;

/// A rectangle of a patch's grid.
struct Cell {
    // The first texel inside the gutter; neither field counts the gutter itself.
    glm::ivec2 corner;
    glm::ivec2 size;
};

// Points are stored row by row. Clamping lets callers ask for neighbours beyond the edge and get
// the edge point: with 5 columns, column -1 of row 2 gives index 10.
std::size_t indexOf(const Patch& patch, int column, int row) {
    return std::size_t(glm::clamp(row, 0, patch.rows - 1) * patch.columns + glm::clamp(column, 0, patch.columns - 1));
}

void computeNormals(Patch& patch) {
    const auto point = [&](int column, int row) { return patch.points[indexOf(patch, column, row)]; };
    const auto crossAt = [&](int column, int row) {
        const int last = patch.columns - 1;
        // Where the first and last columns meet, as on a lathe, the neighbours are taken from
        // across the join. With 9 columns, columns 0 and 8 both use 1 and 7, so they get equal
        // normals and no crease shows.
        const bool seam =
            (column == 0 || column == last) && last > 2 && glm::distance(point(0, row), point(last, row)) < 1e-3f;
        const vec3 across =
            seam ? point(1, row) - point(last - 1, row) : point(column + 1, row) - point(column - 1, row);
        return glm::cross(across, point(column, row + 1) - point(column, row - 1));
    };
    patch.normals.clear();
    for (int row = 0; row < patch.rows; ++row) {
        for (int column = 0; column < patch.columns; ++column) {
            vec3 normal = crossAt(column, row);
            // A row that has shrunk to a point borrows the normals of its neighbour.
            if (glm::length(normal) < 1e-5f) normal = crossAt(column, row == 0 ? 1 : row - 1);
            // Straight up is the last resort where the neighbouring row has no area either;
            // normalizing a zero vector would give NaN.
            patch.normals.push_back(glm::length(normal) > 0 ? glm::normalize(normal) : vec3(0, 1, 0));
        }
    }
}

/// The distance covered up to each column (or row), so that texels spread evenly over unevenly spaced points.
std::vector<float> distancesAlong(const Patch& patch, bool columns) {
    const int count = columns ? patch.columns : patch.rows, others = columns ? patch.rows : patch.columns;
    std::vector<float> distances{0};
    for (int step = 1; step < count; ++step) {
        // Starting above zero keeps each step longer than nothing even where points coincide, so
        // locate() does not divide by zero.
        float sum = 1e-3f;
        for (int other = 0; other < others; ++other) {
            const auto point = [&](int at) {
                return patch.points[columns ? indexOf(patch, at, other) : indexOf(patch, other, at)];
            };
            // The step is the mean over all lines: if it spans 2 units in one row and 4 in the
            // other, it counts as 3.
            sum += glm::distance(point(step - 1), point(step));
        }
        distances.push_back(distances.back() + sum / float(others));
    }
    return distances;
}

/// The grid step that holds `fraction` of the whole distance, and how far into it that is.
std::pair<int, float> locate(const std::vector<float>& distances, float fraction) {
    const float distance = fraction * distances.back();
    // Leaving out the first and last entries keeps both next[-1] and next[0] valid, also at
    // fraction 1. It takes at least two distances. For {0, 2, 6} and .5, the distance 3 falls in
    // step 1, a quarter of the way in.
    const auto next = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
    return {int(next - distances.begin()) - 1, (distance - next[-1]) / (next[0] - next[-1])};
}

std::optional<std::vector<Cell>> packShelves(const std::vector<vec2>& sizes, float density, int textureSize) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first, so that each shelf wastes little height. The cells are still stored by the
    // patch's own index.
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t index) { return sizes[index].y; });
    std::vector<Cell> cells(sizes.size());
    glm::ivec2 pen(0);
    int shelfHeight = 0;
    for (const std::size_t index : order) {
        // Tiny patches get at least 2 texels a side, and long ones are squeezed to the texture's
        // width or height, so no cell can overrun the right edge.
        const glm::ivec2 size = glm::clamp(glm::ivec2(sizes[index] * density), 2, textureSize - 2 * gutter);
        // Opens a new shelf above the tallest cell of the last one, and resets the height in the
        // same step. At x = 40 in a texture of 64, a cell 30 wide needs 74 and moves on.
        if (pen.x + size.x + 2 * gutter > textureSize) pen = {0, pen.y + std::exchange(shelfHeight, 0)};
        cells[index] = {pen + gutter, size};
        pen.x += size.x + 2 * gutter;
        shelfHeight = std::max(shelfHeight, size.y + 2 * gutter);
    }
    return pen.y + shelfHeight <= textureSize ? std::optional(cells) : std::nullopt;
}

std::vector<Cell> pack(const std::vector<vec2>& sizes, int textureSize) {
    float area = 1e-3f;
    for (const vec2 size : sizes) area += size.x * size.y;
    // The density at which the patches would fill the texture without a gap, an upper limit to
    // shrink from. An area of 400 in a texture of 1024 gives 51.2 texels a unit, then about 49.7.
    // The small starting area avoids a division by zero when there are no patches.
    float density = float(textureSize) / std::sqrt(area);
    for (int attempt = 0; attempt < 200; ++attempt, density *= .97f)
        if (const auto cells = packShelves(sizes, density, textureSize)) return *cells;
    throw std::runtime_error("too many surfaces for a texture of " + std::to_string(textureSize));
}

void paintCell(Image& texture, const Cell& cell, const Patch& patch) {
    const auto across = distancesAlong(patch, true), along = distancesAlong(patch, false);
    for (int y = -gutter; y < cell.size.y + gutter; ++y) {
        for (int x = -gutter; x < cell.size.x + gutter; ++x) {
            // Samples at texel centres; the clamp makes the gutter repeat the edge. In a cell 10
            // wide, x = 0 gives .05 and x = -2 gives 0.
            const vec2 uv = glm::clamp((vec2(x, y) + .5f) / vec2(cell.size), 0.f, 1.f);
            const auto column = locate(across, uv.x), row = locate(along, uv.y);
            const auto blend = [&](const std::vector<vec3>& values) {
                const auto inRow = [&](int at) {
                    return glm::mix(values[indexOf(patch, column.first, at)],
                                    values[indexOf(patch, column.first + 1, at)], column.second);
                };
                return glm::mix(inRow(row.first), inRow(row.first + 1), row.second);
            };
            const vec4 color =
                patch.paint({blend(patch.points), blend(patch.normals), uv, {across.back(), along.back()}});
            texture.at(cell.corner.x + x, cell.corner.y + y) = Image::premultiplied(glm::clamp(color, 0.f, 1.f));
        }
    }
}

void addTriangles(Mesh& mesh, int textureSize, const Cell& cell, const Patch& patch,
                  const MeshBuilder::Placement& placement) {
    const auto across = distancesAlong(patch, true), along = distancesAlong(patch, false);
    const auto first = std::uint32_t(mesh.vertices.size()), columns = std::uint32_t(patch.columns);
    for (std::size_t index = 0; index < patch.points.size(); ++index) {
        // Must follow the same distances as paintCell(), or the paint would slide over unevenly
        // spaced points.
        const vec2 uv(across[index % columns] / across.back(), along[index / columns] / along.back());
        mesh.vertices.push_back({.position = placement.transform * vec4(patch.points[index], 1),
                                 .normal = glm::normalize(glm::mat3(placement.transform) * patch.normals[index]),
                                 .uv = (vec2(cell.corner) + uv * vec2(cell.size)) / float(textureSize),
                                 .bone = placement.bone,
                                 .glows = placement.glows});
    }
    // A mirroring transform reverses the winding, so two corners swap to keep the faces outward.
    const bool mirrored = glm::determinant(placement.transform) < 0;
    for (std::uint32_t row = 0; row + 1 < std::uint32_t(patch.rows); ++row) {
        for (std::uint32_t column = 0; column + 1 < columns; ++column) {
            // With 4 columns and first at 0, row 1 and column 2 give near 6, right 7, left 10 and
            // far 11.
            const std::uint32_t near = first + row * columns + column, far = near + columns + 1;
            const std::uint32_t right = mirrored ? near + columns : near + 1,
                                left = mirrored ? near + 1 : near + columns;
            mesh.indices.insert(mesh.indices.end(), {near, right, far, near, far, left});
        }
    }
}

} // namespace

Paint flatPaint(vec3 color) {
    return [color](const Texel&) { return vec4(color, 1); };
}

Image painted(glm::ivec2 size, const std::function<vec4(vec2)>& colorAt) {
    Image image(size);
    image.shade([&](vec2 pixel) { return colorAt(pixel / vec2(size)); });
    return image;
}

vec4 sampleTiled(const Image& image, vec2 uv) {
    // Adding 1 keeps the point positive, as the cast and % would go wrong below zero. For uv 0 and
    // a width of 8 it is 7.5, halfway between the last pixel and the first.
    const vec2 point = (glm::fract(uv) + 1.f) * vec2(image.size()) - .5f;
    const glm::ivec2 whole(point), first = whole % image.size(), next = (whole + 1) % image.size();
    const vec2 t = point - vec2(whole);
    return glm::mix(glm::mix(image.at(first.x, first.y), image.at(next.x, first.y), t.x),
                    glm::mix(image.at(first.x, next.y), image.at(next.x, next.y), t.x), t.y);
}

quat eulerTurn(vec3 degrees) {
    return quat(glm::radians(degrees));
}

mat4 placedAt(vec3 position, vec3 degrees) {
    return glm::translate(mat4(1), position) * glm::mat4_cast(eulerTurn(degrees));
}

// Needs at least two columns and two rows, since uv is divided by one less than each.
Patch Patch::grid(int columns, int rows, const std::function<vec3(vec2)>& pointAt, Paint paint) {
    Patch patch{columns, rows, {}, {}, std::move(paint)};
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            patch.points.push_back(pointAt(vec2(column, row) / vec2(columns - 1, rows - 1)));
    computeNormals(patch);
    return patch;
}

Patch Patch::quad(vec3 corner, vec3 right, vec3 up, Paint paint, float step) {
    // Two points are the least that grid() takes. A side of 10 with a step of 4 gets 4 points,
    // 3.33 apart; the step must be above zero.
    const auto pointsAlong = [step](vec3 side) { return 2 + int(glm::length(side) / step); };
    return grid(
        pointsAlong(right), pointsAlong(up), [&](vec2 uv) { return corner + right * uv.x + up * uv.y; },
        std::move(paint));
}

Patch Patch::lathe(const std::vector<vec2>& outline, int sides, Paint paint) {
    const auto pointAt = [&](vec2 uv) {
        // Rounding finds the outline entry again from v, where truncation could slip to the one
        // before.
        const vec2 ring = outline[std::size_t(std::lround(uv.y * float(outline.size() - 1)))];
        return vec3(ring.x * std::cos(uv.x * 2 * pi), ring.x * std::sin(uv.x * 2 * pi), ring.y);
    };
    // The extra column repeats the first at u = 1, so the texture can close without running
    // backwards. computeNormals() recognises the join.
    return grid(sides + 1, int(outline.size()), pointAt, std::move(paint));
}

std::vector<Patch> Patch::box(vec3 low, vec3 high, const Paint& paint, float step) {
    const vec3 x(high.x - low.x, 0, 0), y(0, high.y - low.y, 0), z(0, 0, high.z - low.z);
    // Each pair of sides is ordered so that right x up points out of the box, which holds as long
    // as low lies below high on every axis.
    return {quad(low + z, x, y, paint, step),      quad(low + x, -x, y, paint, step),     quad(low, z, y, paint, step),
            quad(low + x + z, -z, y, paint, step), quad(low + y + z, x, -z, paint, step), quad(low, x, z, paint, step)};
}

Patch& Patch::flip() {
    // Reversing the rows turns over both normals and winding, and it mirrors the paint along u as
    // well.
    for (auto row = points.begin(); row != points.end(); row += columns) std::reverse(row, row + columns);
    computeNormals(*this);
    return *this;
}

Bounds Shape::bounds() const {
    Bounds result;
    for (const Mesh& mesh : meshes)
        for (const Vertex& vertex : mesh.vertices) result.include(vertex.position);
    return result;
}

void Shape::resize(vec3 centre, float factor) {
    for (Mesh& mesh : meshes)
        for (Vertex& vertex : mesh.vertices) vertex.position = (vertex.position - centre) * factor;
    // Bones without a parent keep their origin, and offsets returned by motion are not scaled, so
    // they count in the resized units.
    for (Bone& bone : bones)
        if (bone.parent >= 0) bone.origin = (bone.origin - centre) * factor;
}

std::vector<mat4> Shape::poseAt(int frame) const {
    std::vector<mat4> transforms;
    for (const Bone& bone : bones) {
        const Pose pose = bone.motion ? bone.motion(frame) : Pose{};
        const mat4 turned = glm::translate(mat4(1), bone.origin + pose.offset) * glm::mat4_cast(pose.turn);
        // Moves the bone's origin to zero, scales and turns there, then moves it back with the
        // offset. With an origin at z = 5 and a scale of 2, a point at z = 6 goes to 7.
        const mat4 local = glm::translate(glm::scale(turned, vec3(pose.scale)), -bone.origin);
        // Reads the parent's finished transform, which is why parents must come first in the list.
        transforms.push_back(bone.parent < 0 ? local : transforms[std::size_t(bone.parent)] * local);
    }
    return transforms;
}

// The two lists run in parallel, one entry each per patch. A patch with an empty placement list
// still takes up texture but yields no triangles.
void MeshBuilder::add(Patch patch, Placements placements) {
    _patches.push_back(std::move(patch));
    _placements.push_back(std::move(placements));
}

void MeshBuilder::add(std::vector<Patch> patches, const Placements& placements) {
    for (Patch& patch : patches) add(std::move(patch), placements);
}

std::vector<vec2> MeshBuilder::texelSizes() const {
    std::vector<vec2> sizes;
    for (const Patch& patch : _patches)
        sizes.push_back(vec2(distancesAlong(patch, true).back(), distancesAlong(patch, false).back()) * patch.detail);
    return sizes;
}

Mesh MeshBuilder::build(int textureSize, std::string textureFile) const {
    const std::vector<Cell> cells = pack(texelSizes(), textureSize);
    Mesh mesh;
    mesh.textureFile = std::move(textureFile);
    // All copies of a patch use the same cell, so more placements cost vertices but no texture.
    for (std::size_t index = 0; index < _patches.size(); ++index)
        for (const Placement& placement : _placements[index])
            addTriangles(mesh, textureSize, cells[index], _patches[index], placement);
    return mesh;
}

Image MeshBuilder::paint(int textureSize) const {
    const std::vector<Cell> cells = pack(texelSizes(), textureSize);
    Image texture(glm::ivec2(textureSize), vec4(.3f, .32f, .35f, 1));
    for (std::size_t index = 0; index < _patches.size(); ++index) paintCell(texture, cells[index], _patches[index]);
    return texture;
}

} // namespace sortie::art::mesh
