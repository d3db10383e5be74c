#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Geometry.h"

#include <glm/glm.hpp>

#include <bit>

/// Between the scene's plain types and those that the 3D code calculates with.
namespace sortie {

inline glm::vec3 toGlm(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline glm::vec4 toGlm(Color color) {
    return glm::vec4(color.r, color.g, color.b, color.a) / 255.f;
}
inline glm::mat4 toGlm(const Mat4& transform) {
    return std::bit_cast<glm::mat4>(transform);
}
inline Vec3 fromGlm(glm::vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline Mat4 fromGlm(const glm::mat4& transform) {
    return std::bit_cast<Mat4>(transform);
}

} // namespace sortie
