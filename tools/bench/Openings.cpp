// The screens that the memory benchmark opens over and over. It taps every widget of the places that the player opens
// screens from, and keeps each screen that a tap opens every time, with the way there.

#include "app/manager/core/Alerts.h"
#include "app/manager/core/Dialogs.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "tools/bench/Benchmarks.h"
#include "tools/bench/Playing.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Journey.h"
#include "tools/drive/Targets.h"
#include "tools/drive/Tree.h"

#include <algorithm>
#include <set>
#include <utility>

namespace sortie::bench {
namespace {

using drive::Journey;

/// A place that the player opens screens from, and the buttons that lead there from the main city. A button marked
/// `?` is tapped only where it can be: it is a tab that may have been left open. A step marked `!` is a journey's
/// command as it stands, such as a drag that brings the lower rows of a list into view. The hangar remembers its plane,
/// so the routes through it choose the first.
struct Source {
    std::string_view name;
    std::vector<std::string_view> route;
    /// The only widget tapped there, if not all: a fight would change what the rest of the place shows.
    std::string_view only = {};
};

const Source sources[] = {
    {"main city", {}},
    {"hangar", {"btn_plane", "?btn_equip", "pnl_slot1/pnl_cell"}},
    {"hangar's UAVs", {"btn_plane", "?btn_equip", "pnl_slot1/pnl_cell", "btn_UAV"}},
    {"campaign", {"btn_chapter", "?btn_normal"}},
    {"factory", {"btn_manufacturer"}},
    {"competitions", {"btn_athletics", "?btn_pvp"}},
    {"challenges", {"btn_athletics", "?btn_pve"}},
    {"challenges' lower rows", {"btn_athletics", "?btn_pve", "!drag list 0 900"}},
    {"equipment", {"btn_plane", "?btn_equip", "pnl_slot1/pnl_cell", "img_wq"}},
    {"equipment training", {"btn_plane", "?btn_equip", "pnl_slot1/pnl_cell", "img_wq", "btn_strength"}},
    {"equipment reform", {"btn_plane", "?btn_equip", "pnl_slot1/pnl_cell", "img_wq", "btn_remould"}},
    {"parts", {"btn_plane", "?btn_equip", "pnl_slot1/pnl_cell", "img_hkld"}},
    {"parts training", {"btn_plane", "?btn_equip", "pnl_slot1/pnl_cell", "img_hkld", "btn_strength"}},
    {"tactics", {"btn_plane", "pnl_slot1/pnl_cell", "btn_tactics"}},
    {"hangar's runes", {"btn_plane", "?btn_equip", "pnl_slot1/pnl_cell", "btn_rune"}},
    {"rune info", {"btn_plane", "?btn_equip", "pnl_slot1/pnl_cell", "btn_rune", "pnl_rune1/btn_select"}},
    {"rune training",
     {"btn_plane", "?btn_equip", "pnl_slot1/pnl_cell", "btn_rune", "pnl_rune1/btn_select", "btn_strength"}},
    {"rune research", {"runeBtn"}},
    {"recycling", {"decomposeBtn", "lsv_title_0/cell[1]/pnl_plane/btn_select"}, "btn_decompose"},
    {"UAV growth", {"btn_plane", "?btn_equip", "pnl_slot1/pnl_cell", "btn_UAV", "img_UAV1"}},
    {"collection", {"pokedexBtn"}},
    {"mail", {"mailBtn"}},
    {"chat", {"btn_chat"}},
    {"friends", {"friendBtn"}},
    {"arena", {"btn_athletics", "?btn_pvp", R"(list/"Arena"/img_icon)"}},
    {"raid's targets",
     {"btn_athletics", "?btn_pvp", R"(list/"Fragment Raid"/img_icon)", "Raider/list/cell[5]", "pnl_gear[1]"},
     "btn_card"},
    {"worship", {"btn_athletics", "?btn_pvp", R"(list/"Arena"/img_icon)", "btn_worship"}},
    {"besiege", {"btn_athletics", "?btn_pve", R"(list/"Besiege"/img_icon)"}},
    {"world boss", {"btn_athletics", "?btn_pve", R"(list/"World Boss"/img_icon)"}},
    {"spy tower", {"btn_athletics", "?btn_pve", R"(list/"Spy Action"/img_icon)"}},
    {"oilfield tower", {"btn_athletics", "?btn_pve", R"(list/"Oilfield Tower"/img_icon)"}},
    {"resource war", {"btn_athletics", "?btn_pve", R"(list/"Resource War"/img_icon)"}},
    {"battlefield", {"btn_athletics", "?btn_pve", R"(list/"Battlefield"/img_icon)"}},
    {"supply war", {"btn_athletics", "?btn_pvp", R"(list/"Supply War"/img_icon)"}},
    {"military bases", {"btn_athletics", "?btn_pve", R"(list/"Military Bases"/img_icon)"}},
    {"activities' world war page", {"timeLimitActBtn", R"(lsv_tabs/"World War"/btn_tab)"}, "btn_go"},
    {"resource points", {"btn_athletics", "?btn_pvp", R"(list/"Resource Points"/img_icon)"}},
    {"events", {"dailyActBtn"}},
    {"limited events", {"timeLimitActBtn"}},
    {"world war", {"timeLimitActBtn", R"(lsv_tabs/"World War"/btn_tab)", "btn_go"}},
    {"mines", {"washGoldBtn"}},
    {"mining war", {"washGoldBtn", "btn_miningpvp"}},
    {"guild hall", {"unionBtn"}},
    {"guild management", {"unionBtn", R"(list_features/"Manage")"}},
    {"guild settings", {"unionBtn", R"(list_features/"Manage")", "btn_set"}},
    {"guild science", {"unionBtn", R"(list_features/"Science")"}},
    {"guild research", {"unionBtn", R"(list_features/"Science")", "btn_research"}},
};

/// Taking a piece, a rune or a UAV off would leave the routes through it nowhere to go.
constexpr std::string_view untouched[] = {"btn_discharge", "btn_demount", "btn_takeoff"};

bool isSurveyed(const Source& source, const std::string& widget) {
    if (!source.only.empty()) return widget.ends_with(source.only);
    return std::ranges::none_of(untouched, [&](std::string_view name) { return widget.ends_with(name); });
}

/// A widget of a source that opens a screen.
struct Entrance {
    const Source* source;
    std::string widget, screen;
};

/// The newest popup, or else the top screen.
std::string topScreen() {
    const std::vector<std::string> popups = Dialogs::popupNames();
    return popups.empty() ? Dialogs::getCurDialogName() : popups.back();
}

void collectTouchables(Node& node, std::vector<Node*>& found) {
    if (!node.visible()) return;
    // A list takes touches to scroll; its cells are what opens something.
    if (node.touchEnabled() && !dynamic_cast<ScrollView*>(&node)) found.push_back(&node);
    for (Node* child : node.children()) collectTouchables(*child, found);
}

/// The widgets that a finger on their middle reaches, by path, with that point.
std::vector<std::pair<std::string, Vec2>> touchables() {
    std::vector<Node*> nodes;
    collectTouchables(stage().root(), nodes);
    std::vector<std::pair<std::string, Vec2>> found;
    for (Node* node : nodes) {
        const Vec2 point = node->screenBox().center();
        if (!Rect({0, 0}, stage().visibleSize()).contains(point)) continue;
        const std::vector<Node*> reached = stage().input().nodesAt(point);
        if (!reached.empty() && reached.front()->isInside(*node)) found.emplace_back(drive::pathOf(*node), point);
    }
    return found;
}

std::optional<Vec2> pointOf(const std::string& widget) {
    for (const auto& [path, point] : touchables())
        if (path == widget) return point;
    return std::nullopt;
}

bool isResponsive(const Node* node) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    return widget && widget->responsive();
}

void goTo(Journey& journey, const Source& source) {
    returnToCity(journey);
    Alerts::clear();
    for (std::string_view step : source.route) {
        const bool optional = step.starts_with('?');
        const std::string target(optional ? step.substr(1) : step);
        if (step.starts_with('!'))
            journey.run(std::string(step.substr(1)));
        else if (!optional || std::ranges::any_of(drive::findVisible(target), isResponsive))
            journey.run("tap " + target);
    }
    // As the player sees it before the tap.
    playFrame();
}

/// What a tap did, and how long it took from lifting the finger until the first frame after it was submitted.
struct Tap {
    std::string opened;
    double milliseconds = 0;
};

Tap tapAt(Journey& journey, Vec2 point) {
    const std::string before = topScreen();
    drive::Finger::pressAt(point);
    const Stopwatch watch;
    drive::Finger::lift(journey);
    Tap tap{topScreen(), watch.milliseconds()};
    tap.milliseconds += playFrame().submitted;
    // Coming back to the main city is closing a screen. Coming back to another is too, but the sources are in such an
    // order that it is found as opened from one before.
    if (tap.opened == before || tap.opened == "MainCity") tap.opened.clear();
    return tap;
}

std::vector<double> timeOpenings(Journey& journey, const Entrance& entrance, int count);

/// Hears the diagnostics that a tap causes, so that the survey can skip the widget and name it instead of failing: the
/// fault is for a journey to pin down.
class Faults {
public:
    Faults() {
        _previous = Log::setSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::diagnostic && !Strings::contains(line, refusal)) _heard.emplace_back(line);
            _previous(level, line);
        });
    }
    Faults(const Faults&) = delete;
    ~Faults() { Log::setSink(_previous); }

    /// Whether the tap since the last call caused any, or was refused.
    bool noteAfter(Journey& journey, const std::string& widget) {
        const bool refused = journey.acceptDiagnostics(refusal);
        journey.acceptDiagnostics("");
        const std::vector<std::string> heard = std::exchange(_heard, {});
        for (const std::string& line : heard) _found.insert(fmt::format("{}: {}", widget, line));
        return refused || !heard.empty();
    }
    const std::set<std::string>& found() const { return _found; }

    /// A feature that the servers do not offer yet opens nothing, and is no fault.
    static constexpr std::string_view refusal = "sandbox: no handler";

private:
    Log::Sink _previous;
    std::vector<std::string> _heard;
    std::set<std::string> _found;
};

/// Taps every widget of every source, which also fills the caches, and keeps the first way to each screen that opens it
/// again: a claim, for one, shows its rewards only once.
std::vector<Entrance> survey(Journey& journey) {
    std::vector<Entrance> entrances;
    std::set<std::string> found, once;
    Faults faults;
    for (const Source& source : sources) {
        goTo(journey, source);
        for (const auto& [widget, point] : touchables()) {
            if (!isSurveyed(source, widget)) continue;
            goTo(journey, source);
            const std::optional<Vec2> now = pointOf(widget);
            if (!now) continue; // a tab tapped before hides it
            const Tap tap = tapAt(journey, *now);
            const bool faulty = faults.noteAfter(journey, widget);
            // Entering a battle is not opening a screen.
            if (playBattleToEnd(journey) || faulty || tap.opened.empty() || found.contains(tap.opened)) continue;
            const Entrance entrance{&source, widget, tap.opened};
            if (timeOpenings(journey, entrance, 1).empty()) {
                once.insert(tap.opened);
                continue;
            }
            found.insert(tap.opened);
            entrances.push_back(entrance);
        }
    }
    std::erase_if(once, [&](const std::string& screen) { return found.contains(screen); });
    if (!once.empty())
        fmt::print("Opened once and then no more, so not timed: {}\n",
                   Strings::join(std::vector<std::string>(once.begin(), once.end()), " "));
    for (const std::string& fault : faults.found()) fmt::print("A diagnostic, so not timed: {}\n", fault);
    returnToCity(journey);
    return entrances;
}

const std::vector<Entrance>& entrances(Journey& journey) {
    static const std::vector<Entrance> surveyed = survey(journey);
    return surveyed;
}

/// The times of the taps that opened the screen.
std::vector<double> timeOpenings(Journey& journey, const Entrance& entrance, int count) {
    std::vector<double> times;
    for (int repeat = 0; repeat < count; ++repeat) {
        goTo(journey, *entrance.source);
        const std::optional<Vec2> point = pointOf(entrance.widget);
        if (!point) continue;
        const Tap tap = tapAt(journey, *point);
        journey.acceptDiagnostics(Faults::refusal);
        if (!playBattleToEnd(journey) && tap.opened == entrance.screen) times.push_back(tap.milliseconds);
    }
    returnToCity(journey);
    return times;
}

} // namespace

void openScreens(Journey& journey, int count) {
    const std::vector<Entrance>& all = entrances(journey);
    for (int opening = 0; opening < count; ++opening) timeOpenings(journey, all[opening % all.size()], 1);
}

} // namespace sortie::bench
