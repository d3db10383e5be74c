#include "engine/audio/Audio.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>

namespace sortie::audio {
namespace {

constexpr int sampleRate = 44100, bufferSamples = 1024, channelCount = 24;
constexpr int musicFadeInMilliseconds = 300, musicFadeOutMilliseconds = 250;
/// Long enough that a sound stopped halfway ends without a click: the mixer steps the volume once a buffer.
constexpr int effectFadeOutMilliseconds = 120;
/// The same sound started twice at once only sounds louder, and a volley of them clips: a battle's hits and
/// explosions come many to a frame.
constexpr Uint32 sameEffectMilliseconds = 60;
constexpr int mostOfOneEffect = 3;
constexpr std::size_t latestKept = 16;

/// The open audio device, the sounds loaded so far and which effect plays on which channel.
struct Mixer {
    bool open = false;
    std::map<std::string, Mix_Chunk*> chunks;
    std::array<EffectId, channelCount> effectOnChannel{};
    std::map<const Mix_Chunk*, Uint32> chunkStarted;
    EffectId lastId = 0;
    /// The music asked for last. It waits until the one before it has faded out.
    Mix_Music* music = nullptr;
    bool musicWaits = false, musicLoops = true;
    Mix_Music* fadingMusic = nullptr;
    std::string musicPath, effectPath;
    /// Every effect asked for counts, also one that was held back because it was already playing.
    std::size_t effectsStarted = 0;
    std::deque<std::string> latestEffects;
};

Mixer mixer;

std::optional<std::string> locate(std::string_view path) {
    auto file = Files::find(path);
    if (!file) diagnostic("Sound {} is missing", path);
    return file;
}

/// The first copy on the search paths that the mixer can read, a broken one (an update's) giving way to the next.
template <typename Sound>
std::optional<std::string> locateReadable(std::string_view path, Sound*& sound, Sound* (*open)(const std::string&)) {
    bool seen = false;
    auto file = Files::findChecked(path, [&](const std::string& candidate) -> std::optional<std::string> {
        seen = true;
        if ((sound = open(candidate))) return std::nullopt;
        return fmt::format("Sound {} is broken", candidate);
    });
    if (!seen) diagnostic("Sound {} is missing", path);
    return file;
}

Mix_Chunk* openChunk(const std::string& file) {
    return Mix_LoadWAV(file.c_str());
}

// Opened as a stream, so that the content decides the format and not the file's name.
Mix_Music* openMusic(const std::string& file) {
    return Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE);
}

Mix_Chunk* loadChunk(std::string_view path) {
    if (!mixer.open) {
        locate(path);
        return nullptr;
    }
    if (const auto file = Files::find(path))
        if (const auto known = mixer.chunks.find(*file); known != mixer.chunks.end()) return known->second;
    Mix_Chunk* chunk = nullptr;
    const auto file = locateReadable(path, chunk, openChunk);
    return file ? mixer.chunks[*file] = chunk : nullptr;
}

/// What already sounds of this chunk: how many channels play it, and the effect that started last.
struct Playing {
    int count = 0;
    EffectId latest = 0;
};

Playing playing(const Mix_Chunk* chunk) {
    Playing found;
    for (int channel = 0; channel < channelCount; ++channel) {
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) {
            ++found.count;
            found.latest = std::max(found.latest, mixer.effectOnChannel[channel]);
        }
    }
    return found;
}

int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

} // namespace

void open() {
    if (mixer.open) return;
    mixer.open =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0;
    if (mixer.open)
        Mix_AllocateChannels(channelCount);
    else
        Log::info("Playing without sound: {}", SDL_GetError());
}

void close() {
    if (mixer.open) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    for (Mix_Music* music : {mixer.music, mixer.fadingMusic})
        if (music) Mix_FreeMusic(music);
    for (const auto& [file, chunk] : mixer.chunks) Mix_FreeChunk(chunk);
    if (mixer.open) Mix_CloseAudio();
    mixer = {};
}

void update() {
    if (!mixer.open) return;
    // Freeing a piece that still fades would wait for the fade to end.
    if (mixer.fadingMusic && !Mix_PlayingMusic()) {
        Mix_FreeMusic(mixer.fadingMusic);
        mixer.fadingMusic = nullptr;
    }
    if (mixer.music && mixer.musicWaits && !mixer.fadingMusic) {
        Mix_FadeInMusic(mixer.music, mixer.musicLoops ? -1 : 1, musicFadeInMilliseconds);
        mixer.musicWaits = false;
    }
}

void preloadEffect(std::string_view path) {
    loadChunk(path);
}

EffectId playEffect(std::string_view path, bool loop) {
    mixer.effectPath = path;
    ++mixer.effectsStarted;
    mixer.latestEffects.emplace_back(path);
    if (mixer.latestEffects.size() > latestKept) mixer.latestEffects.pop_front();
    Mix_Chunk* chunk = loadChunk(path);
    if (!chunk) return ++mixer.lastId;
    const Uint32 now = SDL_GetTicks();
    const Playing already = playing(chunk);
    if (already.count > 0 &&
        (already.count >= mostOfOneEffect || now - mixer.chunkStarted[chunk] < sameEffectMilliseconds))
        return already.latest;
    const EffectId id = ++mixer.lastId;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel >= 0) {
        mixer.effectOnChannel[channel] = id;
        mixer.chunkStarted[chunk] = now;
    }
    return id;
}

void stopEffect(EffectId id) {
    for (int channel = 0; mixer.open && channel < channelCount; ++channel)
        if (mixer.effectOnChannel[channel] == id) Mix_FadeOutChannel(channel, effectFadeOutMilliseconds);
}

PlayState state(EffectId id) {
    for (int channel = 0; mixer.open && id != 0 && channel < channelCount; ++channel)
        if (mixer.effectOnChannel[channel] == id && Mix_Playing(channel)) return PlayState::playing;
    return PlayState::stopped;
}

void stopAllEffects() {
    if (mixer.open) Mix_FadeOutChannel(-1, effectFadeOutMilliseconds);
}

void playMusic(std::string_view path, bool loop) {
    // Screens that lead back to the city all ask for its music, which should not start over each time.
    if (!path.empty() && path == currentMusic() && loop == mixer.musicLoops) return;
    std::string wanted(path); // `path` may be a view of `currentMusic()`, which the next line clears.
    stopMusic();
    // A piece that cannot be read still counts as the one asked for, so that asking again does not retry it.
    const auto file = mixer.open ? locateReadable(wanted, mixer.music, openMusic) : locate(wanted);
    if (!file && !Files::exists(wanted)) return;
    mixer.musicPath = std::move(wanted);
    mixer.musicLoops = loop;
    if (!mixer.music) return;
    mixer.musicWaits = true;
    update();
}

void stopMusic() {
    if (mixer.music && mixer.musicWaits) {
        Mix_FreeMusic(mixer.music);
    } else if (mixer.music) {
        // Only the piece that plays can fade: one that waits has had no turn yet.
        Mix_FadeOutMusic(musicFadeOutMilliseconds);
        mixer.fadingMusic = mixer.music;
    }
    mixer.music = nullptr;
    mixer.musicWaits = false;
    mixer.musicPath.clear();
}

const std::string& currentMusic() {
    if (mixer.music && !mixer.musicWaits && !Mix_PlayingMusic()) stopMusic();
    return mixer.musicPath;
}

const std::string& lastEffect() {
    return mixer.effectPath;
}

std::size_t effectsStarted() {
    return mixer.effectsStarted;
}

std::vector<std::string> latestEffects(std::size_t count) {
    const std::size_t kept = std::min(count, mixer.latestEffects.size());
    return {mixer.latestEffects.end() - static_cast<std::ptrdiff_t>(kept), mixer.latestEffects.end()};
}

void setMusicVolume(float volume) {
    if (mixer.open) Mix_VolumeMusic(mixerVolume(volume));
}

void setEffectsVolume(float volume) {
    if (mixer.open) Mix_Volume(-1, mixerVolume(volume));
}

void setSuspended(bool suspended) {
    if (!mixer.open) return;
    (suspended ? Mix_Pause : Mix_Resume)(-1);
    (suspended ? Mix_PauseMusic : Mix_ResumeMusic)();
}

} // namespace sortie::audio
