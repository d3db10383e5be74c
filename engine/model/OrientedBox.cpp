/*
 * Tests boxes that may be turned against one another and against rays, and builds such boxes. Most
 * of it rests on projection: reachAlong gives half a box's shadow on a direction, and both upright
 * and intersects compare or store such shadows. The formulas take the axes as perpendicular and of
 * length 1; transformed keeps the length by moving scale into the extents, so the transform itself
 * must keep right angles.
 */
#include "engine/model/OrientedBox.h"

#include <algorithm>
#include <limits>

namespace sortie {
namespace {

// Directions shorter than this, and rays that move slower than this along an axis, count as zero,
// which keeps them out of the divisions.
constexpr float negligible = 1e-6f;

/// Half the length of the box's shadow on a line, times the length of `direction`.
float reachAlong(const OrientedBox& box, Vec3 direction) {
    return box.extents.x * std::abs(dot(box.axes[0], direction)) +
           box.extents.y * std::abs(dot(box.axes[1], direction)) +
           box.extents.z * std::abs(dot(box.axes[2], direction));
}

} // namespace

// No coordinate of `low` may exceed that of `high`, or an extent turns negative. (0,0,0) and
// (2,4,6) give centre and extents (1,2,3).
OrientedBox OrientedBox::between(Vec3 low, Vec3 high) {
    return {(low + high) / 2, (high - low) / 2};
}

OrientedBox OrientedBox::transformed(const Mat4& transform) const {
    const Vec3 x = transform.direction(axes[0]), y = transform.direction(axes[1]), z = transform.direction(axes[2]);
    return {transform.point(center),
            {extents.x * x.length(), extents.y * y.length(), extents.z * z.length()},
            {x.normalized(), y.normalized(), z.normalized()}};
}

OrientedBox OrientedBox::upright() const {
    // A cube of extents 1 turned 45 degrees about y reaches .71 + .71 = 1.41 along x.
    return {center, {reachAlong(*this, {1, 0, 0}), reachAlong(*this, {0, 1, 0}), reachAlong(*this, {0, 0, 1})}};
}

std::array<Vec3, 8> OrientedBox::corners() const {
    const Vec3 x = axes[0] * extents.x, y = axes[1] * extents.y, z = axes[2] * extents.z;
    return {center - x + y + z, center - x - y + z, center + x - y + z, center + x + y + z,
            center + x + y - z, center + x - y - z, center - x - y - z, center - x + y - z};
}

// Two boxes are apart exactly when a gap shows along a face normal of either or along a cross
// product of their edges. Parallel edges give a cross product near zero, which separates nothing.
// Touching boxes intersect, as the comparison is strict.
bool OrientedBox::intersects(const OrientedBox& other) const {
    const auto separates = [&](Vec3 direction) {
        return direction.length() > negligible && std::abs(dot(other.center - center, direction)) >
                                                      reachAlong(*this, direction) + reachAlong(other, direction);
    };
    for (const Vec3 own : axes) {
        for (const Vec3 theirs : other.axes) {
            if (separates(own) || separates(theirs) || separates(cross(own, theirs))) return false;
        }
    }
    return true;
}

std::optional<float> OrientedBox::distanceAlong(const Ray& ray) const {
    const float reaches[] = {extents.x, extents.y, extents.z};
    float entry = 0, exit = std::numeric_limits<float>::max();
    // Each axis narrows the stretch of ray inside the box. With gap 5, pace 1 and reach 1 it is 4
    // to 6; with gap -5 the exit is -4, before the entry of 0, so a box behind is missed.
    for (std::size_t axis = 0; axis < axes.size(); ++axis) {
        const float gap = dot(center - ray.origin, axes[axis]), pace = dot(ray.direction, axes[axis]);
        if (std::abs(pace) < negligible) {
            if (std::abs(gap) > reaches[axis]) return std::nullopt;
            continue;
        }
        const float halfCrossing = reaches[axis] / std::abs(pace);
        entry = std::max(entry, gap / pace - halfCrossing);
        exit = std::min(exit, gap / pace + halfCrossing);
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

std::optional<Vec3> intersectPlane(const Ray& ray, Vec3 point, Vec3 normal) {
    const float pace = dot(ray.direction, normal);
    if (std::abs(pace) < negligible) return std::nullopt;
    const float distance = dot(point - ray.origin, normal) / pace;
    return distance >= 0 ? std::optional(ray.origin + ray.direction * distance) : std::nullopt;
}

} // namespace sortie
