#include "app/lib/Music.h"

#include "app/data/MusicData.h"
#include "app/sdk/StateRegistry.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"

namespace sortie::Music {
namespace {

audio::EffectId lastEffect = 0;
const StateEntry entry{"Music", lastEffect, StateScope::run};

bool isOn(std::string_view switchKey) {
    return Store::getText(switchKey) == "1";
}

} // namespace

void playEffect(std::string_view key, bool loop) {
    if (key.empty()) return;
    const std::string file = MusicData::effect(key);
    if (file.empty()) return diagnostic("no sound effect is named {}", key);
    if (isOn(effectSwitch))
        lastEffect = audio::playEffect(file, loop);
    else
        audio::stopAllEffects();
}

int getEffectID() {
    return lastEffect;
}

void stopEffect(int id) {
    audio::stopEffect(id);
}

audio::PlayState getMusicState(int id) {
    return audio::state(id);
}

std::optional<int> getAudioID() {
    return std::nullopt;
}

std::vector<int> getEffectTbl() {
    return {};
}

void playMusic(std::string_view key) {
    if (key.empty()) return;
    const std::string file = MusicData::music(key);
    if (file.empty()) return diagnostic("no music is named {}", key);
    if (isOn(musicSwitch))
        audio::playMusic(file);
    else
        stopMusic();
}

void stopMusic() {
    audio::stopMusic();
}

} // namespace sortie::Music
