#pragma once

#include "engine/core/Int.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "tools/drive/Script.h"

#include <filesystem>
#include <iosfwd>

namespace sortie::drive {

/// One run of a script against a fresh client, in virtual time. See docs/journeys.md.
class Journey {
public:
    /// `scripts` is where included scripts are looked for after the folder of the including one.
    Journey(std::filesystem::path scripts, bool verbose);
    ~Journey();

    /// Plays a script to its end and says on standard error why it failed, if it did.
    bool play(std::istream& script, const std::string& name);
    /// Runs one line, so that a command can be made of others: `journey.run("tap btn_start")`.
    void run(std::string_view line) { run(Words(line)); }
    void run(const Words& words);
    /// Runs another script, in which $1, $2, ... stand for the arguments.
    void include(const std::string& name, const Words& arguments);

    void tick() { advance(frameSeconds); }
    void advance(double seconds);
    /// Runs the frames that `run` asks for while the game's clock stands still, so that animations play and nothing
    /// that counts time moves on.
    void withClockStopped(const std::function<void()>& run);
    /// Runs frames until the client's requests are answered and it has had time to react.
    void settle();
    /// Runs frames until `problem` returns an empty text. When patience runs out, its last text is the failure.
    void await(const std::function<std::string()>& problem);
    double patience() const { return _patience; }
    void setPatience(double seconds) { _patience = seconds; }
    /// Sets the clock, which goes on from there with the frames.
    void setTime(Int milliseconds);

    /// What the player sets off: lifting a finger, or a screen opened by name.
    enum class Cause { touch, name };
    /// Runs what lets the client answer the player, through the watch if there is one.
    void react(Cause cause, const std::function<void()>& reaction);
    /// `look` is called with each command's name before it runs, inner ones too.
    void beforeEachCommand(std::function<void(const std::string&)> look) { _beforeCommand = std::move(look); }
    /// `watch` runs each reaction itself, as a benchmark that times what a tap opens does.
    void watchReactions(std::function<void(Cause, const std::function<void()>&)> watch) { _watch = std::move(watch); }

    /// Forgives the diagnostics that hold the text. False when there is none.
    bool acceptDiagnostics(std::string_view part);
    /// How many sound effects had started when the last line that is not an expectation began.
    std::size_t effectsBeforeAction() const { return _effectsBeforeAction; }
    /// From now on the journey passes only by failing, with a message that holds the text.
    void expectFailure(std::string part) { _expectedFailure = std::move(part); }
    /// The commands being run, the one of the script's line first and the innermost, such as a login's taps, last.
    const std::vector<std::string>& commandsRunning() const { return _commandsRunning; }
    /// What `commandsRunning` was when the last command that is no expectation began.
    const std::vector<std::string>& lastAction() const { return _lastAction; }

private:
    struct Place {
        std::string file;
        int line = 0;
        std::string text;
    };

    void runScript(std::istream& script, const std::string& name, const Words& arguments);
    void failOnDiagnostics();
    void record(Log::Level level, std::string_view line);
    void report(std::string_view problem) const;
    void runClock();

    std::filesystem::path _scripts;
    bool _verbose;
    Log::Sink _previousSink;
    std::vector<std::string> _diagnostics;
    /// The lines being run, the outermost script first.
    std::vector<Place> _places;
    std::vector<std::string> _commandsRunning, _lastAction;
    std::optional<std::string> _expectedFailure;
    double _patience = 10;
    std::size_t _effectsBeforeAction = 0;
    Int _timeAtStart = 0;
    std::function<void(Cause, const std::function<void()>&)> _watch;
    std::function<void(const std::string&)> _beforeCommand;
    std::vector<std::shared_ptr<void>> _kept;
    std::optional<Stage> _stage;
};

} // namespace sortie::drive
