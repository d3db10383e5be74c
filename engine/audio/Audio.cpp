#include "engine/audio/Audio.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

namespace sortie::audio {
namespace {

constexpr int sampleRate = 44100, bufferSamples = 1024, channelCount = 24;
constexpr int musicFadeMilliseconds = 300;

/// The open audio device, the sounds loaded so far and which effect plays on which channel.
struct Mixer {
    bool open = false;
    std::map<std::string, Mix_Chunk*> chunks;
    std::array<EffectId, channelCount> effectOnChannel{};
    EffectId lastId = 0;
    Mix_Music* music = nullptr;
    std::string musicPath, effectPath;
};

Mixer mixer;

std::optional<std::string> locate(std::string_view path) {
    auto file = Files::find(path);
    if (!file) diagnostic("Sound {} is missing", path);
    return file;
}

Mix_Chunk* loadChunk(std::string_view path) {
    const auto file = locate(path);
    if (!file || !mixer.open) return nullptr;
    const auto [entry, isNew] = mixer.chunks.try_emplace(*file, nullptr);
    if (isNew && !(entry->second = Mix_LoadWAV(file->c_str()))) diagnostic("Sound {} is broken", path);
    return entry->second;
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
    stopMusic();
    stopAllEffects();
    for (const auto& [file, chunk] : mixer.chunks) Mix_FreeChunk(chunk);
    if (mixer.open) Mix_CloseAudio();
    mixer = {};
}

void preloadEffect(std::string_view path) {
    loadChunk(path);
}

EffectId playEffect(std::string_view path, bool loop) {
    mixer.effectPath = path;
    const EffectId id = ++mixer.lastId;
    if (Mix_Chunk* chunk = loadChunk(path)) {
        const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel >= 0) mixer.effectOnChannel[channel] = id;
    }
    return id;
}

void stopEffect(EffectId id) {
    for (int channel = 0; mixer.open && channel < channelCount; ++channel)
        if (mixer.effectOnChannel[channel] == id) Mix_HaltChannel(channel);
}

void stopAllEffects() {
    if (mixer.open) Mix_HaltChannel(-1);
}

void playMusic(std::string_view path, bool loop) {
    std::string wanted(path); // `path` may be a view of `currentMusic()`, which the next line clears.
    stopMusic();
    const auto file = locate(wanted);
    if (!file) return;
    mixer.musicPath = std::move(wanted);
    if (!mixer.open) return;
    // Opened as a stream, so that the content decides the format and not the file's name.
    mixer.music = Mix_LoadMUS_RW(SDL_RWFromFile(file->c_str(), "rb"), SDL_TRUE);
    if (!mixer.music) return diagnostic("Sound {} is broken", mixer.musicPath);
    Mix_FadeInMusic(mixer.music, loop ? -1 : 1, musicFadeMilliseconds);
}

void stopMusic() {
    if (mixer.music) Mix_FreeMusic(mixer.music);
    mixer.music = nullptr;
    mixer.musicPath.clear();
}

const std::string& currentMusic() {
    if (mixer.music && !Mix_PlayingMusic()) stopMusic();
    return mixer.musicPath;
}

const std::string& lastEffect() {
    return mixer.effectPath;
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
