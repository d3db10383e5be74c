// The particle routines of TaskCodeHelp and SpecialEffects.
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/manager/util/SpecialEffects.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/LayoutElement.h"

namespace sortie {
namespace {

// The handle is kept on the parent under the effect's name, so a repeated call finds the running
// system and restarts it. The options count when the system is made: a restart leaves its scale,
// position and mask as they were.
Node& playOn(Node& parent, const std::string& effect, const TaskCodeHelp::ParticleOptions& options, bool in2DQueue) {
    Handle<ParticleSystem>& kept = parent.attachment<Handle<ParticleSystem>>(effect);
    if (kept) return kept->restart();
    kept = parent.add<ParticleSystem>(effect);
    // Without a position, a parent of 200 by 100 gets the effect at (100, 50, 1).
    kept->setScale(options.scale).setPosition3D(options.position.value_or(Vec3(parent.size().center(), 1)));
    if (options.rotation) kept->setRotation3D(*options.rotation);
    if (options.cameraMask) kept->setCameraMask(*options.cameraMask);
    if (in2DQueue) kept->setIn2DQueue(true);
    return *kept;
}

Owned<Node> particlesElement(const LayoutElement& element) {
    return SpecialEffects::create2DParticle(element.string("effect"));
}

// The variable exists for its initialiser, which registers the layout element during static
// initialisation; the comma operator then yields `true`.
[[maybe_unused]] const bool layoutsHoldParticles = (registerElement("particles", particlesElement), true);

} // namespace

Node& TaskCodeHelp::createPuEffect(Node& parent, const std::string& name, const ParticleOptions& options) {
    // An effect with a camera mask of its own stays out of the 2D queue.
    return playOn(parent, name, options, !options.cameraMask);
}

void TaskCodeHelp::removePuEffect(Node& parent, const std::string& name) {
    Handle<ParticleSystem>& kept = parent.attachment<Handle<ParticleSystem>>(name);
    if (kept) kept->removeFromParent();
    // Clearing the handle makes the next call build a new system instead of restarting the removed
    // one.
    kept = {};
}

Node& TaskCodeHelp::create2DParticleQuad(Node& parent, const std::string& file, const ParticleOptions& options) {
    return playOn(parent, file, options, true);
}

Owned<Node> SpecialEffects::create2DParticle(const std::string& file, std::optional<double> lifetime) {
    Owned<ParticleSystem> particles = makeNode<ParticleSystem>(file);
    particles->setIn2DQueue(true);
    if (lifetime) particles->run(sequence(delay(*lifetime), removeSelf()));
    return particles;
}

} // namespace sortie
