#pragma once

#include "engine/scene/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace sortie {

class Stage;

/// How the design space lies in a frame of pixels.
struct Viewport {
    Size visibleSize;
    /// The pixels that show it; the rest of the frame is black.
    Rect pixels;

    /// The width fills the frame. Two tall phone frames, and frames too wide or tall for the layouts, get bars.
    static Viewport fit(Size frame);
    /// From pixels counted from the frame's top left.
    Vec2 toDesign(Vec2 pixel) const;
};

/// The game's window and its frame loop.
class Window {
public:
    /// Throws `std::runtime_error`, with one line for the player, without a display or OpenGL ES 3.
    Window(const std::string& title, Stage& stage);
    ~Window();

    /// Until closed or `host::quit`: hands input to the stage, calls `step` with the seconds gone by, draws, sleeps.
    void run(const std::function<void(double seconds)>& step);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace sortie
