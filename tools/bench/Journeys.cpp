// The benchmark of opening screens. Rather than a list that falls behind, it plays every journey, which between them
// reach every screen by taps, and times each tap that opens a screen, where the journey taps it.

#include "app/battle/Engine.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/ScreenRegistry.h"
#include "engine/core/Strings.h"
#include "engine/host/Host.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/render/Texture.h"
#include "tools/bench/Benchmarks.h"
#include "tools/bench/Playing.h"
#include "tools/drive/Command.h"
#include "tools/drive/Journey.h"
#include "tools/drive/PrivateSandbox.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace sortie::bench {
namespace {

using drive::Journey;

/// How often every journey is played. The first opening of each screen fills the caches and is not counted.
constexpr int plays = 3;

/// One time the player opened a screen.
struct Opening {
    std::string journey;
    Journey::Cause cause;
    /// From lifting the finger to handing over the first frame; of that, the drawing of the frame, and the sandbox's
    /// answers, which stand in for the servers and their distance.
    double milliseconds, drawing, answering;
    /// Its pictures had to be read from their files: the caches had let go of them, or never held them.
    bool cold;
};

std::filesystem::path testsFolder() {
    return (std::filesystem::path(Files::programFolder()) / SORTIE_TESTS_FROM_PROGRAM).lexically_normal();
}

/// All of them, or those named.
std::vector<std::filesystem::path> journeyFiles(const std::vector<std::string>& names) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(testsFolder() / "journeys"))
        if (entry.path().extension() == ".journey" &&
            (names.empty() || std::ranges::count(names, entry.path().stem().string())))
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

/// The newest popup, or else the top screen.
std::string topScreen() {
    const std::vector<std::string> popups = Dialogs::popupNames();
    return popups.empty() ? Dialogs::getCurDialogName() : popups.back();
}

/// The screens on the stage, with the pages that a hub shows in its tabs, and those on the stack.
std::set<std::string> screensIn(const Node& node, bool visibleOnly) {
    std::set<std::string> names;
    const std::function<void(const Node&)> collect = [&](const Node& here) {
        if (visibleOnly && !here.visible()) return;
        // The galleries of the widget tests build screens without names, which are none of the game's.
        if (dynamic_cast<const Screen*>(&here) && !here.name().empty()) names.insert(here.name());
        for (const Node* child : here.children()) collect(*child);
    };
    collect(node);
    return names;
}

/// What a reaction opened: a new top screen with the pages that it shows in its tabs (a shop's page in the shops), or
/// else the pages that came into view inside the top screen.
std::vector<std::string> opened(const std::set<std::string>& before) {
    const std::string top = topScreen();
    std::vector<std::string> screens;
    if (!top.empty() && !before.contains(top)) {
        screens.push_back(top);
        if (const Screen* shown = Dialogs::find(top))
            std::ranges::set_difference(screensIn(*shown, true), std::set{top}, std::back_inserter(screens));
        return screens;
    }
    std::ranges::set_difference(screensIn(stage().root(), true), before, std::back_inserter(screens));
    return screens;
}

/// The main city is on the stage or on the stack.
bool inGame() {
    return screensIn(stage().root(), false).contains("MainCity") ||
           std::ranges::count(Dialogs::stackedNames(), "MainCity");
}

/// What the journeys timed: each screen's openings, and the logins, from the last tap to the main city.
struct Timings {
    std::map<std::string, std::vector<Opening>> openings;
    std::vector<double> logins, loginAnswers;
};

/// Plays a journey against a fresh client, with the player's preferences and files of its own, and adds every screen
/// that a reaction opened to `timings`. False if the journey failed.
bool playTimed(const std::filesystem::path& file, Size screen, Timings& timings) {
    const std::filesystem::path userFolder = std::filesystem::path(Files::writableFolder()) / "journey";
    Files::init(userFolder);
    Files::addSearchPath(testsFolder() / "res/");
    Store::open();
    // The host remembers what the journey before asked of it, as an end to the game.
    host::reset();
    const std::string name = file.stem();
    bool played = false;
    {
        Journey journey(testsFolder() / "journeys", false);
        // A journey that resizes the screen itself leaves it at the size that it chose.
        stage().setVisibleSize(screen);
        journey.watchReactions([&](Journey::Cause cause, const std::function<void()>& reaction) {
            // As the player sees it before the tap.
            drawFrame();
            std::set<std::string> before = screensIn(stage().root(), false);
            const std::vector<std::string> stacked = Dialogs::stackedNames();
            before.insert(stacked.begin(), stacked.end());
            const std::size_t filesRead = Texture::filesRead();
            const bool wasInGame = inGame();
            const double answeredBefore = drive::privateSandbox().answeringMilliseconds;
            const Stopwatch watch;
            reaction();
            const double reacted = watch.milliseconds();
            const double answering = drive::privateSandbox().answeringMilliseconds - answeredBefore;
            // Entering the game builds the main city from the player's whole state, which the popups that greet the
            // player would be charged with.
            if (!wasInGame && inGame()) {
                timings.logins.push_back(reacted + drawFrame().submitted);
                timings.loginAnswers.push_back(answering);
                return;
            }
            std::vector<std::string> screens = opened(before);
            // Entering a battle is not opening a screen, nor is coming back to the main city.
            std::erase_if(screens, [](const std::string& screen) {
                return screen == "MainCity" || drive::JourneyScreens::all().contains(screen);
            });
            if (screens.empty() || Engine::getInstance()) return;
            const double drawing = drawFrame().submitted;
            const bool cold = Texture::filesRead() != filesRead;
            for (const std::string& screen : screens)
                timings.openings[screen].push_back({name, cause, reacted + drawing, drawing, answering, cold});
        });
        std::ifstream script(file);
        played = journey.play(script, file.string());
    }
    std::filesystem::remove_all(userFolder);
    return played;
}

/// "guild_hall, guild_science and 3 more"
std::string journeysOf(const std::vector<Opening>& openings) {
    constexpr std::size_t named = 2;
    std::vector<std::string> journeys;
    for (const Opening& opening : openings)
        if (!std::ranges::count(journeys, opening.journey)) journeys.push_back(opening.journey);
    std::string text = Strings::join(std::vector(journeys.begin(), journeys.begin() + std::min(named, journeys.size())),
                                     journeys.size() == 2 ? " and " : ", ");
    if (journeys.size() > named) text += fmt::format(" and {} more", journeys.size() - named);
    return text;
}

} // namespace

bool isJourney(const std::string& name) {
    return std::filesystem::is_regular_file(testsFolder() / "journeys" / (name + ".journey"));
}

bool measureOpenings(Results& results, Size screen, const std::vector<std::string>& journeys) {
    Timings timings;
    std::set<std::string> failed;
    for (int play = 0; play < plays; ++play)
        for (const std::filesystem::path& file : journeyFiles(journeys))
            if (!playTimed(file, screen, timings)) failed.insert(file.stem());
    const auto& openings = timings.openings;

    Results rows;
    std::vector<std::string> byName;
    for (const auto& [screen, all] : openings) {
        // Taps count where there are any: a screen opened by name is timed only if no journey reaches it by taps.
        const bool tapped =
            std::ranges::any_of(all, [](const Opening& opening) { return opening.cause == Journey::Cause::touch; });
        std::vector<Opening> counted;
        std::ranges::copy_if(all, std::back_inserter(counted),
                             [&](const Opening& opening) { return !tapped || opening.cause == Journey::Cause::touch; });
        // The first filled the caches.
        counted.erase(counted.begin());
        if (counted.empty()) continue;
        if (!tapped) byName.push_back(screen);
        // The target holds with warm caches; the openings that read pictures are counted apart.
        std::vector<Opening> cold;
        std::ranges::copy_if(counted, std::back_inserter(cold), &Opening::cold);
        const bool allCold = cold.size() == counted.size();
        if (!allCold) std::erase_if(counted, &Opening::cold);
        const auto median = [](const std::vector<Opening>& some, double Opening::*time) {
            std::vector<double> times;
            std::ranges::transform(some, std::back_inserter(times), time);
            return percentile(times, 0.5);
        };
        const std::string coldly = allCold        ? ", every one reading pictures"
                                   : cold.empty() ? ""
                                                  : fmt::format("; {} more that read pictures, median {:.1f} ms",
                                                                cold.size(), median(cold, &Opening::milliseconds));
        rows.push_back({fmt::format("`{}`{}: {} openings in {} (first frame {:.1f} ms, sandbox {:.1f} ms{})", screen,
                                    tapped ? "" : " by name", counted.size(), journeysOf(counted),
                                    median(counted, &Opening::drawing), median(counted, &Opening::answering), coldly),
                        median(counted, &Opening::milliseconds), frameInterval});
    }
    std::ranges::stable_sort(rows, std::ranges::greater{}, &Result::measured);

    std::vector<std::string> unseen = ScreenRegistry::names();
    std::erase_if(unseen, [&](const std::string& screen) {
        return openings.contains(screen) || drive::JourneyScreens::all().contains(screen);
    });
    if (!timings.logins.empty())
        fmt::print("Entering the game, from the last tap of the login to the main city's first frame: median {:.1f} ms "
                   "(sandbox {:.1f} ms), slowest {:.1f} ms, of {} logins\n",
                   percentile(timings.logins, 0.5), percentile(timings.loginAnswers, 0.5),
                   percentile(timings.logins, 1), timings.logins.size());
    if (!byName.empty()) fmt::print("Opened by no tap, only by name: {}\n", Strings::join(byName, " "));
    if (!unseen.empty()) fmt::print("Opened by no journey: {}\n", Strings::join(unseen, " "));
    if (!failed.empty())
        fmt::print("Failed here, so timed only until they failed: {}\n",
                   Strings::join(std::vector(failed.begin(), failed.end()), " "));

    if (!rows.empty())
        results.push_back({fmt::format("opening any of {} screens, median, the slowest: {}", rows.size(),
                                       rows.front().what.substr(0, rows.front().what.find(':'))),
                           rows.front().measured, frameInterval});
    for (Result& row : rows) {
        row.detail = true;
        results.push_back(std::move(row));
    }
    return failed.empty();
}

} // namespace sortie::bench
