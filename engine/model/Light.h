#pragma once

#include "engine/scene/Node.h"

namespace sortie {

/// Shines on the lit models of every camera whose flag is in its mask, while it is enabled and in the scene, hidden or
/// not. Its colour is the node's. Models under a camera without any light get a plain daylight.
class Light : public Node {
public:
    /// The lights of a camera, in the order in which they entered the scene.
    static std::vector<const Light*> shiningFor(CameraMask cameraFlag);

    ~Light() override;

    bool enabled() const { return _enabled; }
    Light& setEnabled(bool enabled);
    float intensity() const { return _intensity; }
    Light& setIntensity(float intensity);
    /// The way it shines in the world; nothing for an ambient light.
    std::optional<Vec3> worldDirection() const;

protected:
    Light(std::optional<Vec3> direction, Color color, float intensity);
    Light(const Light&) = default;
    Owned<Node> cloneSelf() const override;
    void entered() override;
    void exited() override;

private:
    std::optional<Vec3> _direction;
    float _intensity;
    bool _enabled = true;
};

/// Light from all around.
class AmbientLight final : public Light {
public:
    explicit AmbientLight(Color color, float intensity = 1) : Light(std::nullopt, color, intensity) {}
};

/// Light that travels along `direction`, which turns with the node and its parents.
class DirectionalLight final : public Light {
public:
    DirectionalLight(Vec3 direction, Color color, float intensity = 1) : Light(direction, color, intensity) {}
};

} // namespace sortie
