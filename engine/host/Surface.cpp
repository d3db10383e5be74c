#include "engine/host/Surface.h"

#include "engine/render/Gl.h"
#include "engine/scene/Stage.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace sortie::surface {
namespace {

/// The share of the desktop's height that the window takes at first, leaving room for its title bar.
constexpr float desktopShare = 0.9f;
constexpr int leastWidth = 270, leastHeight = 480;

SDL_Window* sdlWindow = nullptr;
SDL_GLContext context = nullptr;
bool onScreen = false;

[[noreturn]] void fail(std::string_view need) {
    const std::string message = fmt::format("The game needs {} ({}).", need, SDL_GetError());
    close();
    throw std::runtime_error(message);
}

void create(const std::string& title, Size size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    sdlWindow =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                         static_cast<int>(size.height), SDL_WINDOW_OPENGL | flags);
    if (sdlWindow) context = SDL_GL_CreateContext(sdlWindow);
    if (!context) fail("OpenGL ES 3");
    gl::setAvailable(true);
}

/// Without a display SDL falls back on drivers that show nothing, which is no use unless one was asked for.
bool fellBackOnNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Size firstSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return designSize * 0.5f;
    return designSize * std::min(1.f, static_cast<float>(desktop.h) * desktopShare / designSize.height);
}

} // namespace

void openWindow(const std::string& title) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Wayland can't work without this folder, and merely trying it prints a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("a display");
    if (fellBackOnNothing()) {
        SDL_SetError("none was found");
        fail("a display");
    }
    create(title, firstSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(sdlWindow, leastWidth, leastHeight);
    // The frame loop keeps its own pace; waiting for a 60 Hz display as well would make 40 frames 30.
    SDL_GL_SetSwapInterval(0);
    SDL_StopTextInput();
    onScreen = true;
}

void ensureContext() {
    if (context) return;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_VideoInit("offscreen") != 0) fail("SDL's offscreen driver");
    create("", {1, 1}, SDL_WINDOW_HIDDEN);
}

void close() {
    gl::setAvailable(false);
    if (context) SDL_GL_DeleteContext(context);
    if (sdlWindow) SDL_DestroyWindow(sdlWindow);
    context = nullptr;
    sdlWindow = nullptr;
    onScreen = false;
    SDL_Quit();
}

SDL_Window* window() {
    return onScreen ? sdlWindow : nullptr;
}

Size pixelSize() {
    if (!onScreen) return designSize;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(sdlWindow, &width, &height);
    return {std::max(1, width), std::max(1, height)};
}

void setPixelSize(Size size) {
    if (!onScreen) return;
    // On a dense display the window is measured in larger units than its pixels.
    int width = 0;
    SDL_GetWindowSize(sdlWindow, &width, nullptr);
    const Size units = size * (width / pixelSize().width);
    SDL_SetWindowSize(sdlWindow, static_cast<int>(units.width), static_cast<int>(units.height));
}

} // namespace sortie::surface
