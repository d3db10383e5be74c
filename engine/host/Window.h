#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Geometry.h"

#include <string>

union SDL_Event;

namespace sortie {

class FrameStatistics;
class Stage;

/// How the design space lies in a frame of pixels.
struct Viewport {
    Size visibleSize;
    /// The pixels that show it; the rest of the frame is black.
    Rect pixels;

    /// The width fills the frame. Two tall phone frames, and frames too wide or tall for the layouts, get bars.
    static Viewport fit(Size frame);
    /// From pixels counted from the frame's bottom left.
    Vec2 toDesign(Vec2 pixel) const;
};

/// The game's window and its frame loop.
class Window {
public:
    /// Throws `std::runtime_error`, with one line for the player, without a display or OpenGL ES 3.
    Window(const std::string& title, Stage& stage);
    ~Window();
    Window(const Window&) = delete;

    /// Until closed or `host::quit`: hands input to the stage, ticks it, draws it, and sleeps.
    void run();

private:
    void fitStage();
    void handle(const SDL_Event& event);
    void handlePointer(const SDL_Event& event);
    void followTextFocus();
    void countFrame(double frameLength, double workLength);

    Stage& _stage;
    Viewport _viewport;
    Handle<FrameStatistics> _statistics;
};

} // namespace sortie
