/*
 * Builds the hall as a tree of models under one root model and hands out its pieces by name. The
 * constructor fills the tree from two model tables, the second only on faster devices, then hangs
 * effect carriers on it and sets soldiers walking. Named pieces and effect points end up in one
 * map, which part() reads. Effects take the hall's camera mask as they start, so the mask must be
 * set before the first of them.
 */
#include "app/view/common/Hangar.h"

#include "app/sdk/DeviceProp.h"
#include "app/view/common/Plane3DNew.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"

namespace sortie {
namespace {

constexpr Vec3 arrivalPosition{544, 10, 1917};
constexpr float parkedSetback = 20;
constexpr int logoCount = 4;
constexpr float soldierScale = .7f, patrolLength = 450;
constexpr double patrolSeconds = 20, aboutTurnSeconds = .5;

std::string inHall(std::string_view name) {
    return std::string(Plane3DData::HALL_FOLDER) + std::string(name);
}

Model& addHallModel(Node& parent, std::string_view model, std::string_view texture) {
    return parent.add<Model>(inHall(model)).setTexture(inHall(texture));
}

// The legs cancel out and the two half turns add up to a full one, so the loop ends where it began
// and does not drift. One round takes 2 * (20 + 0.5) = 41 seconds.
Action patrol(float distance) {
    const Action aboutTurn = rotateBy3D(aboutTurnSeconds, {0, -180, 0});
    return forever(sequence(moveBy3D(patrolSeconds, {0, 0, distance}), aboutTurn,
                            moveBy3D(patrolSeconds, {0, 0, -distance}), aboutTurn));
}

} // namespace

// The gate and the aircraft outside are added to `_hangar`, so that reference must be declared,
// and thus bound, before theirs.
Hangar::Hangar(CameraMask cameraFlag)
    : _hangar(addHallModel(*this, "dingpeng_01", "dingpeng_01")), _gate(addHallModel(_hangar, "damen", "jiku")),
      _arrival(addHallModel(_hangar, "F14", "F14")) {
    setCameraMask(cameraFlag);
    _arrival.setPosition3D(arrivalPosition);
    reloadModel(Plane3DData::_models01);
    // A device exactly at the limit still gets the plain hall without sparks.
    if (DeviceProp::getDeviceFrameRate() > Plane3DData::_limitFrame) {
        reloadModel(Plane3DData::_models02);
        addSparks();
    }
    addLotteryLightBone("boneGuangshu", "varnel_choufeijiguangshu");
    addLotteryLightBone("boneJuguangdeng", "juguangdeng");
    addLotteryLightBone("boneChoufeijijuguangdeng", "varnel_choufeijijuguangdeng");
    addLotteryLightBone("boneBaodian", "varnel_baodian").setGlobalOrder(1);
    addLotteryLightBone("boneTechnology", "varnel_technology");
    addLotteryLightBone("boneChuxian", "varnel_chuxian");
    // This needs the model tables loaded. Without a "logo_01" part() answers with an empty node,
    // the cast fails and no texture is set.
    if (auto* logo = dynamic_cast<Model*>(&part("logo_01")))
        logo->setTexture(inHall(fmt::format("logo_0{}", Random::shared().between(1, logoCount))));
    addSoldiers();
}

void Hangar::exited() {
    releaseUnusedModels();
}

// An unknown name is reported once: an empty node is stored under it, so callers get a valid node
// and later lookups find that one.
Node& Hangar::part(std::string_view name) {
    if (const auto found = _parts.find(name); found != _parts.end()) return *found->second;
    diagnostic("the hangar has no part {}", name);
    return *_parts.emplace(name, &_hangar.add()).first->second;
}

void Hangar::reloadModel(std::span<const Plane3DData::Entry> models) {
    for (const Plane3DData::Entry& entry : models) {
        // Parked planes do not enter the name map, so part() cannot reach them.
        if (!entry.isParkedPlane()) {
            _parts.emplace(entry.name, &addHallModel(_hangar, entry.name, entry.texture));
            continue;
        }
        const std::string folder(entry.dirPlane);
        auto& parked = _hangar.add<Model>(folder + std::string(entry.model));
        parked.setTexture(folder + std::string(entry.texture));
        parked.setRotation3D({entry.rotation[0], entry.rotation[1], entry.rotation[2]});
        // The height comes from the model's own box: a corner at y -3 lifts the plane by 3. The
        // table's second number runs along z with its sign turned, so 40 gives -40 - 20 = -60.
        parked.setPosition3D({entry.pos[0], -parked.localBounds().corners()[1].y, -entry.pos[1] - parkedSetback});
    }
}

Node& Hangar::addLotteryLightBone(std::string part, std::string_view model) {
    auto& carrier = _hangar.add<Model>(inHall(model));
    Node* bone = carrier.attachNode(model);
    // A model without a bone of its own name serves as the effect point itself.
    return *(_parts[std::move(part)] = bone ? bone : &carrier);
}

// The node stays where the placement moves it, along with effects already on it. Coordinates left
// out keep their present value.
ParticleSystem& Hangar::runPuAnimation(Node& node, std::string_view effect, const EffectPlacement& placement) {
    const Vec3 at = node.position3D();
    node.setPosition3D({placement.x.value_or(at.x), placement.y.value_or(at.y), placement.z.value_or(at.z)});
    auto& particles = node.add<ParticleSystem>(effect);
    particles.setScale(placement.scale).setRotation3D(placement.rotation).setCameraMask(cameraMask());
    return particles;
}

void Hangar::addSparks() {
    const EffectPlacement welders[] = {{.scale = 12, .x = -30, .y = 40}, {.scale = 10}, {.scale = 5}};
    int number = 0;
    for (const EffectPlacement& placement : welders) {
        ++number;
        Node& bone =
            addLotteryLightBone(fmt::format("boneJikuhuohua0{}", number), fmt::format("varnel_jikuhuohua0{}", number));
        runPuAnimation(bone, "varnel_feijixiulitexiao", placement);
    }
}

Model& Hangar::reloadMovedSprites(int firstFrame, int lastFrame, Vec3 position, float heading) {
    auto& soldier = _hangar.add<Model>("home_city/solder3");
    soldier.setScale(soldierScale).setPosition3D(position).setRotation3D({0, heading, 0});
    soldier.run(forever(playFrames(firstFrame, lastFrame)));
    return soldier;
}

void Hangar::addSoldiers() {
    // The patrols mirror each other: one walks z from -280 to 170, the other from 170 to -280. The
    // third soldier stays in place.
    reloadMovedSprites(0, 49, {-55, 2, -280}, 0).run(patrol(patrolLength));
    reloadMovedSprites(0, 49, {55, 2, 170}, -180).run(patrol(-patrolLength));
    reloadMovedSprites(50, 78, {460, 0, -520}, -90);
}

} // namespace sortie
