// How each screen that a journey saw was reached: by a touch, at the start, by the game itself or by name.
#include "tools/drive/Reached.h"

#include "app/data/PlayerData.h"
#include "tools/drive/Command.h"

#include <fstream>
#include <set>

namespace sortie::drive {
namespace {

std::optional<std::filesystem::path> reachedFile;

/// The way that a command reaches the screens that open while it runs. The others let the game open them by itself:
/// time passes, a server pushes, the phone calls.
std::string_view wayOf(std::string_view command) {
    using Names = std::set<std::string, std::less<>>;
    static const Names touches{"tap",   "tap-at", "hold", "press", "release", "drag",           "swipe",
                               "wheel", "type",   "fill", "key",   "back",    "follow lessons", "follow lessons to"};
    static const Names starts{"boot", "login", "enlist"};
    static const Names byName{"open",    "popup",  "notice",        "layout",
                              "widgets", "battle", "battle report", "battle replay"};
    if (touches.contains(command)) return "tap";
    if (starts.contains(command)) return "start";
    if (byName.contains(command)) return "name";
    return command == "monkey" ? "monkey" : "";
}

/// The innermost command that says a way: the tap of a login, not the login. During an expectation, the last action.
std::string_view wayNow(const Journey& journey) {
    const auto& running = journey.commandsRunning();
    const bool isWaiting = running.empty() || running.back().starts_with("expect");
    const auto& commands = isWaiting ? journey.lastAction() : running;
    for (auto command = commands.rbegin(); command != commands.rend(); ++command)
        if (std::string_view way = wayOf(*command); !way.empty()) return way;
    return "itself";
}

std::string playerNow() {
    if (PlayerData.uid.empty()) return "nobody";
    return PlayerData.uid == "900" ? "veteran" : "new";
}

class Recorder {
public:
    Recorder(Journey& journey, std::filesystem::path file) : _journey(journey), _file(std::move(file)) {
        _previousSink = Log::setSink([this](Log::Level level, std::string_view line) {
            if (constexpr std::string_view opening = "opening "; line.starts_with(opening))
                note(line.substr(opening.size()));
            _previousSink(level, line);
        });
    }

    ~Recorder() {
        Log::setSink(_previousSink);
        std::ofstream out(_file, std::ios::app);
        for (const auto& [key, level] : _lowest) out << fmt::format("{} {}\n", key, level);
    }

    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

private:
    void note(std::string_view screen) {
        const std::string key = fmt::format("{} {} {}", screen, wayNow(_journey), playerNow());
        const auto [place, isNew] = _lowest.try_emplace(key, PlayerData.lv);
        if (!isNew) place->second = std::min(place->second, PlayerData.lv);
    }

    Journey& _journey;
    std::filesystem::path _file;
    Log::Sink _previousSink;
    std::map<std::string, Int> _lowest;
};

const SetUp recording{[](Journey& journey) -> std::shared_ptr<void> {
    if (!reachedFile) return nullptr;
    return std::make_shared<Recorder>(journey, *reachedFile);
}};

} // namespace

void recordReachedScreens(std::filesystem::path file) {
    reachedFile = std::move(file);
}

} // namespace sortie::drive
