/*
 * Serialises a Shape as a binary glTF file: bones become nodes, their motions become sampled
 * animation channels, and meshes become primitives of one further node. The constructor fills a
 * JSON document and a binary buffer together, with accessors in the first pointing into the
 * second. Afterwards bytes() pads the JSON and frames both as chunks. List positions serve as
 * references throughout, so the order in which things are appended matters.
 */
#include "tools/art/mesh/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace sortie::art::mesh {
namespace {

using Json = nlohmann::json;

// The numeric codes by which glTF names component types, taken from OpenGL.
constexpr int unsignedByteType = 5121, unsignedIntType = 5125, floatType = 5126;

Json toJson(vec3 value) {
    return {value.x, value.y, value.z};
}

vec4 components(quat turn) {
    return {turn.x, turn.y, turn.z, turn.w};
}

/// Builds the JSON and the binary chunk of one glTF file. Node i is bone i.
class GlbWriter {
public:
    explicit GlbWriter(const Shape& shape) : _shape(shape) {
        _json["asset"]["version"] = "2.0";
        _json["scene"] = 0;
        // Bones go first so that node and bone numbers agree; the mesh node comes after them.
        for (std::size_t bone = 0; bone < shape.bones.size(); ++bone) addBone(bone);
        if (!shape.meshes.empty()) addMeshNode();
    }

    std::string bytes() {
        // Has to be set before the dump. A buffer without a uri refers to the binary chunk.
        if (!_binary.empty()) _json["buffers"][0]["byteLength"] = _binary.size();
        std::string text = _json.dump();
        // Chunks must fill whole groups of four bytes, and JSON may be padded with spaces: 10
        // bytes become 12. The binary data needs no padding, since its element types are all
        // multiples of four bytes long.
        text.resize((text.size() + 3) / 4 * 4, ' ');
        // The explicit length keeps the zero byte that ends the chunk type.
        const std::string chunks = chunk("JSON", text) + (_binary.empty() ? "" : chunk({"BIN\0", 4}, _binary));
        // The total counts the 12 bytes of the file header itself.
        return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
    }

private:
    static std::string word(std::size_t value) {
        // Least significant byte first, as the format requires.
        return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    }
    static std::string chunk(const std::string& type, const std::string& data) {
        // The length covers the data only, without these eight bytes of header.
        return word(data.size()) + type + data;
    }

    std::size_t append(const char* list, Json entry) {
        _json[list].push_back(std::move(entry));
        return _json[list].size() - 1;
    }

    template <class T>
    std::size_t addAccessor(const std::vector<T>& values, const char* type, int componentType = floatType) {
        const std::size_t length = values.size() * sizeof(T);
        // The view records the current end of the buffer as its offset, so it has to be made
        // before the values are appended.
        const auto view =
            append("bufferViews", {{"buffer", 0}, {"byteOffset", _binary.size()}, {"byteLength", length}});
        _binary.append(reinterpret_cast<const char*>(values.data()), length);
        return append(
            "accessors",
            {{"bufferView", view}, {"componentType", componentType}, {"count", values.size()}, {"type", type}});
    }

    template <class Field>
    std::size_t addAttribute(const Mesh& mesh, Field field, const char* type, int componentType = floatType) {
        // `field` may be a member pointer or a callable, as std::invoke takes both. Each attribute
        // is copied out of the vertices into an array of its own.
        std::vector<std::decay_t<std::invoke_result_t<Field, const Vertex&>>> values;
        for (const Vertex& vertex : mesh.vertices) values.push_back(std::invoke(field, vertex));
        return addAccessor(values, type, componentType);
    }

    /// Keeps only the frames at which the value starts or stops changing.
    template <class ValueAt>
    void addChannel(std::size_t bone, const char* path, const char* type, ValueAt valueAt) {
        std::vector<float> times;
        std::vector<decltype(valueAt(0))> values;
        for (int frame = 0; frame <= _shape.lastFrame; ++frame) {
            const auto value = valueAt(frame);
            // Players interpolate linearly between keys, so a held value needs a key at both its
            // ends. If a value changes once, between frames 10 and 11 of 0 to 20, the keys are 0,
            // 10, 11 and 20. Testing the end frames first keeps valueAt() from being called
            // outside the range.
            if (frame == 0 || frame == _shape.lastFrame || value != valueAt(frame - 1) || value != valueAt(frame + 1)) {
                times.push_back(float(frame) / Shape::framesPerSecond);
                values.push_back(value);
            }
        }
        const std::size_t input = addAccessor(times, "SCALAR");
        // glTF demands the bounds of the key times.
        _json["accessors"][input].update({{"min", {times.front()}}, {"max", {times.back()}}});
        const std::size_t output = addAccessor(values, type);
        Json& animation = _json["animations"][0];
        animation["samplers"].push_back({{"input", input}, {"output", output}});
        animation["channels"].push_back(
            {{"sampler", animation["samplers"].size() - 1}, {"target", {{"node", bone}, {"path", path}}}});
    }

    void addBone(std::size_t index) {
        const Bone& bone = _shape.bones[index];
        // For a root this wraps to a huge number, so it is used only after a test of the sign.
        const auto parent = std::size_t(bone.parent);
        // Origins are in model space while node translations are relative to the parent, hence the
        // difference.
        const vec3 rest = bone.origin - (bone.parent < 0 ? vec3(0) : _shape.bones[parent].origin);
        const vec4 facing = components(bone.facing);
        // A parent has to come before its children in `bones`, because its node receives their
        // indices below.
        append("nodes", {{"name", bone.name},
                         {"translation", toJson(rest)},
                         {"rotation", {facing.x, facing.y, facing.z, facing.w}}});
        (bone.parent < 0 ? _json["scenes"][0]["nodes"] : _json["nodes"][parent]["children"]).push_back(index);
        if (!bone.motion) return;
        // An animated channel replaces the value of the node, so the rest position is added again
        // here. The rotation likewise replaces `facing`.
        addChannel(index, "translation", "VEC3", [&](int frame) { return rest + bone.motion(frame).offset; });
        addChannel(index, "rotation", "VEC4", [&](int frame) { return components(bone.motion(frame).turn); });
        addChannel(index, "scale", "VEC3", [&](int frame) { return vec3(bone.motion(frame).scale); });
    }

    std::size_t addMaterial(const Mesh& mesh) {
        const auto image = append("images", {{"uri", mesh.textureFile}});
        Json material;
        material["pbrMetallicRoughness"]["baseColorTexture"]["index"] = append("textures", {{"source", image}});
        material["alphaMode"] = mesh.blend == Mesh::Blend::opaque   ? "OPAQUE"
                                : mesh.blend == Mesh::Blend::cutOut ? "MASK"
                                                                    : "BLEND";
        // Surfaces with holes or transparency can show their back faces, so these are drawn too.
        material["doubleSided"] = mesh.blend != Mesh::Blend::opaque;
        if (!mesh.lit) {
            material["extensions"]["KHR_materials_unlit"] = Json::object();
            // Assigned to a fixed slot, so several unlit meshes still list the extension once.
            _json["extensionsUsed"][0] = "KHR_materials_unlit";
        }
        return append("materials", material);
    }

    Json primitiveOf(const Mesh& mesh, bool skinned) {
        Json attributes;
        const std::size_t positions = addAttribute(mesh, &Vertex::position, "VEC3");
        Bounds bounds;
        for (const Vertex& vertex : mesh.vertices) bounds.include(vertex.position);
        // glTF requires the bounds of positions.
        _json["accessors"][positions].update({{"min", toJson(bounds.low)}, {"max", toJson(bounds.high)}});
        attributes["POSITION"] = positions;
        attributes["NORMAL"] = addAttribute(mesh, &Vertex::normal, "VEC3");
        attributes["TEXCOORD_0"] = addAttribute(mesh, &Vertex::uv, "VEC2");
        if (!mesh.lit) attributes["COLOR_0"] = addAttribute(mesh, &Vertex::shade, "VEC3");
        if (skinned) {
            // Each vertex follows a single bone with full weight. Joint numbers are bytes, so bone
            // numbers have to stay below 256.
            const auto joints = [](const Vertex& vertex) { return glm::u8vec4(vertex.bone, 0, 0, 0); };
            attributes["JOINTS_0"] = addAttribute(mesh, joints, "VEC4", unsignedByteType);
            attributes["WEIGHTS_0"] = addAttribute(
                mesh, [](const Vertex&) { return vec4(1, 0, 0, 0); }, "VEC4");
        }
        const std::size_t indices = addAccessor(mesh.indices, "SCALAR", unsignedIntType);
        const std::size_t material = addMaterial(mesh);
        return {{"attributes", attributes}, {"indices", indices}, {"material", material}};
    }

    void addMeshNode() {
        // One moving bone is enough to skin all the meshes; without any, the vertices need no
        // joints.
        const bool skinned = std::ranges::any_of(_shape.bones, [](const Bone& bone) { return bool(bone.motion); });
        Json primitives;
        for (const Mesh& mesh : _shape.meshes) primitives.push_back(primitiveOf(mesh, skinned));
        Json node{{"name", "mesh"}, {"mesh", append("meshes", {{"primitives", primitives}})}};
        if (skinned) {
            std::vector<mat4> inverseBinds;
            Json joints;
            for (const Bone& bone : _shape.bones) {
                // The size before the push is the number of the bone, and so of its node.
                joints.push_back(inverseBinds.size());
                // Vertices are stored in model space; this moves them to the origin of their bone
                // before the joint places them.
                inverseBinds.push_back(glm::translate(mat4(1), -bone.origin));
            }
            const std::size_t matrices = addAccessor(inverseBinds, "MAT4");
            node["skin"] = append("skins", {{"joints", joints}, {"inverseBindMatrices", matrices}});
        }
        const std::size_t index = append("nodes", node);
        _json["scenes"][0]["nodes"].push_back(index);
    }

    // Only a reference, so the shape has to outlive the writer; toGlb() uses the writer within one
    // expression.
    const Shape& _shape;
    Json _json;
    std::string _binary;
};

} // namespace

std::string Shape::toGlb() const {
    return GlbWriter(*this).bytes();
}

} // namespace sortie::art::mesh
