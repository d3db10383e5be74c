/*
 * Works out boxes and 4 x 4 transforms. Matrices are stored by columns, so the number in a given
 * row and column is m[4 * column + row], and the offset sits in m[12] to m[14]. Projections and
 * the inverse are left to glm, whose layout is the same, so `fromGlm` copies the 16 numbers
 * straight over.
 */
#include "engine/scene/Geometry.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace sortie {
namespace {

Mat4 fromGlm(const glm::mat4& matrix) {
    Mat4 result;
    std::copy_n(glm::value_ptr(matrix), 16, result.m);
    return result;
}

} // namespace

// Boxes that lie apart, or just touch, give a width or height of 0, which `intersects` relies on.
// Spans 0 to 2 and 5 to 7 give min(2, 7) - 5 = -3, raised to 0.
Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x), bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

// An empty box still counts its corner: Rect{} including (5, 5) spans 0 to 5.
Rect Rect::including(Vec2 point) const {
    const float left = std::min(x, point.x), bottom = std::min(y, point.y);
    return {left, bottom, std::max(right(), point.x) - left, std::max(top(), point.y) - bottom};
}

Mat4 Mat4::translation(Vec3 offset) {
    return {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, offset.x, offset.y, offset.z, 1}};
}

Mat4 Mat4::scaling(Vec3 factors) {
    return {{factors.x, 0, 0, 0, 0, factors.y, 0, 0, 0, 0, factors.z, 0, 0, 0, 0, 1}};
}

Mat4 Mat4::rotation(Vec3 degrees) {
    const float x = toRadians(degrees.x), y = toRadians(degrees.y), z = toRadians(-degrees.z);
    const float sx = std::sin(x), cx = std::cos(x), sy = std::sin(y), cy = std::cos(y), sz = std::sin(z),
                cz = std::cos(z);
    // clang-format off
    return {{cz * cy,                sz * cy,                -sy,     0,
             cz * sy * sx - sz * cx, sz * sy * sx + cz * cx, cy * sx, 0,
             cz * sy * cx + sz * sx, sz * sy * cx - cz * sx, cy * cx, 0,
             0,                      0,                      0,       1}};
    // clang-format on
}

Mat4 Mat4::perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
    return fromGlm(glm::perspective(toRadians(fieldOfViewDegrees), aspect, nearPlane, farPlane));
}

Mat4 Mat4::orthographic(const Rect& box, float nearPlane, float farPlane) {
    return fromGlm(glm::ortho(box.x, box.right(), box.y, box.top(), nearPlane, farPlane));
}

// The right-hand factor acts on a point first: a * b moves it by b, then by a.
Mat4 Mat4::operator*(const Mat4& other) const {
    Mat4 product;
    for (int column = 0; column < 16; column += 4) {
        const float* factors = other.m + column;
        for (int row = 0; row < 4; ++row)
            product.m[column + row] =
                m[row] * factors[0] + m[4 + row] * factors[1] + m[8 + row] * factors[2] + m[12 + row] * factors[3];
    }
    return product;
}

std::optional<Mat4> Mat4::inverse() const {
    const glm::dmat4 precise(glm::make_mat4(m));
    // Besides 0, this turns away infinite and NaN determinants. Doubles leave room for tiny
    // scales: 1e-13 on each axis gives 1e-39, too small for a normal float but not for a normal
    // double.
    if (!std::isnormal(glm::determinant(precise))) return std::nullopt;
    return fromGlm(glm::mat4(glm::inverse(precise)));
}

Vec3 Mat4::point(Vec3 p) const {
    // w is 1 for moves, turns and scales; only a projection changes it. Where it is 0 the point
    // comes back undivided.
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    const Vec3 moved = direction(p) + origin();
    return w == 0 ? moved : moved / w;
}

Vec3 Mat4::direction(Vec3 d) const {
    return {m[0] * d.x + m[4] * d.y + m[8] * d.z, m[1] * d.x + m[5] * d.y + m[9] * d.z,
            m[2] * d.x + m[6] * d.y + m[10] * d.z};
}

Vec3 Mat4::angles() const {
    // Normalizing takes the scale out of the columns, so that only the turn is left to measure.
    const Vec3 right = direction({1, 0, 0}).normalized(), up = direction({0, 1, 0}).normalized(),
               back = direction({0, 0, 1}).normalized();
    // Never negative, which keeps y between -90 and 90 degrees.
    const float cosY = std::hypot(right.x, right.y);
    const float y = toDegrees(std::atan2(-right.z, cosY));
    // At a quarter turn about y the other two axes coincide, and x takes the whole of their turn.
    if (cosY < 1e-5f) return {toDegrees(std::atan2(-back.y, up.y)), y, 0};
    return {toDegrees(std::atan2(up.z, back.z)), y, -toDegrees(std::atan2(right.y, right.x))};
}

} // namespace sortie
