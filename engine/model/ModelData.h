#pragma once

#include "engine/model/Glm.h"
#include "engine/model/OrientedBox.h"

#include <glm/gtc/type_precision.hpp>

#include <memory>
#include <string>
#include <vector>

namespace sortie {

class Texture;

/// The contents of a model file, checked so that every index in it is in range.
struct ModelData {
    /// As many as the skinning shader has room for.
    static constexpr std::size_t maxJoints = 48;

    struct Vertex {
        glm::vec3 position{0}, normal{0, 1, 0};
        glm::vec2 uv{0};
        glm::vec3 shade{1};
        glm::vec4 weights{1, 0, 0, 0};
        glm::u8vec4 joints{0};
    };

    /// The copy of a primitive on the GPU, made when it is first drawn.
    struct Buffers {
        unsigned array = 0, vertices = 0, indices = 0;

        Buffers() = default;
        Buffers(const Buffers&) = delete;
        ~Buffers();
    };

    /// Triangles of one material.
    struct Primitive {
        enum class Alpha { opaque, mask, blend };

        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
        std::shared_ptr<Texture> texture;
        glm::vec4 color{1};
        Alpha alpha = Alpha::opaque;
        bool doubleSided = false, lit = true;
        std::size_t node = 0;
        std::optional<std::size_t> skin;
        /// Every vertex follows a single joint, so that the joints need not be blended.
        bool rigid = false;
        mutable std::unique_ptr<Buffers> buffers;
    };

    /// A value over time. One that never changes has a single key.
    struct Curve {
        std::vector<float> seconds{0};
        std::vector<glm::vec4> values;
        bool stepped = false;
    };

    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;
        Curve translation, rotation, scale;
    };

    struct Skin {
        std::vector<std::size_t> joints;
        std::vector<glm::mat4> inverseBinds;
    };

    std::vector<Primitive> primitives;
    /// All nodes of the file, parents first.
    std::vector<Bone> bones;
    std::vector<Skin> skins;
    OrientedBox bounds;

    /// Null, with a diagnostic, when the bytes are no binary glTF or contradict themselves. Textures are files beside
    /// `path`.
    /// Null for a broken file, which is a diagnostic, or, given somewhere to put it, the reason.
    static std::shared_ptr<const ModelData> parse(const std::string& path, std::string_view bytes,
                                                  std::string* error = nullptr);

    /// Every bone in the model's space.
    std::vector<Mat4> poseAt(double seconds) const;
};

} // namespace sortie
