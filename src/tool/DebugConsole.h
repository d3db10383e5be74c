#pragma once

#include "engine/core/Value.h"

/// Lines of text for a developer with a device in hand. It takes the place of the game, and only exit leads out of it.
namespace sortie::DebugConsole {

/// Appends a line, and opens the console if this is the first. Old lines leave at the top.
void say(const Value& text);

} // namespace sortie::DebugConsole
