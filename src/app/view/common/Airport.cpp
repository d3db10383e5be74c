/*
 * Builds a small 3D airfield round one aircraft and swaps the aircraft on request. Entering the
 * scene leads to `refresh3DPlane`, which places the aircraft and, on its first run, also creates
 * the camera, a provisional sky and the lights, and leaves the scenery for a later frame. Later
 * runs replace only the aircraft and move the camera if need be. `_lastPuppet` links these steps,
 * because `reframe` works out the viewing distance from it.
 */
#include "app/view/common/Airport.h"

#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/manager/core/Seams.h"
#include "app/sdk/DeviceProp.h"
#include "app/view/common/Camera3D.h"
#include "app/view/common/Plane3DNew.h"
#include "app/view/common/SkyBoxPool.h"
#include "engine/model/Light.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

#include <span>

namespace sortie {
namespace {

constexpr Vec3 stand{-10, 0, -18}, eye{-20, 9, -40};
constexpr float planeScale = .1f, fieldOfView = 90, farPlane = Camera3D::hallDistance + 1334 * 20000.f;
/// `eye` frames a puppet of this scale, and a change of more than `deltaScale` calls for a new distance.
constexpr double framedScale = 100, deltaScale = 35;
constexpr double reframeSeconds = 1;
constexpr float flatSkyDistance = 667;
constexpr std::string_view lightMap = "Particle3D/debug/lightmapwithbone";

constexpr const char* buildings[] = {"BG_DiMian",      "BG_JiChang_FangZiA", "BG_JiChang_FangZiB",
                                     "BG_JiChang_Lou", "BG_JiZhuangXiangA",  "BG_MiCaiFang"};

// clang-format off
constexpr const char* clampedTextures[] = {
    "DH004_01", "BG_loufangi_co", "BG_micaifang_co", "jiku_co", "BG_deng_Co", "BG_dideng_Co", "BG_fangziDqiang_Co",
    "BG_fangziDwa_Co", "BG_fangziDza_Co", "BG_feiji_co", "BG_jipuche_Co", "BG_jizhuangxiang_c_Co",
    "BG_jizhuangxiang_green_Co", "BG_jizhuangxiang_red_Co", "BG_kache_Co", "BG_loufangi_boli", "BG_men_co",
    "BG_menfang_co", "BG_mutoujiazi_Co", "BG_tiejiazi_co", "BG_fangzi_co", "BG_fangziD_Co", "BG_xiangzi_co",
    "BG_youguan_Co", "BG_fangxiangzi_Co", "BG_jizhuangxiang_blue_Co", "BG_youtong_c_Co"};
// clang-format on
constexpr const char* repeatedTextures[] = {"BG_shan_co", "BG_dimian_co", "BG_dibiaoixianhuang_co",
                                            "BG_dibiaoxianbai_co"};

Handle<Airport> theAirport;

/// Loads the textures one after another in the background.
void preload(std::span<const char* const> names, bool repeat) {
    // An empty list ends the chain. Each callback passes on the names after the first, so a list
    // has one load out at a time, and a null texture is skipped without breaking the chain.
    if (names.empty()) return;
    Texture::loadAsync(Asset::getAirport(std::string(names.front()) + ".png"), [=](std::shared_ptr<Texture> texture) {
        if (texture) texture->setSampling({.mipmaps = true, .repeat = repeat});
        preload(names.subspan(1), repeat);
    });
}

double scaleOf(Int puppet) {
    return SQL::getPuppet(puppet)["scale"].toDouble(framedScale);
}

} // namespace

Airport* Airport::current() {
    return theAirport.get();
}

Airport& Airport::addTo(Node& parent, std::string hostName, Int puppet) {
    return parent.add<Airport>(std::move(hostName), puppet);
}

Airport::Airport(std::string hostName, Int puppet) : _parentName(std::move(hostName)), _lastPuppet(puppet) {
    setName("Airport").setCameraMask(CAMERA_FLAG);
    theAirport = this;
}

void Airport::entered() {
    if (!_plane3D) refresh3DPlane(_lastPuppet);
}

void Airport::dispose() {
    removeFromParent();
    releaseUnusedModels();
}

void Airport::setLightsEnabled(bool enabled) {
    for (const Handle<Light>& light : {_light1, _light2})
        if (light) light->setEnabled(enabled);
}

void Airport::refresh3DPlane(Int puppet) {
    // The aircraft comes before the framing, since `reframe` uses the new model. `_lastPuppet` has
    // to change before it too, as the distance is computed from it.
    placePlane(puppet);
    const Int previous = std::exchange(_lastPuppet, puppet);
    if (_camera3D) {
        // Going from scale 100 to 130 leaves the camera alone, as the change is 30; going to 140
        // moves it. The same puppet again frames anew.
        if (puppet == previous || std::abs(scaleOf(previous) - scaleOf(puppet)) > deltaScale) reframe();
        return;
    }
    _camera3D = add<Camera3D>(fieldOfView, CAMERA_FLAG, eye, stand, farPlane, true);
    _camera3D->setName("camera3D");
    addSky();
    addLights();
    // The aircraft shows at once; the heavy scenery follows a frame later.
    after(0, [this] { addScenery(); });
}

void Airport::placePlane(Int puppet) {
    if (_plane3D) _plane3D->dispose();
    _plane3D = add<Plane3DNew>(puppet, CAMERA_FLAG);
    _plane3D->setName("plane").setScale(planeScale).setRotation3D({0, 180, 0}).setPosition3D(stand);
    _plane3D->createShadow(float(SQL::getPuppet(puppet)["shadowScale"].toDouble() / 100));
    _plane3D->addMissile();
}

void Airport::reframe() {
    Camera3D& camera = *_camera3D;
    // Circling has to stop first, or its steps would place the camera during the move, and
    // `setAutoShow` at the end would add a second circling to it. Touch stays off until arrival,
    // because a drag stops the move and the callback would then not run.
    camera.reset();
    camera.unregisterTouch();
    // Scale 150 gives -(150 - 100) * .1 = -5, which takes the eye from z -40 to -45, farther from
    // the stand at -18. Scale 60 gives +4 and brings it to -36.
    const Vec3 setback{0, 0, -(scaleOf(_lastPuppet) - framedScale) * planeScale};
    camera.repos(eye + setback, stand, reframeSeconds, [&camera] {
        camera.setAutoShow(true, Camera3D::showSpeed);
        if (!Seams::isGuideStart()) camera.registerTouch();
    });
    _plane3D->plane().setIn2DQueue(false);
}

void Airport::addSky() {
    auto& flatSky = _camera3D->camera().add<Sprite>("scene/sky2.png");
    // Behind the aircraft, whose order is -1.
    flatSky.setName("feithSky").setAnchor({.5, .5}).setPosition3D({0, 0, -flatSkyDistance}).setGlobalOrder(-2);
    // The first framing happens here, a frame later, as `refresh3DPlane` does not call `reframe`
    // when it creates the camera.
    flatSky.after(0, [this, &flatSky] {
        addChild(SkyBoxPool::getSkyBox(1)).setName("skyBox");
        flatSky.removeFromParent();
        reframe();
    });
}

void Airport::addLights() {
    Camera& camera = _camera3D->camera();
    _light1 = camera.add<AmbientLight>(Color{255, 255, 255});
    _light2 = camera.add<DirectionalLight>(Vec3{-1, -1, 0}, Color{255, 233, 150}, .5f);
}

void Airport::addScenery() {
    add<Model>(Asset::getAirport("BG_cangku")).setMaterial(lightMap).setName("cangku");
    for (const char* name : buildings) add<Model>(Asset::getAirport(name)).setMaterial(lightMap).setName(name);
    add<Model>(Asset::getAirport("BG_Shu")).setName("tree");
    if (DeviceProp::isIOS()) return;
    // The two lists load side by side. They use nothing of the airport's, so a chain that has
    // started goes on after its removal.
    after(0, [] {
        preload(repeatedTextures, true);
        preload(clampedTextures, false);
    });
}

} // namespace sortie
