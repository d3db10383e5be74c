/*
 * Keeps a list of the lights now in a scene, from which shiningFor picks those that are enabled
 * and share a camera flag. Lights join on entering and leave on exiting or destruction, so the
 * list holds no dead pointer.
 */
#include "engine/model/Light.h"

namespace sortie {
namespace {

std::vector<const Light*>& lightsInScene() {
    static std::vector<const Light*> lights;
    return lights;
}

} // namespace

Light::Light(std::optional<Vec3> direction, Color color, float intensity)
    : _direction(direction), _intensity(intensity) {
    setColor(color);
}

Light::~Light() {
    // Does nothing for a light that has already left.
    std::erase(lightsInScene(), this);
}

std::vector<const Light*> Light::shiningFor(CameraMask cameraFlag) {
    // A copy, so the filter leaves the shared list whole.
    std::vector<const Light*> lights = lightsInScene();
    std::erase_if(lights,
                  [&](const Light* light) { return !light->_enabled || (light->cameraMask() & cameraFlag) == 0; });
    return lights;
}

Light& Light::setEnabled(bool enabled) {
    _enabled = enabled;
    return *this;
}

Light& Light::setIntensity(float intensity) {
    _intensity = intensity;
    return *this;
}

std::optional<Vec3> Light::worldDirection() const {
    if (!_direction) return std::nullopt;
    // Normalized because the transform's scale may change the length.
    return worldTransform().direction(*_direction).normalized();
}

Owned<Node> Light::cloneSelf() const {
    return Owned<Node>(new Light(*this));
}

void Light::entered() {
    lightsInScene().push_back(this);
}

void Light::exited() {
    std::erase(lightsInScene(), this);
}

} // namespace sortie
