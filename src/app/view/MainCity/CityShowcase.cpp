/*
 * Puts the formation's plane models into the main city's panel, lights them, and stops the view
 * while a full screen covers it. The constructor listens for changes to the formation, the light
 * and the city's visibility. pauseAni and resumeAni keep _covered, which initPlane also reads, so
 * planes changed under cover do not start running.
 */
#include "app/view/MainCity/CityShowcase.h"

#include "app/data/FormationData.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/TaskCodeHelpViews.h"
#include "app/view/common/WinController.h"
#include "engine/model/Light.h"

namespace sortie {
namespace {

using Names = std::set<std::string>;

constexpr Int mainPlanePlace = 1;
constexpr Vec3 sunDirection{-1, -1, 0};
constexpr Color sunColor{255, 233, 150};

} // namespace

CityShowcase::CityShowcase(Node& screen, Widget& panel) : _screen(screen), _panel(panel) {
    Global::addNotice(
        Notice::PLANE_PLACE_SUCCESS, [this] { initPlane(); }, screen);
    Global::addNotice(
        Notice::MAINCITY_LIGHT_ENABLED,
        [this](const Value& enabled) {
            if (_light) _light->setEnabled(enabled.toBool());
        },
        screen);
    Global::addNotice(
        Notice::MAIN_CITY_VISIBLE,
        [this](const Value& visible) {
            const Names fixtures{"_camera", "_skyCamera", "_skybox", "_unitcore"};
            TaskCodeHelp::setChildrenVisible(_panel, fixtures, visible.toBool());
        },
        screen);
}

void CityShowcase::initPlane() {
    // Stays 0 if no cell holds the main place. Of the other cells, only those with a plane become
    // escorts.
    Int mainModel = 0;
    std::vector<Int> escorts;
    for (const FormationCell& cell : FormationData.planesOn.main) {
        if (cell.onlineData().hangerPlace == mainPlanePlace)
            mainModel = cell.localData["puppet"].toInt();
        else if (cell.onlineData().isPlane())
            escorts.push_back(cell.localData["puppet"].toInt());
    }
    WinController::addPlaneModelToPanel(_panel, mainModel, {.centred = true, .escorts = escorts});
    // The models have just been put in, so the pause must be applied again to reach them.
    if (_covered) pauseAni();
    // The light is made once and outlasts later changes of the planes.
    if (_light) return;
    _light = _screen.add<DirectionalLight>(sunDirection, sunColor);
    _light->setCameraMask(WinController::CAMERA_FLAG_2);
}

void CityShowcase::hidePlanes() {
    TaskCodeHelp::setChildrenVisible(_panel, Names{"_skyCamera", "_skybox"}, false);
}

void CityShowcase::pauseAni() {
    _covered = true;
    TaskCodeHelp::setChildrenVisible(_panel, std::nullopt, false);
    setRunning(false);
}

void CityShowcase::resumeAni(bool isOnTop) {
    // The mark is cleared in either case. Without a cover before, a call with isOnTop false
    // changes nothing else.
    const bool wasCovered = std::exchange(_covered, false);
    if (isOnTop)
        setRunning(true);
    else if (wasCovered) // A popup still lies over the city, and needs its sky back.
        TaskCodeHelp::setChildrenVisible(_panel, Names{"_skyCamera", "_skybox"}, true);
}

void CityShowcase::setRunning(bool running) {
    for (const std::string_view name : {"_skyCamera", "_camera"})
        if (Node* camera = _panel.child(name)) camera->setVisible(running);
    for (Node* child : _panel.children()) running ? child->resume() : child->pause();
}

} // namespace sortie
