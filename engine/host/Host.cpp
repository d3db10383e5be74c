/*
 * Keeps one process-wide record of settings and answers the game from it, turning to SDL only
 * while a window is on screen. The frame loop in `Window::run` reads the same record for its pace,
 * its end and whether to draw. `screenshot` works apart from that loop, rendering into a target of
 * its own and reading it back.
 */
#include "engine/host/Host.h"

#include "engine/audio/Audio.h"
#include "engine/host/Surface.h"
#include "engine/render/Gl.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace sortie::host {
namespace {

constexpr double leastFrameRate = 10, mostFrameRate = 240;

/// What the host keeps between frames for the game to set and ask.
struct Settings {
    std::string clipboard;
    double frameRate = 1 / frameSeconds;
    bool statisticsShown = false, quitRequested = false, inBackground = false;
};

Settings settings;

/// The framebuffer as it would look in a window: the top row first, and opaque.
Bitmap readPixels(int width, int height) {
    // Four bytes a pixel make each row a multiple of four, OpenGL's default row alignment, so no
    // padding comes between rows.
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * width;
    Bitmap image{width, height, std::vector<std::uint8_t>(rowBytes * height)};
    std::uint8_t* pixels = image.pixels.data();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // OpenGL hands over the bottom row first. With a height of 5, rows 0 and 1 trade places with 4
    // and 3, and row 2 stays.
    for (int row = 0; row < height / 2; ++row)
        std::swap_ranges(pixels + row * rowBytes, pixels + (row + 1) * rowBytes,
                         pixels + (height - 1 - row) * rowBytes);
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) pixels[alpha] = 255;
    return image;
}

} // namespace

std::string clipboard() {
    if (!surface::window()) return settings.clipboard;
    // SDL allocates this text and the caller must free it; the returned string is copied out
    // before that happens.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void setClipboard(std::string_view text) {
    settings.clipboard = text;
    if (surface::window()) SDL_SetClipboardText(settings.clipboard.c_str());
}

void setKeepScreenOn(bool on) {
    if (surface::window()) (on ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

Size frameSize() {
    return surface::pixelSize();
}
void setFrameSize(Size pixels) {
    surface::setPixelSize(pixels);
}
double frameRate() {
    return settings.frameRate;
}
void setFrameRate(double framesPerSecond) {
    settings.frameRate = std::clamp(framesPerSecond, leastFrameRate, mostFrameRate);
}
void setStatisticsShown(bool shown) {
    settings.statisticsShown = shown;
}
bool statisticsShown() {
    return settings.statisticsShown;
}
void quit() {
    settings.quitRequested = true;
}
bool quitRequested() {
    return settings.quitRequested;
}
bool inBackground() {
    return settings.inBackground;
}
void reset() {
    settings = {};
}

void setInBackground(bool background) {
    // `Window::handle` calls this for each window event, so an unchanged state must end here, or
    // touches would be cancelled and notices posted again and again.
    if (std::exchange(settings.inBackground, background) == background) return;
    audio::setSuspended(background);
    stage().input().cancelAllTouches();
    stage().notices().post(background ? EngineNotice::background : EngineNotice::foreground);
}

Bitmap screenshot(Stage& stage, float pixelsPerUnit) {
    surface::ensureContext();
    const Size size = stage.visibleSize() * pixelsPerUnit;
    const int width = static_cast<int>(std::lround(size.width)), height = static_cast<int>(std::lround(size.height));
    // Has to live until the pixels are read; the return value is built before it is destroyed.
    const OffscreenTarget target(width, height);
    Renderer::shared().draw(stage, {0, 0, width, height});
    return readPixels(width, height);
}

} // namespace sortie::host
