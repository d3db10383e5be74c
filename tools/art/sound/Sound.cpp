// The kind `sound`: layers of notes and noises, mixed into a WAV file. docs/art.md describes a layer.

#include "tools/art/core/Job.h"
#include "tools/art/core/Strings.h"
#include "tools/art/sound/Instruments.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace sortie::art {
namespace {

constexpr float longestSeconds = 180;
// Silence added for the echo to die away in. It is 38400 samples, about 22 rounds of the longest
// echo loop, which fades to roughly 0.005 by then.
constexpr float echoSeconds = 1.2f;

// Every parameter not named here is read as a layer, so a new setting must be added to this list.
const std::set<std::string> settings{"volume", "room", "tempo", "loop"};

/// Reads hertz ("440") or a note ("A4", "F#3", "Bb2").
float toHertz(const std::string& pitch) {
    // An empty optional compares as less than 0, so text that is no number goes on to the note
    // names, as do zero and negative numbers.
    if (const auto hertz = toNumber(pitch); hertz > 0) {
        return *hertz;
    }
    // The position of the letter is its count of semitones above C: D is 2, F is 5, A is 9.
    const size_t step = pitch.size() < 2 ? std::string::npos : std::string_view("C D EF G A B").find(pitch[0]);
    if (step == std::string::npos) {
        throw SourceError(fmt::format("'{}' is not a pitch", pitch));
    }
    const float accidental = pitch[1] == '#' ? 1 : pitch[1] == 'b' ? -1 : 0;
    const float octave = requireNumber(pitch.substr(accidental == 0 ? 1 : 2));
    // A4 gives an exponent of 0 and so 440 Hz; F#3 gives (5 + 1 - 9) / 12 - 1 = -1.25, about 185
    // Hz.
    return 440 * std::exp2((static_cast<float>(step) + accidental - 9) / 12 + octave - 4);
}

void mixInto(Samples& mix, const Samples& part, size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t index = 0; index < part.size(); ++index) {
        mix[start + index] += part[index] * gain;
    }
}

/// Adds "INSTRUMENT STEPS LENGTH name=value ...", whose times are counted in beats of this many seconds.
void addLayer(Samples& mix, const std::string& layer, float beat, unsigned seed) {
    const auto words = splitWords(layer);
    if (words.size() < 3) {
        throw SourceError("a layer reads: INSTRUMENT PITCHES LENGTH name=value ...");
    }
    Recipe options;
    options.kind = words[0];
    for (size_t index = 3; index < words.size(); ++index) {
        const size_t equals = words[index].find('=');
        options.parameters[words[index].substr(0, equals)] = words[index].substr(equals + 1);
    }
    Note note{.seconds = requireNumber(words[2]) * beat,
              .attack = options.number("attack", 0.004f) * beat,
              .hold = options.number("hold", 0),
              .flutter = options.number("flutter", 0),
              .seed = seed};
    const auto steps = splitAt(words[1], ',');
    // A negative repeat is raised to 0 before the cast, which would otherwise wrap it to a huge
    // count.
    const size_t count = steps.size() * static_cast<size_t>(std::max(0, options.integer("repeat", 1)));
    // By default each step starts as the one before it ends.
    const float interval = options.number("every", note.seconds / beat) * beat;
    const float first = options.number("at", 0) * beat;
    const float gain = options.number("gain", 1);
    // Has to follow the last read of an option, or that option would count as unread.
    options.rejectUnreadParameters();
    // Checked before any samples are made, since the times below become unsigned positions and
    // buffer sizes.
    if (std::min({first, interval, note.seconds}) < 0 ||
        first + interval * static_cast<float>(count) + note.seconds > longestSeconds) {
        throw SourceError(fmt::format("a layer must lie between 0 and {} seconds", longestSeconds));
    }
    for (size_t index = 0; index < count; ++index) {
        const std::string& step = steps[index % steps.size()];
        // A rest never reaches toHertz, but still takes up its time, because the start is worked
        // out from the index.
        for (const std::string& tone : splitAt(step == "-" ? "" : step, '+')) {
            // Without an arrow both halves are the whole tone, as npos + 1 wraps to 0, and the
            // pitch stays level. "A3>A4" glides from 220 to 440 Hz.
            const size_t arrow = tone.find('>');
            note.pitch = toHertz(tone.substr(0, arrow));
            note.endPitch = toHertz(tone.substr(arrow + 1));
            ++note.seed;
            const float start = first + interval * static_cast<float>(index);
            mixInto(mix, play(words[0], note), static_cast<size_t>(start * sampleRate), gain);
        }
    }
}

/// What sounds past the end of a loop is heard over its beginning, so that it joins without a seam.
Samples wrapped(const Samples& samples, size_t length) {
    Samples loop(length);
    for (size_t index = 0; index < samples.size(); ++index) {
        loop[index % length] += samples[index];
    }
    return loop;
}

std::string toWav(const std::vector<Samples>& channels, float volume) {
    // Not zero, so that a silent sound can be divided by its peak. One peak serves all channels,
    // which keeps their balance.
    float peak = 1e-6f;
    for (const Samples& channel : channels) {
        for (const float sample : channel) {
            peak = std::max(peak, std::abs(sample));
        }
    }
    std::string file;
    // Writes the lowest byte first, as WAV requires: 32000 in four bytes is 00 7D 00 00.
    const auto put = [&file](size_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) {
            file += static_cast<char>(value >> 8 * byte);
        }
    };
    const size_t frameBytes = 2 * channels.size();
    const size_t dataBytes = frameBytes * channels.front().size();
    file += "RIFF";
    // The size leaves out the first 8 bytes of the 44-byte header.
    put(36 + dataBytes, 4);
    file += "WAVEfmt ";
    put(16, 4); // Bytes of format that follow.
    put(1, 2);  // Uncompressed.
    put(channels.size(), 2);
    put(sampleRate, 4);
    put(sampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(16, 2); // Bits to a sample.
    file += "data";
    put(dataBytes, 4);
    for (size_t index = 0; index < channels.front().size(); ++index) {
        for (const Samples& channel : channels) {
            // The loudest sample lands on volume times 32767, and the cap at 1 keeps it within 16
            // bits. Negative values wrap in the cast, and their low two bytes are the two's
            // complement that the format wants.
            put(static_cast<size_t>(std::lround(channel[index] / peak * std::min(volume, 1.0f) * 32767)), 2);
        }
    }
    return file;
}

void writeSound(const Recipe& recipe, Job& job) {
    const float beat = 60 / recipe.number("tempo", 60);
    Samples dry;
    for (const auto& [name, layer] : recipe.parameters) {
        if (!settings.contains(name)) {
            // The seed moves with the length of the mix so far, so a longer layer can change the
            // noises of those mixed after it.
            addLayer(dry, layer, beat, recipe.seed() + static_cast<unsigned>(dry.size()));
        }
    }
    const float room = recipe.number("room", 0);
    dry.resize(dry.size() + static_cast<size_t>(room > 0 ? echoSeconds * sampleRate : 0));
    const auto loopLength = static_cast<size_t>(recipe.number("loop", 0) * beat * sampleRate);
    // A loop gets two channels, anything else one. The two differ only in their echo, so without
    // `room` they are the same.
    std::vector<Samples> channels(loopLength > 0 ? 2 : 1, dry);
    for (size_t side = 0; side < channels.size(); ++side) {
        // The echo goes in before the wrapping, so that its tail too is carried round to the start
        // of the loop.
        mixInto(channels[side], reverberation(dry, static_cast<int>(side)), 0, room);
        if (loopLength > 0) {
            channels[side] = wrapped(channels[side], loopLength);
        }
    }
    job.write(recipe.output, toWav(channels, recipe.number("volume", 0.5f)));
}

const Kind soundKind{"sound", writeSound};

} // namespace
} // namespace sortie::art
