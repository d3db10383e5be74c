/*
 * Holds three unrelated helpers for angles, random draws without repetition and a camera fitted to
 * a box.
 */
#include "app/lib/util/Common.h"

#include "engine/core/Random.h"
#include "engine/scene/Camera.h"

#include <numeric>

namespace sortie::common {

Vec3 getRotationForXYZ(Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    // A way of (1, 1, 0) gives 45, 0 and 90.
    return {toDegrees(std::atan2(way.y, way.x)), toDegrees(std::atan2(way.z, way.y)),
            toDegrees(std::atan2(way.x, way.z))};
}

std::function<std::optional<Int>()> genUniRand(Int a, Int b) {
    // Both bounds are included and may come in either order: 5 and 3 give 3, 4 and 5.
    std::vector<Int> left(std::abs(b - a) + 1);
    std::iota(left.begin(), left.end(), std::min(a, b));
    Random::shared().shuffle(left);
    // The function owns its list and position, so a copy goes on drawing independently.
    return
        [left, next = size_t{0}]() mutable { return next < left.size() ? std::optional(left[next++]) : std::nullopt; };
}

Owned<Camera> createDefaultCamera(CameraMask flag, Size size) {
    constexpr float fieldOfView = 60, nearPlane = 10, heightPerDistance = 1.1566f;
    const float distance = size.height / heightPerDistance;
    Owned<Camera> camera = makeNode<Camera>(flag);
    // The range reaches half the box's height beyond the plane z = 0.
    camera->setPerspective(fieldOfView, nearPlane, distance + size.height / 2, size.width / size.height);
    camera->setPosition3D(Vec3(size.center(), distance));
    camera->lookAt(Vec3(size.center()));
    return camera;
}

} // namespace sortie::common
