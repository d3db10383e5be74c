/*
 * Plays a script line by line against a stage whose clock is computed from the frames run so far,
 * so time passes only when a command asks for frames. Each line is split into words, matched to a
 * command and run; commands come back here to wait, to run other commands or to include scripts.
 * Log lines arrive through a sink, and a diagnostic among them fails the journey before the next
 * line unless that line accepts it. Failures travel as exceptions up to play, which reports them
 * with the chain of open scripts.
 */
#include "tools/drive/Journey.h"

#include "app/lib/Music.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/io/Net.h"
#include "tools/drive/Command.h"
#include "tools/drive/Tree.h"

#include <fstream>

namespace sortie::drive {

namespace {

constexpr std::string_view startTime = "2026-03-02T12:00";
// Counted in words: a command whose name had four would never be found by run.
constexpr std::size_t longestCommandName = 3, deepestInclude = 16;
/// Long enough for a reply to be routed and for what it sets off "on the next frame".
constexpr int quietFrames = 3;
constexpr double longestSettling = 1;

} // namespace

// The sink comes first, so that what the stage logs while it is built is recorded too. The stage
// must exist before setTime, which reads its elapsed time, and the fixed seed, zone and start time
// make runs repeatable.
Journey::Journey(std::filesystem::path scripts, bool verbose) : _scripts(std::move(scripts)), _verbose(verbose) {
    _previousSink = Log::setSink([this](Log::Level level, std::string_view line) { record(level, line); });
    _stage.emplace();
    Random::shared() = Random(1);
    Time::setZone("UTC0");
    setTime(Time::parseIso(startTime).value());
    runClock();
}

void Journey::runClock() {
    Time::setSource([this] { return _timeAtStart + std::llround(_stage->elapsed() * Time::msPerSecond); });
}

// The clock's source goes first because it reads the stage, and the kept objects are released
// while the stage still stands. The sink goes last, so that lines logged during the teardown still
// reach record.
Journey::~Journey() {
    Time::setSource({});
    StateRegistry::resetAll();
    _kept.clear();
    _stage.reset();
    Net::setBackend(nullptr);
    Log::setSink(_previousSink);
}

void Journey::record(Log::Level level, std::string_view line) {
    if (level == Log::Level::diagnostic) _diagnostics.emplace_back(line);
    if (_verbose || level == Log::Level::warning) fmt::print(stderr, "    {}\n", line);
}

// ---- Scripts

bool Journey::play(std::istream& script, const std::string& name) {
    try {
        // What a set-up returns is held until the journey is destroyed.
        for (const SetUp::Run& step : SetUp::all()) _kept.push_back(step(*this));
        runScript(script, name, Words(""));
        // One more frame brings out diagnostics that the last line sets off.
        tick();
        failOnDiagnostics();
    } catch (const std::exception& failure) {
        if (_expectedFailure && Strings::contains(failure.what(), *_expectedFailure)) return true;
        report(failure.what());
        return false;
    }
    if (_expectedFailure) report(fmt::format("{} should have failed with \"{}\"", name, *_expectedFailure));
    return !_expectedFailure;
}

void Journey::runScript(std::istream& script, const std::string& name, const Words& arguments) {
    _places.push_back({name});
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        // Counts down so that $1 does not eat the start of $12, which would become the first
        // argument followed by a 2.
        for (std::size_t index = arguments.size(); index > 0; --index)
            line = Strings::replaceAll(line, fmt::format("${}", index), arguments[index - 1]);
        const Words words(line);
        if (words.empty()) continue;
        // Checked only now, so that the line after the cause can own up to a diagnostic.
        if (words.size() < 2 || words[0] != "expect" || words[1] != "diagnostic") failOnDiagnostics();
        _places.back() = {name, number, std::string(Strings::trim(line))};
        if (_verbose) fmt::print(stderr, "{:8.3f} {}\n", _stage->elapsed(), _places.back().text);
        // Expectations leave the count alone, so several in a row after one tap all compare with
        // the moment before that tap.
        if (words[0] != "expect") _effectsBeforeAction = Music::effectsStarted();
        run(words);
    }
    // The outermost place stays, so that a failure after the last line can still name it. An
    // exception skips this line, which leaves the whole chain of includes for report.
    if (_places.size() > 1) _places.pop_back();
}

void Journey::run(const Words& words) {
    // The longest name is tried first: "expect screen InputUserId" is looked up as three words,
    // then as "expect screen", which gets the remaining word as its argument.
    for (std::size_t length = std::min(words.size(), longestCommandName); length > 0; --length) {
        std::string name = words[0];
        for (std::size_t index = 1; index < length; ++index) name += " " + words[index];
        const auto found = Command::all().find(name);
        if (found == Command::all().end()) continue;
        if (_beforeCommand) _beforeCommand(name);
        _commandsRunning.push_back(name);
        // Takes the name off again even when the command throws.
        struct Running {
            std::vector<std::string>& commands;
            ~Running() { commands.pop_back(); }
        } running{_commandsRunning};
        if (!name.starts_with("expect")) _lastAction = _commandsRunning;
        try {
            return found->second->run(*this, words.from(length));
        } catch (const Mistake& mistake) {
            throw Failure(fmt::format("{} (usage: {} {})", mistake.what(), name, found->second->arguments));
        }
    }
    throw Failure("no such command; --help lists them");
}

void Journey::include(const std::string& name, const Words& arguments) {
    if (_places.size() >= deepestInclude) throw Failure("scripts include each other without end");
    // The folder of the including script wins over the common one when both hold the name.
    for (const auto& folder : {std::filesystem::path(_places.back().file).parent_path(), _scripts}) {
        std::ifstream script(folder / name);
        if (script) return runScript(script, folder / name, arguments);
    }
    throw Failure(fmt::format("there is no script {}", name));
}

void Journey::report(std::string_view problem) const {
    std::fflush(stdout);
    fmt::print(stderr, "{}\n", describeTree(stage().root()));
    for (const Place& place : _places) fmt::print(stderr, "{}:{}: {}\n", place.file, place.line, place.text);
    for (const std::string& line : _diagnostics) fmt::print(stderr, "diagnostic: {}\n", line);
    fmt::print(stderr, "FAILED: {}\n", problem);
}

// ---- Diagnostics

void Journey::failOnDiagnostics() {
    if (_diagnostics.empty()) return;
    // Only the oldest is thrown; the others stay in the list, where report prints them.
    const std::string first = _diagnostics.front();
    _diagnostics.erase(_diagnostics.begin());
    throw Failure("diagnostic: " + first);
}

bool Journey::acceptDiagnostics(std::string_view part) {
    return std::erase_if(_diagnostics, [&](const std::string& line) { return Strings::contains(line, part); }) > 0;
}

// ---- Time

void Journey::advance(double seconds) {
    _stage->advance(seconds);
}

// Frames still add to the elapsed time meanwhile, so the closing setTime moves the start on by as
// much: after three seconds of frames the clock resumes at the moment it stopped.
void Journey::withClockStopped(const std::function<void()>& run) {
    const Int now = Time::nowMs();
    Time::setSource([now] { return now; });
    run();
    runClock();
    setTime(now);
}

void Journey::settle() {
    const double deadline = _stage->elapsed() + longestSettling;
    // The quiet frames must follow one another, since a busy network sets the count back to zero.
    // Reaching the deadline is no failure.
    for (int quiet = 0; quiet < quietFrames && _stage->elapsed() < deadline; quiet = Net::busy() ? 0 : quiet + 1)
        tick();
}

void Journey::await(const std::function<std::string()>& problem) {
    // The first frames are looked at one by one; a long wait is checked less often, which keeps it cheap.
    constexpr double attentiveSeconds = 1, laterStep = 0.1;
    const double start = _stage->elapsed();
    // The problem is checked before any frame runs, so a wait that is already fulfilled takes no
    // time.
    for (std::string found = problem(); !found.empty(); found = problem()) {
        const double waited = _stage->elapsed() - start;
        if (waited >= _patience) throw Failure(found);
        advance(waited < attentiveSeconds ? frameSeconds : laterStep);
    }
}

void Journey::react(Cause cause, const std::function<void()>& reaction) {
    if (_watch)
        _watch(cause, reaction);
    else
        reaction();
}

// Stores the time that the clock would have shown at the stage's first frame: setting 12:00:00
// after 90 seconds of frames stores 11:58:30.
void Journey::setTime(Int milliseconds) {
    _timeAtStart = milliseconds - std::llround(_stage->elapsed() * Time::msPerSecond);
}

} // namespace sortie::drive
