/*
 * Turns the bytes of a binary glTF file into ModelData and works out poses from it. The bytes pass
 * a check of their chunk lengths, then tinygltf, then a Reader that copies bones, skins, meshes
 * and the first animation, in that order, since each step looks up what earlier ones stored. Any
 * contradiction throws, and parse turns the exception into a null result with a reason. Later,
 * poseAt samples each bone's curves and chains the results from parent to child.
 */
#include "engine/model/ModelData.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>

namespace sortie {
namespace {

// The one way in which the checks here give up; parse catches the exception and passes its text
// on.
void require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

// Looks up an index taken from the file. tinygltf marks an absent reference with -1, which fails
// here too, so callers test for it first wherever the reference is optional.
template <class List>
const auto& entry(const List& list, int index) {
    require(index >= 0 && index < std::ssize(list), "an index is out of range");
    return list[static_cast<std::size_t>(index)];
}

template <class T>
double numberAt(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied rather than cast, because the bytes need not be aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    // Normalized integers map their largest value to 1: a byte of 255 gives 1, and 51 gives 0.2.
    return normalized ? static_cast<double>(value) / std::numeric_limits<T>::max() : value;
}

// Numbers that the list lacks keep the fallback's value. An empty rotation thus stays (0, 0, 0,
// 1), which is no turn, and a translation of three numbers keeps w at 0.
glm::vec4 vectorOf(const std::vector<double>& numbers, glm::vec4 fallback) {
    for (int index = 0; index < std::min<int>(4, static_cast<int>(numbers.size())); ++index) {
        fallback[index] = static_cast<float>(entry(numbers, index));
    }
    return fallback;
}

// glTF stores x, y, z, w, while this constructor takes w first.
glm::quat quaternionOf(glm::vec4 value) {
    return {value.w, value.x, value.y, value.z};
}

/// Turns a parsed glTF file into `ModelData`, throwing at whatever does not add up.
class Reader {
public:
    // Keeps a reference to the file, which must outlive the reader.
    Reader(const tinygltf::Model& file, const std::string& path)
        : _file(file), _folder(std::filesystem::path(path).parent_path()) {}

    // Moves the result out at the end, so a reader is good for one call.
    ModelData read() {
        // A file that names no default scene has -1 here and gets its first scene.
        for (const int root : entry(_file.scenes, std::max(_file.defaultScene, 0)).nodes)
            _pending.emplace_back(root, std::nullopt);
        // Goes by index because readBone appends children to the list while it is being walked.
        // Working through it in this order puts each parent before its children, which poseAt
        // needs.
        for (std::size_t next = 0; next < _pending.size(); ++next)
            readBone(_pending[next].first, _pending[next].second);
        // Skins come before meshes, which check their joint numbers against the skin's size.
        for (const tinygltf::Skin& skin : _file.skins) readSkin(skin);
        // Runs by node number, not by bone. A mesh used by two nodes is read once for each of
        // them.
        for (const auto& [index, bone] : _boneOfNode) readMesh(entry(_file.nodes, index), bone);
        // Must come before the animation, whose curves replace the rest values that the box is
        // measured from.
        measure();
        if (!_file.animations.empty()) readAnimation(_file.animations.front());
        return std::move(_data);
    }

private:
    /// The elements of an accessor, each filled up to four numbers; a matrix gives its four columns.
    std::vector<glm::vec4> elements(int index) const {
        const tinygltf::Accessor& accessor = entry(_file.accessors, index);
        const tinygltf::BufferView& view = entry(_file.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& buffer = entry(_file.buffers, view.buffer).data;
        const int stride = accessor.ByteStride(view);
        // A stride that is not positive marks a layout that the library could not work out.
        // Refusing empty accessors also lets later code count on at least one key, vertex or
        // matrix.
        require(stride > 0 && accessor.count > 0 && !accessor.sparse.isSparse, "an accessor is empty or unsupported");
        const auto width =
            static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(static_cast<unsigned>(accessor.componentType)));
        const auto components =
            static_cast<std::size_t>(tinygltf::GetNumComponentsInType(static_cast<unsigned>(accessor.type)));
        const auto step = static_cast<std::size_t>(stride);
        // The offsets and the count are first held to the buffer's size one by one, since huge
        // values could wrap the sum round to a small one. The last element needs just its own
        // bytes: three elements of three floats with a step of 12 take 24 + 12 = 36 bytes.
        require(std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= buffer.size() &&
                    view.byteOffset + accessor.byteOffset + (accessor.count - 1) * step + components * width <=
                        buffer.size(),
                "an accessor reaches beyond its buffer");

        const bool isFloat = accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT;
        const auto read = isFloat      ? numberAt<float>
                          : width == 1 ? numberAt<std::uint8_t>
                          : width == 2 ? numberAt<std::uint16_t>
                                       : numberAt<std::uint32_t>;
        std::vector<glm::vec4> values;
        for (std::size_t element = 0; element < accessor.count; ++element) {
            const unsigned char* bytes = buffer.data() + view.byteOffset + accessor.byteOffset + element * step;
            for (std::size_t component = 0; component < components; ++component) {
                // Starts a new vector at every fourth component. Three components give one vector
                // with w at 0, and the sixteen of a 4x4 matrix give four.
                if (component % 4 == 0) values.emplace_back(0);
                const double number = read(bytes + component * width, accessor.normalized && !isFloat);
                // Keeps NaN and infinity out of the box, the curves and the comparisons that
                // follow.
                require(std::isfinite(number), "a number is not finite");
                values.back()[static_cast<int>(component % 4)] = static_cast<float>(number);
            }
        }
        return values;
    }

    // Joints and animation targets may only name nodes that the scene reaches, since others have
    // no bone.
    std::size_t boneOf(int node) const {
        require(_boneOfNode.contains(node), "a node outside the scene is used");
        return _boneOfNode.at(node);
    }

    // Adds one node as a bone and queues its children.
    void readBone(int index, std::optional<std::size_t> parent) {
        const tinygltf::Node& node = entry(_file.nodes, index);
        // A node reached twice is refused. This also ends a cycle of nodes, which would otherwise
        // queue itself for ever.
        require(_boneOfNode.emplace(index, _data.bones.size()).second, "a node has two parents");
        // Animation replaces translation, rotation and scale separately, and a matrix offers no
        // such parts.
        require(node.matrix.empty(), "nodes need translation, rotation and scale in place of a matrix");
        // The size before push_back is the index that this bone is about to get, so the children
        // must be queued first.
        for (const int child : node.children) _pending.emplace_back(child, _data.bones.size());
        _data.bones.push_back({node.name,
                               parent,
                               {.values = {vectorOf(node.translation, glm::vec4(0))}},
                               {.values = {vectorOf(node.rotation, {0, 0, 0, 1})}},
                               {.values = {vectorOf(node.scale, glm::vec4(1))}}});
    }

    void readSkin(const tinygltf::Skin& source) {
        const std::vector<glm::vec4> columns = elements(source.inverseBindMatrices);
        // setJoints fills an array of this fixed size without checking again.
        require(source.joints.size() <= ModelData::maxJoints, "a skin has too many joints");
        // Each matrix arrives as four columns, so 20 joints need 80 vectors.
        require(columns.size() == 4 * source.joints.size(), "a skin lacks bind matrices");
        ModelData::Skin& skin = _data.skins.emplace_back();
        for (const int joint : source.joints) {
            // The joints read so far tell where the next matrix starts: the third joint takes
            // columns 8 to 11.
            const glm::vec4* first = &columns[4 * skin.joints.size()];
            skin.inverseBinds.emplace_back(first[0], first[1], first[2], first[3]);
            skin.joints.push_back(boneOf(joint));
        }
    }

    void readMesh(const tinygltf::Node& node, std::size_t bone) {
        if (node.mesh < 0) return;
        for (const tinygltf::Primitive& source : entry(_file.meshes, node.mesh).primitives) {
            require(source.mode == TINYGLTF_MODE_TRIANGLES, "only triangles are supported");
            ModelData::Primitive& primitive = _data.primitives.emplace_back();
            primitive.node = bone;
            readVertices(source, primitive.vertices, node.skin < 0 ? 0 : entry(_data.skins, node.skin).joints.size());
            if (node.skin >= 0) primitive.skin = static_cast<std::size_t>(node.skin);
            // Also true for vertices without weights, as their default is the same. The renderer
            // looks at it only for skinned primitives.
            primitive.rigid = std::ranges::all_of(primitive.vertices, [](const ModelData::Vertex& vertex) {
                return vertex.weights == glm::vec4(1, 0, 0, 0);
            });
            // A primitive without indices is refused, as the absent accessor fails the lookup.
            for (const glm::vec4 index : elements(source.indices)) {
                require(index.x >= 0 && index.x < static_cast<float>(primitive.vertices.size()),
                        "a triangle names a missing vertex");
                primitive.indices.push_back(static_cast<std::uint32_t>(index.x));
            }
            if (source.material >= 0) readMaterial(entry(_file.materials, source.material), primitive);
        }
    }

    void readVertices(const tinygltf::Primitive& source, std::vector<ModelData::Vertex>& vertices,
                      std::size_t jointCount) const {
        // Stores one attribute for all vertices. An absent one leaves the defaults of Vertex, such
        // as an upward normal and a white shade. The first one found sets the number of vertices,
        // and the rest must match it.
        const auto attribute = [&](const char* name, auto store) {
            const auto found = source.attributes.find(name);
            if (found == source.attributes.end()) return;
            const std::vector<glm::vec4> values = elements(found->second);
            require(vertices.empty() || vertices.size() == values.size(), "attributes differ in length");
            vertices.resize(values.size());
            for (std::size_t index = 0; index < values.size(); ++index) store(vertices[index], values[index]);
        };
        attribute("POSITION", [](auto& vertex, glm::vec4 value) { vertex.position = value; });
        attribute("NORMAL", [](auto& vertex, glm::vec4 value) { vertex.normal = value; });
        attribute("TEXCOORD_0", [](auto& vertex, glm::vec4 value) { vertex.uv = value; });
        attribute("COLOR_0", [](auto& vertex, glm::vec4 value) { vertex.shade = value; });
        // A skin always has at least one joint, so zero means that there is none, and weights in
        // the file are ignored.
        if (jointCount == 0) return;
        attribute("WEIGHTS_0", [](auto& vertex, glm::vec4 value) { vertex.weights = value; });
        attribute("JOINTS_0", [&](auto& vertex, glm::vec4 value) {
            // All four numbers must be in range, even those with no weight, because the blending
            // shader reads all four matrices. With 20 joints, 0 to 19 pass.
            require(value == glm::clamp(value, 0.f, static_cast<float>(jointCount - 1)),
                    "a vertex names a missing joint");
            vertex.joints = value;
        });
    }

    void readMaterial(const tinygltf::Material& material, ModelData::Primitive& primitive) const {
        using enum ModelData::Primitive::Alpha;
        // An unknown mode counts as opaque.
        primitive.alpha = material.alphaMode == "BLEND" ? blend : material.alphaMode == "MASK" ? mask : opaque;
        primitive.doubleSided = material.doubleSided;
        primitive.lit = !material.extensions.contains("KHR_materials_unlit");
        primitive.color = vectorOf(material.pbrMetallicRoughness.baseColorFactor, glm::vec4(1));
        const int texture = material.pbrMetallicRoughness.baseColorTexture.index;
        if (texture < 0) return;
        const std::string& file = entry(_file.images, entry(_file.textures, texture).source).uri;
        // The name is relative to the model's folder: "../skins/a.png" beside "models/units/b.glb"
        // becomes "models/skins/a.png".
        primitive.texture = Texture::load((_folder / file).lexically_normal().string());
        // Without its texture the primitive stays usable and shows its plain colour.
        if (!primitive.texture) return;
        primitive.texture->setSampling({.mipmaps = true});
        primitive.texture->prefetch();
    }

    void readAnimation(const tinygltf::Animation& animation) {
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            ModelData::Bone& bone = _data.bones[boneOf(channel.target_node)];
            const std::string& target = channel.target_path;
            ModelData::Curve* curve = target == "translation" ? &bone.translation
                                      : target == "rotation"  ? &bone.rotation
                                      : target == "scale"     ? &bone.scale
                                                              : nullptr;
            // Other targets, such as morph weights, are passed over.
            if (!curve) continue;
            const tinygltf::AnimationSampler& sampler = entry(animation.samplers, channel.sampler);
            *curve = {{}, elements(sampler.output), sampler.interpolation == "STEP"};
            // The curve was just given an empty list of times, so the default key at 0 does not
            // remain in front of these.
            for (const glm::vec4 time : elements(sampler.input)) curve->seconds.push_back(time.x);
            // Span searches the times by halving, which needs them sorted, and reads a value for
            // each. Cubic spline curves store three values for each key and so are refused here.
            require(curve->seconds.size() == curve->values.size() && std::ranges::is_sorted(curve->seconds),
                    "an animation's keys are out of step");
        }
    }

    void measure() {
        // Without any point, low and high would stay at their extreme start values and make a
        // senseless box.
        if (_data.primitives.empty()) return;
        const std::vector<Mat4> rest = _data.poseAt(0);
        glm::vec3 low(std::numeric_limits<float>::max()), high = -low;
        for (const ModelData::Primitive& primitive : _data.primitives) {
            // Skinned vertices are measured as stored. Their node's transform is left out here
            // just as it is when they are drawn.
            const glm::mat4 transform = primitive.skin ? glm::mat4(1) : toGlm(rest[primitive.node]);
            for (const ModelData::Vertex& vertex : primitive.vertices) {
                const glm::vec3 point = transform * glm::vec4(vertex.position, 1);
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        _data.bounds = OrientedBox::between(fromGlm(low), fromGlm(high));
    }

    const tinygltf::Model& _file;
    std::filesystem::path _folder;
    ModelData _data;
    /// Nodes in the order in which they become bones, each with its parent's bone.
    std::vector<std::pair<int, std::optional<std::size_t>>> _pending;
    // Ordered by node number, which settles the order of the primitives.
    std::map<int, std::size_t> _boneOfNode;
};

/// The library trusts the lengths of the chunks.
void requireWholeChunks(std::string_view bytes) {
    // A chunk's header starts with the length of its contents. Chunks of 100 and 200 bytes lead to
    // 12 + 108 + 208 = 328, which must be the exact size; a length that points past the end
    // overshoots it and fails.
    constexpr std::size_t fileHeader = 12, chunkHeader = 8;
    std::size_t offset = fileHeader;
    while (offset + chunkHeader <= bytes.size()) {
        offset += chunkHeader + static_cast<std::size_t>(numberAt<std::uint32_t>(
                                    reinterpret_cast<const unsigned char*>(&bytes[offset]), false));
    }
    require(offset == bytes.size() && offset > fileHeader, "the file is cut short");
}

tinygltf::Model parseGlb(std::string_view bytes) {
    requireWholeChunks(bytes);
    tinygltf::TinyGLTF parser;
    // The library must not open files or decode pictures: resources are found through the search paths.
    parser.SetFsCallbacks(
        {[](const std::string&, void*) { return false; }, [](const std::string& path, void*) { return path; },
         [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; }, nullptr, nullptr});
    parser.SetImageLoader(nullptr, nullptr);
    tinygltf::Model file;
    std::string error, warning;
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        throw std::runtime_error(error);
    }
    return file;
}

/// The keys before and after a moment, and how far it lies between them.
struct Span {
    glm::vec4 from, to;
    float share;

    // Finds the first key later than the moment. With keys at 0, 1 and 2, second 1.25 lies between
    // keys 1 and 2 with a share of 0.25. Before the first key or after the last, both ends are the
    // same key, so the value holds, and the test for this also avoids dividing by zero. The curve
    // needs at least one key.
    Span(const ModelData::Curve& curve, float seconds) {
        const auto after =
            static_cast<std::size_t>(std::ranges::upper_bound(curve.seconds, seconds) - curve.seconds.begin());
        const std::size_t before = after > 0 ? after - 1 : 0, next = std::min(after, curve.seconds.size() - 1);
        from = curve.values[before];
        to = curve.values[next];
        share = before == next || curve.stepped
                    ? 0
                    : (seconds - curve.seconds[before]) / (curve.seconds[next] - curve.seconds[before]);
    }

    glm::vec3 vector() const { return glm::mix(from, to, share); }
    // Turns at an even rate along the shorter way round, which mixing the numbers would not do.
    glm::quat turn() const { return glm::slerp(quaternionOf(from), quaternionOf(to), share); }
};

} // namespace

std::shared_ptr<const ModelData> ModelData::parse(const std::string& path, std::string_view bytes, std::string* error) {
    try {
        // The parsed file is a temporary that lasts until this statement ends, long enough for the
        // reader that refers to it.
        return std::make_shared<const ModelData>(Reader(parseGlb(bytes), path).read());
    } catch (const std::exception& problem) {
        if (error)
            *error = problem.what();
        else
            diagnostic("Broken model {}: {}", path, problem.what());
        return nullptr;
    }
}

// One pass is enough because a parent's matrix is already in the list when its children come up.
// Times past the last key hold the final pose; looping is up to the caller.
std::vector<Mat4> ModelData::poseAt(double seconds) const {
    const auto moment = static_cast<float>(seconds);
    std::vector<Mat4> pose;
    pose.reserve(bones.size());
    for (const Bone& bone : bones) {
        const glm::mat4 placed = glm::translate(glm::mat4(1), Span(bone.translation, moment).vector());
        // A point is scaled first, then turned, then moved.
        const Mat4 local = fromGlm(
            glm::scale(placed * glm::mat4_cast(Span(bone.rotation, moment).turn()), Span(bone.scale, moment).vector()));
        pose.push_back(bone.parent ? pose[*bone.parent] * local : local);
    }
    return pose;
}

} // namespace sortie
