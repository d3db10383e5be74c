/*
 * Turns a sound name into a file through MusicData, checks the player's switch in the store, and
 * then either starts the sound or silences its kind. Each effect that starts also updates the last
 * id, a running count and a short list of names, which the query functions read back.
 */
#include "app/lib/Music.h"

#include "app/data/MusicData.h"
#include "app/sdk/StateRegistry.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"

#include <algorithm>
#include <deque>

namespace sortie::Music {
namespace {

audio::EffectId lastEffect = 0;
const StateEntry entry{"Music", lastEffect, StateScope::run};

/// The names of the effects started last, as many as a tap or a reply may start together.
constexpr std::size_t namesKept = 16;
std::size_t started = 0;
std::deque<std::string> latestNames;

bool isOn(std::string_view switchKey) {
    return Store::getText(switchKey) == "1";
}

} // namespace

void playEffect(std::string_view key, bool loop) {
    if (key.empty()) return;
    const std::string file = MusicData::effect(key);
    // An unknown name returns before the switch is read, so it stops nothing that still plays.
    if (file.empty()) return diagnostic("no sound effect is named {}", key);
    if (isOn(effectSwitch)) {
        lastEffect = audio::playEffect(file, loop);
        // This count keeps growing, while the list below forgets its oldest name once it holds
        // more than 16.
        ++started;
        latestNames.emplace_back(key);
        if (latestNames.size() > namesKept) latestNames.pop_front();
    } else
        audio::stopAllEffects();
}

int getEffectID() {
    return lastEffect;
}

std::size_t effectsStarted() {
    return started;
}

std::vector<std::string> latestEffects(std::size_t count) {
    // Limits the request to what is kept, or the range would begin before the list does: asking
    // for 5 with 3 names kept returns 3.
    const std::size_t kept = std::min(count, latestNames.size());
    return {latestNames.end() - static_cast<std::ptrdiff_t>(kept), latestNames.end()};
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
    // The switch is read on each call, so a change made in the store takes effect here at the next
    // request.
    if (isOn(musicSwitch))
        audio::playMusic(file);
    else
        stopMusic();
}

void stopMusic() {
    audio::stopMusic();
}

} // namespace sortie::Music
