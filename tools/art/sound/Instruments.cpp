/*
 * Synthesises single notes sample by sample, and adds the echo of a hall to a finished mix. For
 * each sample, play() puts time, loudness, noise and pitch into one Moment, and the chosen
 * instrument turns them into a wave. The Moment's cycles and filters carry over from one sample to
 * the next, so samples must be made in order, and each note starts with a fresh Moment.
 * reverberation() is separate and works on whole buffers.
 */
#include "tools/art/sound/Instruments.h"

#include "tools/art/core/Recipe.h"
#include "tools/art/image/Noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sortie::art {
namespace {

constexpr float turn = 2 * std::numbers::pi_v<float>;

/// A two-pole filter that stays stable while its frequency moves.
struct Filter {
    float low = 0;
    float band = 0;

    Filter& feed(float input, float hertz, float resonance) {
        // The cap at 0.45 of the sample rate, 14400 Hz, keeps the tangent finite: it would run off
        // to infinity at one half.
        const float slope = std::tan(turn / 2 * std::min(hertz / sampleRate, 0.45f));
        band = (_bandState + slope * (input - _lowState)) / (1 + slope * (slope + 1 / resonance));
        low = _lowState + slope * band;
        _bandState = 2 * band - _bandState;
        _lowState = 2 * low - _lowState;
        return *this;
    }

private:
    float _bandState = 0;
    float _lowState = 0;
};

/// Where a note has got to, and what its instrument remembers.
struct Moment {
    double cycles = 0;
    float pitch = 0;
    float seconds = 0;
    float loudness = 0;
    float white = 0;
    unsigned seed = 0;
    std::array<Filter, 2> filters;

    // The cycles are kept whole and cut to their fraction only after the ratio is applied, so that
    // ratios such as 1.004 do not jump at each turn. 2.25 cycles at ratio 3 give 6.75, hence phase
    // 0.75.
    float phase(double ratio) const { return static_cast<float>(cycles * ratio - std::floor(cycles * ratio)); }
    float sine(double ratio = 1) const { return std::sin(turn * phase(ratio)); }
    /// With its step rounded off, which would otherwise whistle.
    float saw(double ratio = 1) const {
        const float at = phase(ratio);
        const float step = pitch / sampleRate;
        // Bends the one sample on either side of the jump towards 0. At 320 Hz a step is 0.01, so
        // phase 0.005 gives -0.99 + 0.25 = -0.74.
        const float rounding = at < step       ? std::pow(1 - at / step, 2.0f)
                               : at > 1 - step ? -std::pow(1 - (1 - at) / step, 2.0f)
                                               : 0;
        return 2 * at - 1 + rounding;
    }
    float chorus() const { return (saw() + saw(1.004) + saw(0.9965)) / 2; }
};

/// Wordless speech over a radio: a buzz through two wandering resonances.
float voice(Moment& at) {
    const float buzz = at.saw() + at.white * 0.1f;
    const float first = at.filters[0].feed(buzz, 320 + 560 * noise({at.seconds * 9, 0}, at.seed), 6).band;
    const float second = at.filters[1].feed(buzz, 950 + 1500 * noise({at.seconds * 8, 5}, at.seed), 8).band;
    return std::tanh(first * 0.7f + second);
}

using Instrument = float (*)(Moment&);

// Plain function pointers, so whatever an instrument must remember between samples has to live in
// the Moment. The square roots in hiss and rumble make up for the smaller share of the noise that
// a low filter lets through.
const std::map<std::string, Instrument> instruments{
    {"sine", [](Moment& at) { return at.sine(); }},
    {"triangle", [](Moment& at) { return at.sine() - at.sine(3) / 9 + at.sine(5) / 25; }},
    {"square", [](Moment& at) { return (at.sine() + at.sine(3) / 3 + at.sine(5) / 5) * 0.8f; }},
    {"saw", [](Moment& at) { return at.filters[0].feed(at.saw(), at.pitch * 9, 0.8f).low; }},
    {"bell",
     [](Moment& at) { return at.sine() + (at.sine(2) * 0.35f + at.sine(4.2) * 0.25f * at.loudness) * at.loudness; }},
    {"pluck", [](Moment& at) { return at.filters[0].feed(at.saw(), at.pitch * (1.2f + 6 * at.loudness), 1.2f).low; }},
    {"brass",
     [](Moment& at) { return at.filters[0].feed(at.chorus(), at.pitch * (1.3f + 3.5f * at.loudness), 0.9f).low; }},
    {"pad", [](Moment& at) { return at.filters[0].feed(at.chorus(), 500 + 600 * at.loudness, 0.6f).low; }},
    {"hiss", [](Moment& at) { return at.filters[0].feed(at.white, at.pitch, 1.3f).band * std::sqrt(6000 / at.pitch); }},
    {"rumble",
     [](Moment& at) { return at.filters[0].feed(at.white, at.pitch, 0.8f).low * std::sqrt(12000 / at.pitch); }},
    {"crackle", [](Moment& at) { return at.filters[0].feed(at.white > 0.994f ? 9 : 0, at.pitch, 2).band; }},
    {"voice", voice},
};

float loudnessAt(const Note& note, float seconds) {
    // With an attack of 0 the first sample divides 0 by 0. std::min returns its first argument
    // when the second is not a number, so the 1 must stay first.
    const float rise = std::min(1.0f, seconds / note.attack);
    // The cap at 0.99 keeps the divisor below from reaching zero. A note of 1 second with hold 0.5
    // fades from 0.5, so at 0.75 `left` is 0.5 and the loudness 0.25; without hold the fall is
    // cubic.
    const float fadeStart = std::min(std::max(note.attack, note.hold * note.seconds), note.seconds * 0.99f);
    const float left = std::min(1.0f, (note.seconds - seconds) / (note.seconds - fadeStart));
    return rise * left * left * (note.hold > 0 ? 1 : left);
}

} // namespace

Samples play(const std::string& instrument, const Note& note) {
    const auto found = instruments.find(instrument);
    if (found == instruments.end()) {
        throw SourceError("there is no instrument '" + instrument + "'");
    }
    Samples samples(static_cast<size_t>(note.seconds * sampleRate));
    // The same factor for each sample makes the glide even to the ear: from 440 to 880 Hz, it
    // stands near 622 halfway.
    const double glide = std::pow(double{note.endPitch / note.pitch}, 1.0 / static_cast<double>(samples.size()));
    double pitch = note.pitch;
    Moment at;
    at.seed = note.seed;
    for (size_t index = 0; index < samples.size(); ++index) {
        at.seconds = static_cast<float>(index) / sampleRate;
        at.loudness = loudnessAt(note, at.seconds);
        at.white = hashUnit(static_cast<int>(index), 1, note.seed) * 2 - 1;
        at.pitch = static_cast<float>(pitch);
        const float beat = note.flutter > 0 ? 0.58f + 0.42f * std::cos(turn * note.flutter * at.seconds) : 1;
        samples[index] = found->second(at) * at.loudness * beat;
        // Adding up the cycles, rather than multiplying pitch by time, keeps the wave unbroken
        // while the pitch glides.
        at.cycles += pitch / sampleRate;
        pitch *= glide;
    }
    return samples;
}

Samples reverberation(const Samples& dry, int variant) {
    constexpr float persistence = 0.78f;
    constexpr float dullness = 0.4f;
    Samples wet(dry.size());
    for (const int length : {1117, 1277, 1423, 1559, 1699}) {
        Samples echo(static_cast<size_t>(length + variant * 37));
        float smoothed = 0;
        for (size_t index = 0; index < dry.size(); ++index) {
            // The slot still holds what was written one buffer length ago, so it must be read
            // before it is overwritten. Only delayed sound enters `wet`, never the dry input
            // itself.
            float& slot = echo[index % echo.size()];
            wet[index] += slot / 4;
            smoothed = std::lerp(slot, smoothed, dullness);
            slot = dry[index] + smoothed * persistence;
        }
    }
    // Scatters the separate echoes into a wash.
    for (const int length : {401, 163}) {
        Samples echo(static_cast<size_t>(length + variant * 11));
        for (size_t index = 0; index < wet.size(); ++index) {
            float& slot = echo[index % echo.size()];
            // An all-pass stage: it smears the echoes in time but leaves the strength of each
            // frequency as it was.
            const float fed = wet[index] + slot / 2;
            wet[index] = slot - fed / 2;
            slot = fed;
        }
    }
    return wet;
}

} // namespace sortie::art
