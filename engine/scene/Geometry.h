#pragma once

#include <cmath>
#include <concepts>
#include <optional>

namespace sortie {

/// Any built-in number. Geometry takes them all, so that `{column * 96, height / 2.0}` needs no casts.
template <class T>
concept Arithmetic = std::integral<T> || std::floating_point<T>;

inline constexpr double pi = 3.14159265358979323846;
constexpr float toRadians(double degrees) {
    return static_cast<float>(degrees * pi / 180);
}
constexpr float toDegrees(double radians) {
    return static_cast<float>(radians * 180 / pi);
}

/// A point or an offset in a plane; y points up.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Arithmetic auto px, Arithmetic auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    float length() const { return std::hypot(x, y); }
    Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2{}; }
};

/// A point or an offset in space; z points at the viewer.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(Arithmetic auto px, Arithmetic auto py, Arithmetic auto pz)
        : x(static_cast<float>(px)), y(static_cast<float>(py)), z(static_cast<float>(pz)) {}
    constexpr explicit Vec3(Vec2 plane, float pz = 0) : x(plane.x), y(plane.y), z(pz) {}

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
    constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 normalized() const { return length() > 0 ? *this / length() : Vec3{}; }
};

constexpr float dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// A width and a height.
struct Size {
    float width = 0, height = 0;

    constexpr Size() = default;
    constexpr Size(Arithmetic auto w, Arithmetic auto h)
        : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
};

/// An upright box, given by its corner of least x and y.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(Arithmetic auto px, Arithmetic auto py, Arithmetic auto w, Arithmetic auto h)
        : x(static_cast<float>(px)), y(static_cast<float>(py)), width(static_cast<float>(w)),
          height(static_cast<float>(h)) {}
    constexpr Rect(Vec2 corner, Size extent) : x(corner.x), y(corner.y), width(extent.width), height(extent.height) {}

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    Rect intersection(const Rect& other) const;
    /// The least box that holds this one and the point.
    Rect including(Vec2 point) const;
};

/// A half-line in space.
struct Ray {
    Vec3 origin, direction;
};

/// A 4 x 4 transform, stored by columns as OpenGL and glm expect it.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 translation(Vec3 offset);
    static Mat4 scaling(Vec3 factors);
    /// Degrees about x, then y, then z. The turn about z is clockwise, as rotation is in the plane.
    static Mat4 rotation(Vec3 degrees);
    static Mat4 perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
    static Mat4 orthographic(const Rect& box, float nearPlane, float farPlane);

    Mat4 operator*(const Mat4& other) const;
    /// Absent for a transform that flattens space, such as a scale of 0.
    std::optional<Mat4> inverse() const;
    /// Transforms a point, dividing by w.
    Vec3 point(Vec3 p) const;
    Vec3 direction(Vec3 d) const;
    /// Whether the plane z = 0 stays where it is.
    bool planar() const { return m[2] == 0 && m[6] == 0 && m[14] == 0; }
    Vec3 origin() const { return {m[12], m[13], m[14]}; }
    /// The angles for which `rotation` gives this transform's turn.
    Vec3 angles() const;
};

} // namespace sortie
