#pragma once

/// The last step of the start-up: the game's one scene, the splash images, the login screen and the clock.
namespace sortie::PreLoadSrc {

void preload();

} // namespace sortie::PreLoadSrc
