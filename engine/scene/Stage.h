#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Notices.h"
#include "engine/scene/Timers.h"

#include <cstdint>

namespace sortie {

inline constexpr Size designSize{750, 1334};
inline constexpr double frameSeconds = 1.0 / 40;

/// The running world: scenes, cameras, timers, notices and input. It needs no window. One exists at a time and
/// `stage()` finds it, so a test just declares `Stage stage;`.
class Stage {
public:
    explicit Stage(Size visibleSize = designSize);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    static Stage* current();

    /// The running scene, as large as the screen. There always is one.
    Node& scene() { return *_scene; }
    /// Drops the running scene for another, or for an empty one.
    Node& replaceScene(Owned<Node> scene = makeNode());
    /// Sets the running scene aside (it exits) until `popScene`; the new one fades in over `fadeSeconds`.
    Node& pushScene(Owned<Node> scene = makeNode(), double fadeSeconds = 0);
    void popScene();
    /// A layer above every scene, which outlasts them.
    Node& overlay() { return *_overlay; }
    /// The parent of the scene and the overlay.
    Node& root() { return *_root; }

    /// 750 wide; the height follows the window. A change resizes scene and overlay and posts `EngineNotice::resized`.
    Size visibleSize() const { return _visibleSize; }
    void setVisibleSize(Size size);
    Camera& defaultCamera() { return *_defaultCamera; }
    /// The cameras that are shown, in drawing order.
    std::vector<Camera*> cameras() const;

    Timers& timers() { return _timers; }
    Notices& notices() { return _notices; }
    Input& input() { return *_input; }

    /// Scales the time of every action, timer and update.
    double timeScale() const { return _timeScale; }
    void setTimeScale(double scale);
    /// Runs one frame: network replies, timers, then nodes. It ends by freeing removed nodes and saving the store.
    void tick(double seconds = frameSeconds);
    /// Runs as many whole frames as make up the time.
    void advance(double seconds);
    std::uint64_t frame() const { return _frame; }
    /// Unscaled seconds of all frames so far.
    double elapsed() const { return _elapsed; }

private:
    friend class Camera;
    friend class Node;
    Node& present(Owned<Node> scene);
    void finishFade();

    Size _visibleSize;
    Timers _timers;
    Notices _notices;
    Owned<Node> _root;
    std::unique_ptr<Input> _input;
    Node* _scene = nullptr;
    Node* _overlay = nullptr;
    Node* _fadingScene = nullptr;
    Camera* _defaultCamera = nullptr;
    std::vector<Owned<Node>> _suspendedScenes;
    std::vector<Camera*> _cameras;
    std::vector<Handle<Node>> _tickingNodes;
    double _timeScale = 1, _elapsed = 0;
    std::uint64_t _frame = 0;
};

/// The stage that exists now.
Stage& stage();

} // namespace sortie
