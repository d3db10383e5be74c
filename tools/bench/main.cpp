#include "engine/host/Surface.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/render/OffscreenTarget.h"
#include "tools/bench/Benchmarks.h"
#include "tools/drive/Command.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <functional>
#include <optional>
#include <sstream>
#include <unistd.h>

namespace {

using namespace sortie;
using namespace sortie::bench;

constexpr int measured = 0, failed = 1, misused = 2;
/// The heights that the layouts hold, as the window allows them.
constexpr float leastHeight = 1000, mostHeight = 1700;
constexpr std::string_view heightOption = "--height";

/// In the order in which they run. Memory comes first, so that its first figure is what a player's session holds.
const std::vector<std::pair<std::string, void (*)(drive::Journey&, Results&)>> groups{
    {"memory", measureMemory}, {"frames", measureFrames}, {"rules", measureRules}};
/// The last group, which plays the journeys, each against a client of its own.
constexpr std::string_view openings = "openings";

bool isGroup(const std::string& name) {
    return name == openings || std::ranges::any_of(groups, [&](const auto& group) { return group.first == name; });
}

/// The words after `openings` that are not groups name the journeys to play, so that a few rows can be measured again.
std::vector<std::string> chosenJourneys(const std::vector<std::string>& chosen) {
    const auto from = std::ranges::find(chosen, openings);
    if (from == chosen.end()) return {};
    std::vector<std::string> journeys;
    std::copy_if(std::next(from), chosen.end(), std::back_inserter(journeys), std::not_fn(isGroup));
    return journeys;
}

/// Takes `--height HEIGHT` out of the words. Absent when the height is missing or outside what the layouts hold.
std::optional<Size> chosenScreen(std::vector<std::string>& words) {
    const auto option = std::ranges::find(words, heightOption);
    if (option == words.end()) return designSize;
    if (std::next(option) == words.end()) return std::nullopt;
    const std::string height = *std::next(option);
    words.erase(option, std::next(option, 2));
    float value = 0;
    const auto [end, error] = std::from_chars(height.data(), height.data() + height.size(), value);
    if (error != std::errc() || end != height.data() + height.size() || value < leastHeight || value > mostHeight)
        return std::nullopt;
    return Size{designSize.width, value};
}

/// The benchmarks run as the one line of a journey, so that they have its sandbox, its finger and its failure report.
bool measure(const std::vector<std::string>& chosen, Size screenSize, Results& results) {
    // Loading the program is all computation, so its processor time stands for its duration.
    const double loading = 1000.0 * std::clock() / CLOCKS_PER_SEC;
    const Stopwatch running;
    surface::ensureContext();
    const OffscreenTarget screen(static_cast<int>(screenSize.width), static_cast<int>(screenSize.height));
    const drive::Command command{"measure", "", "", [&](drive::Journey& journey, const drive::Words&) {
                                     // As the window does before the game starts.
                                     stage().setVisibleSize(screenSize);
                                     measureStart(journey, loading + running.milliseconds(), results);
                                     // A Monday noon, when every timed mode is open.
                                     journey.run("time 2026-03-02T12:00:00");
                                     journey.run("login 900");
                                     for (const auto& [name, group] : groups)
                                         if (std::ranges::count(chosen, name)) group(journey, results);
                                 }};
    std::istringstream script("measure");
    const bool played = drive::Journey({}, false).play(script, "benchmarks");
    return std::ranges::count(chosen, openings) ? measureOpenings(results, screenSize, chosenJourneys(chosen)) && played
                                                : played;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> chosen(argv + 1, argv + argc);
    const std::optional<Size> screenSize = chosenScreen(chosen);
    if (chosen.empty()) {
        std::ranges::transform(groups, std::back_inserter(chosen), [](const auto& group) { return group.first; });
        chosen.emplace_back(openings);
    }
    const std::vector<std::string> journeys = chosenJourneys(chosen);
    const bool known = std::ranges::all_of(
        chosen, [&](const std::string& word) { return isGroup(word) || std::ranges::count(journeys, word); });
    if (!screenSize || !known || !std::ranges::all_of(journeys, isJourney)) {
        fmt::print("usage: sortie-bench [--height HEIGHT] [memory] [frames] [rules] [openings [JOURNEY...]]\n"
                   "Measures the start and those groups, or all of them, and prints a table. The openings are those\n"
                   "of every journey, or of the journeys named (as tests/journeys/NAME.journey). The screen is 750\n"
                   "units wide and 1334 high, or HEIGHT high (1000 to 1700).\n");
        return chosen[0] == "--help" ? measured : misused;
    }

    const auto userFolder = std::filesystem::temp_directory_path() / fmt::format("sortie-bench-{}", getpid());
    Files::init(userFolder);
    Store::open();
    Results results;
    bool complete = false;
    try {
        complete = measure(chosen, *screenSize, results);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    std::filesystem::remove_all(userFolder);
    fmt::print("Drawn at {:g} x {:g}\n", screenSize->width, screenSize->height);
    printTable(results);
    return complete ? measured : failed;
}
