#pragma once

/// The start-up chain: channel configuration, hot update, then the preload.
namespace sortie::InitGame {

/// Starts the chain on the current stage; it goes on from the frame loop.
void init();

} // namespace sortie::InitGame
