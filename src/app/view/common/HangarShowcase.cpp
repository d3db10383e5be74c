/*
 * Keeps one aircraft, one camera and two lights in the hall. Each successful show() replaces both
 * the aircraft and the camera, then lets approach() move the new camera before the player may turn
 * it. The lights outlast these changes, and lightAsCollected() switches between them.
 */
#include "app/view/common/HangarShowcase.h"

#include "app/db/SQL.h"
#include "app/view/common/Camera3D.h"
#include "app/view/common/Hangar.h"
#include "app/view/common/Plane3DNew.h"
#include "engine/model/Light.h"

namespace sortie {
namespace {

constexpr Color ambientColor{255, 238, 214}, directionalColor{230, 210, 105};
constexpr Vec3 lightDirection{-1, -1, 1};
constexpr float directionalIntensity = .5f;
constexpr float draggableHeight = .65f;
/// The approach covers this share of its distance in each of its frames.
constexpr float approachStep = .033f;
constexpr int approachFrames = 29;
/// The size that the starting view suits, and the distance that each unit of a plane's scale asks for.
constexpr double framedSize = 100, distancePerScale = 1.2;

} // namespace

HangarShowcase::HangarShowcase() {
    setCameraMask(Hangar::CAMERA_FLAG_5);
    _ambient = add<AmbientLight>(ambientColor);
    _directional = add<DirectionalLight>(lightDirection, directionalColor, directionalIntensity);
    _directional->setEnabled(false);
    add<Hangar>();
}

// One of the two lights is on at a time. Before the first show() there is no camera whose light
// could follow.
void HangarShowcase::lightAsCollected(bool collected) {
    _ambient->setEnabled(collected);
    _directional->setEnabled(!collected);
    if (_camera3D) _camera3D->setDirLight(collected);
}

bool HangarShowcase::show(const Row& plane, bool lit) {
    if (_plane3D) _plane3D->dispose();
    _plane3D = add<Plane3DNew>(plane["puppet"].toInt(), Hangar::CAMERA_FLAG_5, lit);
    // A missing model ends the call before the camera is touched, so an earlier camera stays.
    if (!_plane3D->plane().loaded()) return false;
    const Row puppet = SQL::getPuppet(plane["puppet"]);
    // The row's own shadow scale goes before the puppet's. Both are percentages: 80 gives 0.8.
    _plane3D->createShadow(float(plane["shadowScale"].orElse(puppet["shadowScale"]).toDouble() / 100));

    if (_camera3D) _camera3D->removeFromParent();
    _camera3D = add<Camera3D>(Camera3D::hallFieldOfView(), Hangar::CAMERA_FLAG_5,
                              Vec3{0, Camera3D::hallEyeHeight, Camera3D::hallDistance}, _plane3D->plane().position3D(),
                              Camera3D::hallFarPlane);
    _camera3D->layerTouch().setScaleY(draggableHeight);
    _camera3D->createDirLight();
    approach(plane["scale"].isAbsent() ? framedSize : plane["scale"].toDouble() * distancePerScale);
    return true;
}

// A size of 120 moves the camera by 120 * 0.033 = 3.96 in each of 29 steps, about 115 back in all.
// A size of 80 gives -0.66 a step, about 19 nearer. The orbit starts last because it takes the
// camera's position at that moment.
void HangarShowcase::approach(double size) {
    Camera3D& camera = *_camera3D;
    const Vec3 target = camera.getLookAtPos();
    const auto circle = [&camera, target] {
        camera.restartOrbit(camera.getPosition(), target);
        camera.registerTouch();
    };
    if (size == framedSize) return circle();

    const Vec3 step{0, 0, (size < framedSize ? size - framedSize : size) * approachStep};
    const Action move = call([&camera, step, target] { camera.place(camera.getPosition() + step, target); });
    camera.camera().run(sequence(repeat(move, approachFrames), call(circle)));
}

} // namespace sortie
