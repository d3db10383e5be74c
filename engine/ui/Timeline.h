#pragma once

#include "engine/scene/Actions.h"

#include <optional>
#include <string>
#include <string_view>

namespace sortie {

class LayoutElement;

/// Which frames of a timeline to play, and whom to tell.
struct Playback {
    int from = 0;
    /// The timeline's last frame unless given.
    std::optional<int> to = {};
    bool loop = false;
    double speed = 1;
    /// Called at the end of every round.
    std::function<void()> onLastFrame = {};
    std::function<void(const std::string& name)> onEvent = {};
};

/// The keyframe animation of a layout file. It is a value, and moves the nodes that its tracks name at or below
/// whichever node it is run on:
///
///     panel.run(Timeline::load("stamp").play({.to = 20, .onLastFrame = [this] { close(); }}), tag);
class Timeline {
public:
    /// A layout without one is a diagnostic, and gives a timeline that is over at once.
    static Timeline load(std::string_view layoutName);
    explicit Timeline(const LayoutElement& element);

    int lastFrame() const;
    double framesPerSecond() const;
    Action play(Playback playback = {}) const;
    /// Poses the nodes as they are at that frame.
    void showFrame(Node& root, float frame) const;

    struct Content;

private:
    std::shared_ptr<const Content> _content;
};

} // namespace sortie
