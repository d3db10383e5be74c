#pragma once

#include "engine/scene/Geometry.h"

#include <array>

namespace sortie {

/// A box in space that may be turned.
struct OrientedBox {
    Vec3 center;
    /// Half its size along each of its axes.
    Vec3 extents;
    /// Of length 1, at right angles.
    std::array<Vec3, 3> axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    static OrientedBox between(Vec3 low, Vec3 high);

    OrientedBox transformed(const Mat4& transform) const;
    /// The least box along the world's axes that holds this one.
    OrientedBox upright() const;
    /// By the sides of the centre along the axes: -++, --+, +-+, +++, ++-, +--, ---, -+-. The second is a bottom one.
    std::array<Vec3, 8> corners() const;
    bool intersects(const OrientedBox& other) const;
    /// How far along the ray it is first met, in lengths of the ray's direction; 0 from inside.
    std::optional<float> distanceAlong(const Ray& ray) const;
};

/// Where a ray meets the plane through `point`; nothing when it runs parallel or away.
std::optional<Vec3> intersectPlane(const Ray& ray, Vec3 point, Vec3 normal);

} // namespace sortie
