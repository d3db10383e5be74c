/*
 * Runs the world frame by frame and keeps one scene current under a root node, below a lasting
 * overlay. Scene changes go through `present`, while a pushed-over scene waits in
 * `_suspendedScenes` until it is popped. During a fade both scenes hang under the root, and
 * `finishFade` must settle that before the next change.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Log.h"
#include "engine/io/Net.h"
#include "engine/io/Store.h"
#include "engine/scene/ActionRunner.h"
#include "engine/scene/Camera.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace sortie {
namespace {

Stage* currentStage = nullptr;
/// Runs on from one stage to the next, so that nothing stamped by an old stage looks as if it had begun just now.
std::uint64_t frameStamp = 0;

constexpr int overlayOrder = 1;
constexpr int sceneFadeTag = -2;

} // namespace

std::uint64_t currentFrame() {
    return frameStamp;
}

Stage* Stage::current() {
    return currentStage;
}

Stage& stage() {
    if (!currentStage) throw std::logic_error("There is no stage");
    return *currentStage;
}

Stage::Stage(Size visibleSize) : _visibleSize(visibleSize), _root(makeNode()), _input(std::make_unique<Input>(*_root)) {
    if (currentStage) throw std::logic_error("There is a stage already");
    // Set before any node is added or enters, so that code run by them can already call `stage()`.
    currentStage = this;
    _root->setName("root").setSize(visibleSize);
    _defaultCamera = &_root->add<Camera>();
    _overlay = &_root->addChild(makeNode(), overlayOrder).setName("overlay").setSize(visibleSize);
    _root->enterScene();
    _root->finishEntering();
    present(makeNode());
}

Stage::~Stage() {
    _scene->exitScene();
    _root->exitScene();
    _timers.clear();
    // A node that outlives the stage must not stay marked as listed, since this list goes away.
    for (const auto& node : _tickingNodes)
        if (node) node->_ticking = false;
    _suspendedScenes.clear();
    _root.reset();
    Node::freeRemoved();
    // Comes last, so that nodes can still reach the stage while they exit and are destroyed.
    currentStage = nullptr;
}

Node& Stage::present(Owned<Node> scene) {
    _scene = scene.get();
    scene->setSize(_visibleSize);
    return _root->addChild(std::move(scene));
}

Node& Stage::replaceScene(Owned<Node> scene) {
    finishFade();
    _scene->removeFromParent();
    return present(std::move(scene));
}

Node& Stage::pushScene(Owned<Node> scene, double fadeSeconds) {
    finishFade();
    _input->cancelAllTouches();
    _fadingScene = _scene;
    if (fadeSeconds > 0)
        scene->setOpacity(0).run(sequence(fadeIn(fadeSeconds), call([this] { finishFade(); })), sceneFadeTag);
    else
        finishFade();
    return present(std::move(scene));
}

void Stage::finishFade() {
    // Emptied first, so that a nested call, say from code run by `detach`, returns at once.
    Node* covered = std::exchange(_fadingScene, nullptr);
    if (!covered) return;
    _scene->stopAction(sceneFadeTag);
    _scene->setOpacity(255);
    _suspendedScenes.push_back(covered->detach());
}

void Stage::popScene() {
    finishFade();
    if (_suspendedScenes.empty()) return;
    Owned<Node> resumed = std::move(_suspendedScenes.back());
    _suspendedScenes.pop_back();
    replaceScene(std::move(resumed));
}

void Stage::setVisibleSize(Size size) {
    if (std::exchange(_visibleSize, size) == size) return;
    for (Camera* camera : _cameras) camera->followScreen();
    for (Node* layer : {_root.get(), _scene, _overlay}) layer->setSize(size);
    _notices.post(EngineNotice::resized);
}

std::vector<Camera*> Stage::cameras() const {
    std::vector<Camera*> shown;
    std::ranges::copy_if(_cameras, std::back_inserter(shown), &Camera::shown);
    // Sorts by depth; at equal depth the default camera comes last, because false sorts before
    // true.
    std::ranges::stable_sort(
        shown, {}, [this](const Camera* camera) { return std::pair(camera->depth(), camera == _defaultCamera); });
    return shown;
}

void Stage::setTimeScale(double scale) {
    _timeScale = std::max(0.0, scale);
}

void Stage::tick(double seconds) {
    ++_frame;
    ++frameStamp;
    _elapsed += seconds;
    const double scaled = seconds * _timeScale;
    // Gets unscaled time, so a paused or slowed game still hears from the network at full pace.
    guard([seconds] { Net::poll(seconds); });
    _timers.advance(scaled);
    // Nodes that ask for ticks meanwhile are appended, and wait for the next frame.
    for (std::size_t i = 0, count = _tickingNodes.size(); i < count; ++i)
        if (Node* node = _tickingNodes[i].get()) node->tick(scaled);
    // Waits until the loop is over, as erasing earlier would shift nodes past their turn.
    // `_ticking` is updated along with the list.
    std::erase_if(_tickingNodes,
                  [](const Handle<Node>& node) { return !node || !(node->_ticking = node->needsTicks()); });
    _input->checkFocus();
    Node::freeRemoved();
    Store::flush();
}

void Stage::advance(double seconds) {
    // 0.1 seconds make 4 frames of 0.025; the tolerance keeps a rounding remnant from adding a
    // fifth.
    for (double left = seconds; left > timeTolerance; left -= frameSeconds) tick();
}

} // namespace sortie
