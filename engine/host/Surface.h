#pragma once

#include "engine/scene/Geometry.h"

#include <string>

struct SDL_Window;

/// The process's one SDL window with its OpenGL context.
namespace sortie::surface {

/// Both throw `std::runtime_error`, with one line for the player, when it can't be done.
void openWindow(const std::string& title);
/// Makes a context that needs no display, unless there is a context already.
void ensureContext();
void close();

/// Null unless a window is on the screen.
SDL_Window* window();
Size pixelSize();
void setPixelSize(Size size);

} // namespace sortie::surface
