#pragma once

#include "engine/audio/Audio.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sortie {

/// The effects that most buttons play. Any other name of the sound table is written as a text.
namespace Sound {
inline constexpr std::string_view none, baseButton = "baseButton", windowOpen = "windowOpen",
                                        windowClose = "windowClose", tabSwitch = "tabSwitch";
} // namespace Sound

/// Plays effects and music by their names in the sound table, as the player's two switches allow.
namespace Music {

/// The keys of the switches in the store. A switch is on only while it holds "1".
inline constexpr std::string_view musicSwitch = "music", effectSwitch = "effect";

/// With effects switched off, stops those that still play. An empty key does nothing.
void playEffect(std::string_view key, bool loop = false);
/// The effect that was started last; 0 before the first.
int getEffectID();
/// How many effects have started, and the names of the latest of them, oldest first: what a tap played.
std::size_t effectsStarted();
std::vector<std::string> latestEffects(std::size_t count);
void stopEffect(int id);
/// Whether the sound of that id plays.
audio::PlayState getMusicState(int id);
/// The music's own id, which nobody keeps: always nothing.
std::optional<int> getAudioID();
/// The effects that play, which nobody lists: always empty.
std::vector<int> getEffectTbl();

/// With music switched off, stops it.
void playMusic(std::string_view key);
void stopMusic();

} // namespace Music
} // namespace sortie
