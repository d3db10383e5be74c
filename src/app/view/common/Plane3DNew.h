#pragma once

#include "app/db/Row.h"
#include "engine/model/Model.h"

namespace sortie {

class ParticleSystem;

/// One aircraft standing on the ground at this node's origin, with its shadow, its stores and its engine run.
class Plane3DNew final : public Node {
public:
    /// Without a camera flag it is drawn among the 2D nodes. `lit` gives it the hangar's materials.
    Plane3DNew(Int puppetCode, std::optional<CameraMask> cameraFlag, bool lit = true);

    Model& plane() { return _plane; }
    Int puppetCode() const { return _puppet.id(); }
    /// It has the hangar's materials.
    bool isLit() const { return _material; }
    /// Of the model's box in its own space; the second is a bottom one.
    const std::array<Vec3, 8>& getCorners() const { return _corners; }

    /// The puppet's shadow, `lift` above the ground.
    Model& createShadow(float scale, float lift = .1f);
    /// Hangs the puppet's stores under the wings.
    void addMissile();
    ParticleSystem& addEmissionPu(float scale, Vec3 position);
    /// Runs the engines until two seconds after the last call.
    void startShicheAni();
    bool isShiChe() const { return _isShiChe; }

    /// Removes it, and frees the models and textures that nothing else shows.
    void dispose();

private:
    void startJets();
    void startPropellers();
    void stopEngines();

    Row _puppet;
    Model& _plane;
    std::array<Vec3, 8> _corners;
    bool _flat, _material;
    bool _isShiChe = false;
};

/// Frees the models and textures that nothing shows a little while from now.
void releaseUnusedModels();

} // namespace sortie
