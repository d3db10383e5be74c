#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Sound effects and one looping piece of music. Silent, but otherwise the same, until `open` finds a device.
/// A missing file is a diagnostic. A file may hold WAV, Ogg or MP3, whatever its name. Nothing is ever cut off short:
/// a stopped effect fades out quickly, and music fades out before the next piece fades in.
namespace sortie::audio {

/// 0 is no effect.
using EffectId = int;

/// What a sound is doing. An id that never played, or whose sound has ended, is stopped.
enum class PlayState { stopped, playing };

void open();
/// Stops everything and forgets the loaded sounds.
void close();
/// Once a frame: starts the music that waits for the last piece to fade out.
void update();

EffectId playEffect(std::string_view path, bool loop = false);
void preloadEffect(std::string_view path);
void stopEffect(EffectId id);
void stopAllEffects();
PlayState state(EffectId id);

/// The piece that already plays plays on.
void playMusic(std::string_view path, bool loop = true);
void stopMusic();
/// The file of the music that plays; empty when none does.
const std::string& currentMusic();
/// The file of the effect that was started last.
const std::string& lastEffect();
/// How many effects have been started so far, and the files of the latest of them, the last one last. Only the last
/// sixteen are kept.
std::size_t effectsStarted();
std::vector<std::string> latestEffects(std::size_t count);

/// 0 to 1.
void setMusicVolume(float volume);
void setEffectsVolume(float volume);
/// Holds all sound, as while the game is in the background.
void setSuspended(bool suspended);

} // namespace sortie::audio
