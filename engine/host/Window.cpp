/*
 * Opens the window and the sound, then turns SDL's events into input for the stage and drives it
 * frame by frame. Each round of `run` handles events, refits the stage, ticks it, updates audio
 * and text input, draws unless in the background, and sleeps until the next frame is due.
 * `_viewport` ties this together: `fitStage` sets it from the window's pixels, and drawing,
 * pointer input and the text input box map through it.
 */
#include "engine/host/Window.h"

#include "engine/audio/Audio.h"
#include "engine/host/FrameStatistics.h"
#include "engine/host/Host.h"
#include "engine/host/Surface.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace sortie {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// The range of heights that the layouts hold for.
constexpr float leastHeight = 1000, mostHeight = 1700;
constexpr Size letterboxedFrames[] = {{1125, 2436}, {828, 1792}};
/// After a stall, time goes on from where it was rather than leaping.
constexpr double longestStep = 0.25;
constexpr int mouseTouchId = 0;

std::optional<Key> keyOf(const SDL_Keysym& key) {
    // With Ctrl or GUI held, other keys fall through to the switch below, so Ctrl+Left is still
    // `Key::Left`. A plain V yields nothing here, as letters come in as text events.
    if (key.mod & (KMOD_CTRL | KMOD_GUI)) {
        switch (key.sym) {
        case SDLK_v: return Key::Paste;
        case SDLK_c: return Key::Copy;
        case SDLK_x: return Key::Cut;
        case SDLK_a: return Key::SelectAll;
        }
    }
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return std::nullopt;
    }
}

/// In the window's own units, which on a high-DPI display are larger than pixels.
Size windowSize() {
    int width = 0, height = 0;
    SDL_GetWindowSize(surface::window(), &width, &height);
    return {std::max(1, width), std::max(1, height)};
}

} // namespace

Viewport Viewport::fit(Size frame) {
    const bool letterboxed = std::ranges::count(letterboxedFrames, frame) > 0;
    // A frame shaped for 800 units of height is given 1000; the scale then follows the height and
    // bars stand at the sides. One shaped for 2000 is given 1700, and the bars go above and below.
    const float height =
        letterboxed ? designSize.height
                    : std::clamp(std::round(designSize.width * frame.height / frame.width), leastHeight, mostHeight);
    const float scale = std::min(frame.width / designSize.width, frame.height / height);
    const Size shown{std::round(designSize.width * scale), std::round(height * scale)};
    const Vec2 corner{std::floor((frame.width - shown.width) / 2), std::floor((frame.height - shown.height) / 2)};
    // The exact height that the whole pixels stand for, so that a unit is as high as it is wide.
    return {{designSize.width, letterboxed ? height : designSize.width * shown.height / shown.width}, {corner, shown}};
}

Vec2 Viewport::toDesign(Vec2 pixel) const {
    // A point in the bars isn't clamped: it comes out negative or beyond `visibleSize`.
    return (pixel - pixels.origin()) * (visibleSize.width / pixels.width);
}

Window::Window(const std::string& title, Stage& stage) : _stage(stage) {
    // When this fails, the destructor won't run, but `surface` has closed itself before throwing.
    surface::openWindow(title);
    audio::open();
    fitStage();
}

Window::~Window() {
    audio::close();
    surface::close();
}

void Window::fitStage() {
    _viewport = Viewport::fit(surface::pixelSize());
    _stage.setVisibleSize(_viewport.visibleSize);
}

void Window::run() {
    auto previous = SteadyClock::now(), due = previous;
    while (!host::quitRequested()) {
        const auto start = SteadyClock::now();
        const double frameLength = Seconds(start - previous).count();
        previous = start;
        // Pointer events are mapped with the viewport of the last frame, the one the player was
        // looking at, since refitting comes after.
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        fitStage();
        _stage.tick(std::min(frameLength, longestStep));
        audio::update();
        followTextFocus();
        if (!host::inBackground()) {
            Renderer::shared().draw(_stage, _viewport.pixels);
            SDL_GL_SwapWindow(surface::window());
        }
        const auto end = SteadyClock::now();
        countFrame(frameLength, Seconds(end - start).count());
        // Counting from the last due time, not from now, keeps late wake-ups from adding up. At 40
        // frames a second, with 100 ms as the last due time, the next is 125 even if the frame
        // began at 102. Work that ends at 140 moves it to 140, so lost time isn't made up by a
        // burst.
        due = std::max(end, due + std::chrono::duration_cast<SteadyClock::duration>(Seconds(1 / host::frameRate())));
        std::this_thread::sleep_until(due);
    }
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return host::quit();
    case SDL_APP_WILLENTERBACKGROUND: return host::setInBackground(true);
    case SDL_APP_DIDENTERFOREGROUND: return host::setInBackground(false);
    case SDL_WINDOWEVENT:
        // The release may go to another window, which would leave a touch held down.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _stage.input().cancelAllTouches();
        // The window is asked for its state instead of reading it from the event;
        // `setInBackground` ignores a state it already has.
        return host::setInBackground(SDL_GetWindowFlags(surface::window()) & SDL_WINDOW_MINIMIZED);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const auto key = keyOf(event.key.keysym)) _stage.input().key({*key, event.type == SDL_KEYDOWN});
        return;
    case SDL_TEXTINPUT: return _stage.input().type(event.text.text);
    case SDL_TEXTEDITING: return _stage.input().compose(event.edit.text);
    default: return handlePointer(event);
    }
}

void Window::handlePointer(const SDL_Event& event) {
    const Size frame = surface::pixelSize(), window = windowSize();
    const auto atShare = [&](float x, float y) {
        // SDL counts from the top, the viewport from the bottom: a share of 0.25 in a frame 1000
        // pixels high is pixel 750.
        return _viewport.toDesign({x * frame.width, (1 - y) * frame.height});
    };
    const auto at = [&](int x, int y) { return atShare(x / window.width, y / window.height); };
    // The low 24 bits plus one always fit an `int` and are never 0, which is the mouse's id.
    const auto fingerId = [&] { return mouseTouchId + 1 + static_cast<int>(event.tfinger.fingerId & 0xFFFFFF); };
    Input& input = _stage.input();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) input.touchDown(at(event.button.x, event.button.y), mouseTouchId);
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) input.touchUp(at(event.button.x, event.button.y), mouseTouchId);
        return;
    case SDL_MOUSEMOTION: return input.touchMove(at(event.motion.x, event.motion.y), mouseTouchId);
    case SDL_MOUSEWHEEL:
        return input.wheel(at(event.wheel.mouseX, event.wheel.mouseY), {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN: return input.touchDown(atShare(event.tfinger.x, event.tfinger.y), fingerId());
    case SDL_FINGERMOTION: return input.touchMove(atShare(event.tfinger.x, event.tfinger.y), fingerId());
    case SDL_FINGERUP: return input.touchUp(atShare(event.tfinger.x, event.tfinger.y), fingerId());
    }
}

void Window::followTextFocus() {
    const Node* field = _stage.input().focused();
    const bool typing = SDL_IsTextInputActive();
    if (!field) {
        if (typing) SDL_StopTextInput();
        return;
    }
    if (!typing) SDL_StartTextInput();
    // The input method puts its list of candidates beside this box.
    const Size window = windowSize();
    // With a window 500 units wide over 1000 pixels this is 0.5. If those 1000 pixels show 500
    // design units, `scale` below is 2 * 0.5 = 1 window unit to a design unit.
    const float unitsPerPixel = window.width / surface::pixelSize().width;
    const float scale = _viewport.pixels.width / _viewport.visibleSize.width * unitsPerPixel;
    const Rect box = field->screenBox();
    const Vec2 corner = _viewport.pixels.origin() * unitsPerPixel + Vec2{box.x, box.top()} * scale;
    const SDL_Rect place{static_cast<int>(corner.x), static_cast<int>(window.height - corner.y),
                         static_cast<int>(box.width * scale), static_cast<int>(box.height * scale)};
    SDL_SetTextInputRect(&place);
}

void Window::countFrame(double frameLength, double workLength) {
    if (!host::statisticsShown()) {
        // The handle has to read as null once the node is gone, as a new node is added only then.
        if (_statistics) _statistics->removeFromParent();
        return;
    }
    if (!_statistics) _statistics = _stage.overlay().add<FrameStatistics>();
    _statistics->count(frameLength, workLength, Renderer::shared().drawCalls());
}

} // namespace sortie
