#pragma once

/// What the game does when its app comes back to the foreground.
namespace sortie::AppBridge {

/// From now on, refreshes the player record and the open screens whenever a phone app returns to the foreground.
void start();

} // namespace sortie::AppBridge
