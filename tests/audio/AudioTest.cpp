#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "tests/support/CapturedLog.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <thread>

namespace sortie {
namespace {

constexpr int outputRate = 44100;

/// A mono WAV file of a steady tone, at the mixer's own rate so that nothing is resampled.
void writeTone(const std::string& path, double hertz, double seconds) {
    const auto samples = static_cast<std::uint32_t>(seconds * outputRate);
    std::ofstream file(path, std::ios::binary);
    const auto put = [&file](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) file.put(static_cast<char>(value >> 8 * byte));
    };
    file << "RIFF";
    put(36 + 2 * samples, 4);
    file << "WAVEfmt ";
    for (const auto& [value, bytes] :
         {std::pair{16, 4}, {1, 2}, {1, 2}, {outputRate, 4}, {2 * outputRate, 4}, {2, 2}, {16, 2}})
        put(static_cast<std::uint32_t>(value), bytes);
    file << "data";
    put(2 * samples, 4);
    for (std::uint32_t index = 0; index < samples; ++index)
        put(static_cast<std::uint16_t>(
                std::lround(16000 * std::sin(2 * std::numbers::pi * hertz * index / outputRate))),
            2);
}

/// Plays through SDL's disk driver, which writes what it mixes to a file, as fast as a sound card would take it.
class AudioOutput : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _output.c_str(), 1);
        Files::addSearchPath(Files::writableFolder());
        writeTone(Files::writableFolder() + "low.wav", 100, 10);
        writeTone(Files::writableFolder() + "high.wav", 150, 10);
        audio::open();
    }
    void TearDown() override {
        audio::close();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }

    /// Runs frames as the window does.
    static void play(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            audio::update();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    /// The level of each 10 ms of the left channel, as a share of full scale.
    std::vector<double> levels() const {
        audio::close();
        std::ifstream file(_output, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
        std::vector<double> result;
        constexpr std::size_t frameBytes = 4, window = outputRate / 100;
        for (std::size_t start = 0; start + window * frameBytes <= bytes.size(); start += window * frameBytes) {
            double sum = 0;
            for (std::size_t frame = 0; frame < window; ++frame) {
                std::int16_t left = 0;
                std::memcpy(&left, &bytes[start + frame * frameBytes], sizeof left);
                sum += left / 32768.0 * (left / 32768.0);
            }
            result.push_back(std::sqrt(sum / window));
        }
        return result;
    }

private:
    const std::string _output = Files::writableFolder() + "output.raw";
};

TEST_F(AudioOutput, FadesInsteadOfCuttingOff) {
    audio::playMusic("low.wav");
    play(0.3);
    audio::playMusic("high.wav");
    EXPECT_EQ(audio::currentMusic(), "high.wav");
    play(0.7);
    audio::playMusic("high.wav");
    play(0.2);
    audio::stopMusic();
    play(0.3);
    const audio::EffectId effect = audio::playEffect("low.wav");
    play(0.4);
    audio::stopEffect(effect);
    play(0.4);

    // A tone at full strength is at 0.35. The mixer steps the volume once a buffer, so a fade drops by a share of it
    // from one window to the next, and a cut to nothing at once.
    constexpr double loud = 0.2, quiet = 0.01, biggestDrop = 0.12;
    const std::vector<double> output = levels();
    std::string shape;
    for (std::size_t index = 0; index < output.size(); ++index) {
        if (index > 0) {
            EXPECT_LT(output[index - 1] - output[index], biggestDrop) << "at " << index * 10 << " ms";
        }
        const char kind = output[index] > loud ? 'L' : output[index] < quiet ? 'Q' : 0;
        if (kind && (shape.empty() ? kind == 'L' : shape.back() != kind)) shape += kind;
    }
    // The second piece waits for the first one to fade out and plays on when asked for again; each stop leaves
    // silence.
    EXPECT_EQ(shape, "LQLQLQ");
}

TEST_F(AudioOutput, ABrokenSoundOfAnUpdateGivesWayToTheShippedOne) {
    const std::string update = Files::writableFolder() + "update/";
    Files::writeAtomically(update + "low.wav", "<html><body>Bad gateway");
    Files::writeAtomically(update + "high.wav", "<html><body>Bad gateway");
    Files::addSearchPath(update, true);
    std::vector<std::string> dropped;
    Files::onUnreadable([&](const std::string& path) { dropped.push_back(path); });
    const CapturedLog log;
    const audio::EffectId effect = audio::playEffect("low.wav");
    audio::playMusic("high.wav");
    play(0.1);
    EXPECT_EQ(audio::state(effect), audio::PlayState::playing);
    EXPECT_EQ(audio::currentMusic(), "high.wav");
    EXPECT_GT(levels().back(), 0.2) << "silent";
    EXPECT_EQ(dropped, (std::vector{update + "low.wav", update + "high.wav"}));
    EXPECT_EQ(log.diagnostics().size(), 2u);
    Files::onUnreadable({});
}

TEST_F(AudioOutput, AnEffectPlaysUntilItIsStoppedOrEnds) {
    EXPECT_EQ(audio::state(0), audio::PlayState::stopped);
    const audio::EffectId looped = audio::playEffect("low.wav", true), once = audio::playEffect("high.wav");
    play(0.1);
    EXPECT_EQ(audio::state(looped), audio::PlayState::playing);
    EXPECT_EQ(audio::state(once), audio::PlayState::playing);
    audio::stopEffect(looped);
    play(0.4);
    EXPECT_EQ(audio::state(looped), audio::PlayState::stopped);
    EXPECT_EQ(audio::state(once), audio::PlayState::playing);
    EXPECT_EQ(audio::state(once + 1), audio::PlayState::stopped);
}

TEST_F(AudioOutput, AVolleyOfOneSoundIsNoLouderThanOne) {
    for (int hit = 0; hit < 6; ++hit) audio::playEffect("low.wav");
    play(0.3);
    const std::vector<double> output = levels();
    ASSERT_FALSE(output.empty());
    EXPECT_NEAR(*std::ranges::max_element(output), 0.35, 0.03);
}

} // namespace
} // namespace sortie
