/*
 * Stands a plane model on the ground, adds its shadow and missiles on request, and plays its
 * engine run. The puppet's row gives the models, bones and effects. A run is a set of tagged
 * actions on the plane model: startShicheAni begins them once, each further call only restarts the
 * countdown, and stopEngines ends them. Closing a plane leads to one shared, delayed release of
 * unused models and textures.
 */
#include "app/view/common/Plane3DNew.h"

#include "app/db/SQL.h"
#include "app/lib/Music.h"
#include "app/manager/core/Seams.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "engine/core/Strings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Stage.h"

namespace sortie {
namespace {

constexpr int engineTag = 86421, endTimerTag = 5421, shakeTag = 8421;
constexpr double runSeconds = 2, flameSeconds = 1.1;
constexpr std::string_view propellersStart = "602,651", propellersIdle = "524,542", propellersStop = "652,700";
constexpr int shadowOpacity = 150;

// Out and back by the same distance, so a whole nudge leaves the model where it was, but one cut
// short does not.
Action nudge(double seconds, float distance) {
    return sequence(moveBy3D(seconds, {-distance, 0, 0}), moveBy3D(seconds, {distance, 0, 0}));
}

std::vector<std::string> listIn(const Value& cell) {
    return cell.text().empty() ? std::vector<std::string>() : Strings::split(cell.text(), ",");
}

} // namespace

void releaseUnusedModels() {
    if (!Stage::current()) return;
    // Players often come straight back, and decoding a scene's pictures again takes longer than a frame. So they go
    // only once no screen has let go of any for a while: a release due from an earlier close would take those of the
    // screen that has just closed at once.
    constexpr double graceSeconds = 20;
    // One pending release serves the whole program, and each call puts it off: calls at 0 and 15
    // seconds lead to a single release at 35.
    static Subscription due;
    due.cancel();
    due = stage().timers().after(graceSeconds, [] {
        Model::releaseUnused();
        Texture::releaseUnused();
    });
}

namespace {
const SeamEntry releasing{Seams::releaseUnusedPictures, releaseUnusedModels};
} // namespace

// The initialisers depend on the order of the fields in the class: _plane reads _puppet, and
// _corners reads _plane.
Plane3DNew::Plane3DNew(Int puppetCode, std::optional<CameraMask> cameraFlag, bool lit)
    : _puppet(SQL::getPuppet(puppetCode)),
      _plane(add<Model>(TaskCodeHelp::getPlaneModelPath(_puppet["model"].toText()))),
      _corners(_plane.localBounds().corners()), _flat(!cameraFlag), _material(lit) {
    _plane.setIn2DQueue(_flat).setName(TaskCodeHelp::getPlaneModelPath(_puppet["model"].toText()));
    // Lifts the model by the depth of its box, so that its lowest point rests on the ground: a
    // bottom at -3 puts the model at 3.
    _plane.setGlobalOrder(-1).setPosition3D({0, -_corners[1].y, 0});
    if (lit) _plane.setMaterial(TaskCodeHelp::getPlaneLightMatPath());
    if (cameraFlag) setCameraMask(*cameraFlag);
}

void Plane3DNew::dispose() {
    // This may destroy the object, so nothing after it may touch a member.
    removeFromParent();
    releaseUnusedModels();
}

Model& Plane3DNew::createShadow(float scale, float lift) {
    auto& shadow =
        _plane.add<Model>(TaskCodeHelp::getPlaneShadowModelPath(_puppet["shadowModel"].toText("planeShadow")));
    shadow.setTexture(TaskCodeHelp::getPlaneShadowTexPath(_puppet["shadowTexture"].toText("planeShadow")));
    shadow.setIn2DQueue(_flat).setGlobalOrder(1).setOpacity(shadowOpacity);
    // The shadow is a child of the lifted model, so the bottom's y takes that lift back: with the
    // model at 3, -3 + 0.1 leaves it 0.1 above the ground.
    shadow.setScale(scale).setPosition3D({0, _corners[1].y + lift, 0}).setRotation3D({90, 0, -180});
    return shadow;
}

void Plane3DNew::addMissile() {
    if (_puppet["missileEffect"].text() == "daodan") return;
    const auto bones = listIn(_puppet["missileBone"]), models = listIn(_puppet["missileEffect"]),
               scales = listIn(_puppet["missileScale"]);
    // The lists are matched by position and the shorter of bones and models sets the end. A
    // missing scale leaves the model's size alone, and one that is no number counts as 1.
    for (std::size_t index = 0; index < std::min(bones.size(), models.size()); ++index) {
        Node* pylon = _plane.attachNode(bones[index]);
        if (!pylon) continue;
        // Calling addMissile again replaces what hangs on the bone instead of adding a second
        // missile.
        pylon->removeAllChildren();
        auto& missile = pylon->add<Model>(TaskCodeHelp::getMissileEffectPath(models[index]));
        if (_material) missile.setMaterial(TaskCodeHelp::getMissileGaoguangMatPath());
        missile.setIn2DQueue(_flat).setRotation3D({0, 0, 90});
        if (index < scales.size()) missile.setScale(float(Strings::toDouble(scales[index]).value_or(1)));
    }
}

ParticleSystem& Plane3DNew::addEmissionPu(float scale, Vec3 position) {
    auto& burst = add<ParticleSystem>("varnel_lizikuosan");
    burst.removeWhenFinished().setScale(scale).setPosition3D(position);
    return burst;
}

void Plane3DNew::startShicheAni() {
    // Only the first call of a run starts the engines and the shake; starting them again would
    // stack the actions.
    if (!std::exchange(_isShiChe, true)) {
        if (_puppet["penqiEffect"].text().empty() || _puppet["penqiBone"].text().empty())
            startPropellers();
        else
            startJets();
        _plane.run(sequence(nudge(.05, 1.2f), forever(nudge(.005, 1))), shakeTag);
    }
    // The countdown starts over with each call: calls at 0 and 1.5 seconds stop the engines at
    // 3.5.
    _plane.stopAction(endTimerTag);
    _plane.run(sequence(delay(runSeconds), call([this] { stopEngines(); })), endTimerTag);
}

void Plane3DNew::startJets() {
    const auto flare = [this] {
        for (const std::string& bone : listIn(_puppet["penqiBone"]))
            if (Node* nozzle = _plane.attachNode(bone))
                nozzle->add<ParticleSystem>("varnel_fadongjifire2").removeWhenFinished();
        Music::playEffect("planeAccelerate");
    };
    // Each burst removes itself, so flares do not pile up on the nozzles. A run of 2 seconds
    // flares at 0 and at 1.1.
    _plane.run(forever(sequence(call(flare), delay(flameSeconds))), engineTag);
}

void Plane3DNew::startPropellers() {
    Music::playEffect("copterFly");
    // The closing frames of the previous run share this tag and may still be playing; they would
    // fight with the starting ones.
    _plane.stopAction(engineTag);
    _plane.run(sequence(playFrames(propellersStart), forever(playFrames(propellersIdle))), engineTag);
}

void Plane3DNew::stopEngines() {
    _isShiChe = false;
    _plane.stopAction(shakeTag);
    _plane.stopAction(engineTag);
    // The shake stops anywhere in its swing, which would add up from run to run.
    _plane.setX(0);
    if (_puppet["penqiEffect"].text().empty()) _plane.run(playFrames(propellersStop), engineTag);
}

} // namespace sortie
