#pragma once

#include <string>
#include <vector>

namespace sortie::art {

constexpr int sampleRate = 32000;

using Samples = std::vector<float>;

/// One note or noise.
struct Note {
    float pitch = 440; ///< In hertz; for noises, where their filter stands.
    float endPitch = 440;
    float seconds = 1;
    float attack = 0.004f;
    float hold = 0;    ///< The share of the note that stays at full strength before it dies away.
    float flutter = 0; ///< Beats a second in the loudness, as of a rotor.
    unsigned seed = 0;
};

/// Plays the note on "sine", "triangle", "square", "saw", "bell", "pluck", "brass", "pad", "hiss", "rumble", "crackle"
/// or "voice".
Samples play(const std::string& instrument, const Note& note);

/// The echo of a hall, as long as the input. Halls of different `variant` sound alike but not the same, as two ears do.
Samples reverberation(const Samples& dry, int variant);

} // namespace sortie::art
