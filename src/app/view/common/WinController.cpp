/*
 * Stages the showcase with two cameras, one for the sky and one for the aircraft. A call resets
 * the aircraft's camera and schedules an Airshow on it, which builds the planes after a delay and
 * then keeps itself going: each camera round starts the next, and a separate cycle sends out
 * chases. The show is owned by closures in the camera's actions, so stopping those actions ends
 * it. The planes belong to the panel, and the show reaches them through handles that it tests
 * before use.
 */
#include "app/view/common/WinController.h"

#include "app/db/SQL.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "app/sdk/DeviceProp.h"
#include "app/view/common/ResolutionCamera.h"
#include "app/view/common/SkyBoxPool.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/model/Model.h"
#include "engine/particles/ParticleSystem.h"

namespace sortie::WinController {
namespace {

using ResolutionCamera::getAnimations;
using ResolutionCamera::movePlaneByFrame;

// Sky first, then the aircraft, then the 2D nodes; a depth of 1 moves the aircraft behind the
// interface in drawing order and so on top of it.
constexpr int skyDepth = -2, modelDepth = -1, overInterfaceDepth = 1;
constexpr double skyTurnDelay = .2, skyTurnSeconds = 150;
constexpr float fieldOfView = 60, nearPlane = .1f, farPlane = 8000;
/// Over the interface the aircraft is seen in a panel, so it is drawn smaller.
constexpr float overInterfaceFieldOfView = 90;
// The camera's pose until the build delay is over, and for as long as there is no aircraft.
constexpr Vec3 waitingEye{-215.8, -74.6, -767.2}, waitingTarget{-32.36, -41.587, -353};
constexpr double buildDelay = 1, entrySeconds = 2;
constexpr Vec3 entryOffset{500, 0, 0};
/// A plane of a greater scale flies the calmer path.
constexpr double largeScale = 200;
constexpr double leastFrameRateForExhaust = 50;

// The leading place comes first, then pairs ever further back. The number of places also sets how
// many "unitL" names there are.
constexpr Vec3 formation[] = {
    {0, 0, 0}, {-800, -200, 200}, {-800, -200, -200}, {-1600, -400, 400}, {-1600, -400, -400}};
// Each chased slot flies a path file with its own number, so a greater count needs more files.
constexpr std::size_t mostChased = 3;
/// One chase in each cycle, never close to its ends.
constexpr Int chaseCycleSeconds = 150, chaseMarginSeconds = 25;

Int randomUpTo(Int greatest) {
    return Random::shared().between(1, greatest);
}

/// Every aircraft of the showcase, the leader and those that fly past or are chased.
void removeAircraft(Node& panel) {
    panel.removeChild("_unitcore");
    for (std::size_t index = 0; index < std::size(formation); ++index)
        panel.removeChild(fmt::format("unitL{}", index + 1));
    for (std::size_t index = 0; index < mostChased; ++index) panel.removeChild(fmt::format("unitZ{}", index + 1));
}

/// An aircraft in flight. Paths move this node; its model may be turned within it.
class FlyingPlane final : public Node {
public:
    FlyingPlane(Int code, std::string_view animation)
        : _configPuppet(SQL::getPuppet(code)),
          _sprite(add<Model>(TaskCodeHelp::getPlaneModelPath(_configPuppet["model"].toText()))) {
        _sprite.setMaterial("Particle3D/debug/gaoguang").setRotation3D({0, -90, 0});
        // A battleScale of 80 gives 80 / 100 * .5 = 0.4.
        _sprite.setScale(float(_configPuppet["battleScale"].toDouble() / 100 * .5));
        // The animation is the name of a column in the puppet's row, and that column names the
        // frames to loop.
        _sprite.run(forever(playFrames(_configPuppet[animation].text())));
    }

    Model& sprite() { return _sprite; }

    void setPuTail() {
        const std::string effect = _configPuppet["penqiEffect"].text();
        if (effect.empty() || DeviceProp::getDeviceFrameRate() < leastFrameRateForExhaust || DeviceProp::isIPhone6())
            return;
        // The bones are a comma-separated list. Each one that the model has gets its own exhaust,
        // and the others are skipped.
        for (const std::string& bone : Strings::split(_configPuppet["penqiBone"].text(), ","))
            if (Node* nozzle = _sprite.attachNode(bone)) nozzle->add<ParticleSystem>(effect).setScale(2);
    }

    void addSmoke() {
        Node* wound = _sprite.attachNode(_configPuppet["hurtBone"].text());
        if (!wound) return;
        // Of several effects in the list, the last is used.
        auto& smoke = wound->add<ParticleSystem>(Strings::split(_configPuppet["hurtEffect"].text(), ",").back());
        smoke.setScale(float(_configPuppet["effectScale"].toDouble() / 100));
        smoke.setPosition3D({10, 0, 0}).setRotation3D({0, 0, 90});
    }

    /// Shows for as long as the path lasts.
    void cross(const KeyPath& path, Vec3 offset) {
        setVisible(true);
        movePlaneByFrame(
            *this, {.path = getAnimations(path, "Bone001"), .offset = offset, .onDone = [this] { setVisible(false); }});
    }

private:
    // Must stay declared before the sprite, whose initialiser reads the model's path from this
    // row.
    Row _configPuppet;
    Model& _sprite;
};

/// The aircraft of one showcase and their paths. The camera's actions hold it, so it ends with them.
class Airshow : public std::enable_shared_from_this<Airshow> {
public:
    Airshow(Node& panel, Camera& camera, ShowcaseOptions options)
        : _panel(panel), _camera(camera), _options(std::move(options)) {}

    void start(Int code) {
        // The plane's own scale wins over the puppet's. It chooses the leader's path and how far
        // away the camera aims.
        _scale = SQL::getPlane(code)["scale"].orElse(SQL::getPuppet(code)["scale"]).toDouble();
        // Clears every slot, since the show before may have had more escorts than this one.
        removeAircraft(_panel);
        _leader = addPlane(code, "_unitcore", "flyAni");
        _leader->setPuTail();
        // The entrance moves the model within its node, so it can overlap with the path that moves
        // the node itself.
        _leader->sprite()
            .setPosition3D(entryOffset)
            .run(moveTo3D(entrySeconds, {}).eased(Ease::SineOut), Node::entranceTag);
        _cameraPath = KeyPath::load("camera/firstfight/1/firstfightcamera_1_1_friend");
        _leaderPath = KeyPath::load(_scale > largeScale ? "camera/firstfight/1/firstfightplaneani_1_1_friend2"
                                                        : "camera/firstfight/1/firstfightplaneani_1_1_friend1");
        // Escorts come before the first round, which checks whether there is anyone to fly past.
        // The chase cycle is started once and then renews itself apart from the rounds.
        addEscorts();
        flyRound();
        if (!_chased.empty()) startChaseCycle();
    }

private:
    Vec3 fromCentre(Vec3 offset) const { return Vec3(_panel.size().center()) + offset; }

    FlyingPlane& addPlane(Int code, const std::string& name, std::string_view animation) {
        _panel.removeChild(name);
        auto& plane = _panel.add<FlyingPlane>(code, animation);
        plane.setName(name).setPosition3D(fromCentre({})).setCameraMask(_options.cameraFlag);
        return plane;
    }

    FlyingPlane& addEscort(Int code, const std::string& name, std::string_view animation) {
        FlyingPlane& escort = addPlane(code, name, animation);
        // Parked out of sight until a flight shows it.
        escort.setPosition3D({0, 0, -2000}).setVisible(false);
        return escort;
    }

    void addEscorts() {
        const std::vector<Int>& codes = _options.escorts;
        for (std::size_t index = 0; index < std::size(formation); ++index) {
            const std::string name = fmt::format("unitL{}", index + 1);
            if (index < codes.size()) _passing.emplace_back(addEscort(codes[index], name, "flyAni"))->setPuTail();
        }
        for (std::size_t index = 0; index < mostChased; ++index) {
            const std::string name = fmt::format("unitZ{}", index + 1);
            // The chased are taken from the end of the list. With seven codes, the first five fly
            // past and the seventh, sixth and fifth are chased; with two codes, both do both.
            if (index < codes.size())
                _chased.emplace_back(addEscort(codes[codes.size() - 1 - index], name, "hitAni"))->addSmoke();
        }
    }

    void flyRound() {
        // The handle is empty once the leader has been removed, which ends the chain of rounds.
        if (!_leader) return;
        const auto self = shared_from_this();
        const float sideways = _options.showcase || _options.centred ? 0 : -140;
        const float height = _options.owner == "MilitaryBase" ? -100 : 60;
        const ResolutionCamera::Keyframes eyes = getAnimations(_cameraPath, "Camera001");
        if (eyes.empty()) return;
        ResolutionCamera::moveCameraByFrame(_camera, {.path = eyes,
                                                      .lookAt = fromCentre({sideways, height + 200, -200 - _scale}),
                                                      .lookAtPath = getAnimations(_cameraPath, "Camera001.Target"),
                                                      .onDone = [self] { self->flyRound(); }});
        movePlaneByFrame(*_leader, {.path = getAnimations(_leaderPath, "Bone001"), .offset = fromCentre({0, 60, 0})});
        if (!_passing.empty()) _camera.run(sequence(delay(double(randomUpTo(10))), call([self] { self->flyPast(); })));
    }

    void flyPast() {
        // Loaded at the first fly-past and kept for later ones.
        if (_passingPath.tracks.empty()) _passingPath = KeyPath::load("camera/feijizhuiluo/lueguo3");
        const Vec3 base = fromCentre({500, -40 + randomUpTo(200), 2000 + randomUpTo(1000)});
        for (std::size_t index = 0; index < _passing.size(); ++index) {
            if (!_passing[index]) continue;
            _passing[index]->sprite().setRotation3D({0, 90, 180});
            // All share one path and one random base, so only the formation's offsets set them
            // apart and they keep their places.
            _passing[index]->cross(_passingPath, base + formation[index]);
        }
    }

    void startChaseCycle() {
        const auto self = shared_from_this();
        // The wait is 25 to 125 seconds. After a wait of 40 the rest is 110, so a cycle lasts 150
        // seconds wherever the chase falls.
        const Int wait = Random::shared().between(chaseMarginSeconds, chaseCycleSeconds - chaseMarginSeconds);
        _camera.run(sequence(delay(double(wait)), call([self] { self->chase(); }),
                             delay(double(chaseCycleSeconds - wait)), call([self] { self->startChaseCycle(); })));
    }

    void chase() {
        std::vector<std::size_t> chosen;
        for (std::size_t index = 0; index < _chased.size(); ++index) chosen.push_back(index);
        Random::shared().shuffle(chosen);
        // Cuts the shuffled list to one or two. The list must not be empty, or this would grow it
        // and add an index with no plane; start() sees to that.
        chosen.resize(chosen.size() == 1 ? 1 : std::size_t(randomUpTo(2)));
        for (const std::size_t index : chosen) {
            if (!_chased[index]) continue;
            if (index == 1) _chased[index]->sprite().setRotation3D({-90, -90, 0});
            _chased[index]->cross(KeyPath::load(fmt::format("camera/feijizhuiluo/zhuiji{}", index + 1)),
                                  fromCentre({500 + randomUpTo(300), -40, 1000 + randomUpTo(1000)}));
        }
    }

    Node& _panel;
    Camera& _camera;
    ShowcaseOptions _options;
    double _scale = 0;
    KeyPath _cameraPath, _leaderPath, _passingPath;
    Handle<FlyingPlane> _leader;
    std::vector<Handle<FlyingPlane>> _passing, _chased;
};

void addSky(Node& panel) {
    panel.removeChild("_skyCamera");
    auto& camera = panel.add<Camera>(CAMERA_FLAG_7, skyDepth);
    camera.setName("_skyCamera");
    // The camera turns and the sky box stands still. A full turn takes 150 seconds, or 2.4 degrees
    // a second.
    camera.run(sequence(delay(skyTurnDelay), forever(rotateBy3D(skyTurnSeconds, {0, -360, 0}))));
    panel.addChild(SkyBoxPool::ChangeSkyBoxWithTime()).setName("_skybox").setCameraMask(CAMERA_FLAG_7);
}

Camera& modelCamera(Node& panel, const ShowcaseOptions& options) {
    const bool over = options.overInterface;
    auto* camera = dynamic_cast<Camera*>(panel.child("_camera"));
    // The camera is reused between calls, so depth and perspective are set each time to suit the
    // new options.
    if (!camera) {
        camera = &panel.add<Camera>(options.cameraFlag);
        camera->setName("_camera");
    }
    camera->setDepth(over ? overInterfaceDepth : modelDepth);
    return camera->setPerspective(over ? overInterfaceFieldOfView : fieldOfView, nearPlane, farPlane);
}

} // namespace

void addPlaneModelToPanel(Node& panel, Int code, const ShowcaseOptions& options) {
    Global::UIPushNotice(Notice::MAINCITY_LIGHT_ENABLED, true);
    // A sky already there stays as it is, with its turn unbroken.
    if (!panel.child("_skybox")) addSky(panel);

    Camera& camera = modelCamera(panel, options);
    // Drops the previous show, along with a build still waiting, so of several quick calls only
    // the last one builds. It must come before the pose is set, which a running path would
    // overwrite.
    camera.stopAllActions();
    camera.setPosition3D(waitingEye);
    camera.lookAt(waitingTarget);
    if (code == 0) return removeAircraft(panel);
    const auto show = std::make_shared<Airshow>(panel, camera, options);
    // The closure keeps the show alive through the delay. Earlier aircraft stay in the panel until
    // start() clears them.
    camera.run(sequence(delay(buildDelay), call([show, code] { show->start(code); })), Node::entranceTag);
}

} // namespace sortie::WinController
