#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <string_view>

namespace sortie {

class Stage;

/// What the game may ask of the machine it runs on. All of it works without a window too.
namespace host {

/// Without a window, the clipboard is private to the process.
std::string clipboard();
void setClipboard(std::string_view text);
void setKeepScreenOn(bool on);
/// The window's size in pixels; the design size without one.
Size frameSize();
/// Resizes the window, if there is one.
void setFrameSize(Size pixels);
double frameRate();
void setFrameRate(double framesPerSecond);
/// Shows frame rate, frame time and draw calls in a corner.
void setStatisticsShown(bool shown);
bool statisticsShown();
/// Ends the frame loop after this frame.
void quit();
bool quitRequested();
/// Holds or resumes sound and touches, and posts `EngineNotice::background` or `foreground`.
void setInBackground(bool background);
bool inBackground();
/// Puts all of the above back as it is at start.
void reset();

/// Draws the stage with the real renderer. Without a window, the first call makes a hidden OpenGL context.
/// Throws `std::runtime_error` when there is none to be had.
Bitmap screenshot(Stage& stage, float pixelsPerUnit = 1);

} // namespace host
} // namespace sortie
