// A seeded random player, against a sandbox that now and then misbehaves.

#include "app/data/PlayerData.h"
#include "app/manager/core/Alerts.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/GuideTargets.h"
#include "app/manager/core/MaskLayer.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/ScreenRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/ui/RecyclingView.h"
#include "tools/drive/Command.h"
#include "tools/drive/Finger.h"
#include "tools/drive/MonkeyClock.h"
#include "tools/drive/MonkeyFaults.h"
#include "tools/drive/MonkeyPace.h"
#include "tools/drive/MonkeyPlaces.h"
#include "tools/drive/MonkeyWays.h"
#include "tools/drive/PrivateSandbox.h"
#include "tools/drive/Tree.h"

#include <algorithm>

namespace sortie::drive::monkey {
namespace {

using namespace Places;

/// A finger rests a few frames on what it taps.
constexpr double tapSeconds = 0.12;
constexpr double lessonObedience = 0.6;
/// A beginner often follows the ring that pulses on what the game suggests next, such as the next stage.
constexpr double hintObedience = 0.35;
constexpr std::string_view hintName = "weakGuideNode";
/// A red dot or a reward badge on a way to another place, as a bar's button or a hub's row, says there is something to
/// do there.
constexpr std::string_view dotNames[] = {"red_point", "red_reward"};
constexpr double scrollSeconds = 0.4, scrollShare = 0.5;
/// A touch may set something moving, as a cell that slides aside before it shows its button: the player watches it
/// for a moment, so that what it brings is seen as the touch's doing.
constexpr double mostSecondsWatched = 0.6;
/// A lesson that blocks the screen this long without a widget to tap has stranded the player. A battle that the lesson
/// watches, with the screen blocked, lasts less.
constexpr double secondsUntilStranded = 150;

/// Where the monkey puts its finger down, and where it drags it to for a scroll.
struct Aim {
    Vec2 point;
    std::optional<Vec2> dragTo;
    std::string path;
};

/// The player itself: each step it looks at what a finger can reach, chooses by what it remembers, and touches, types,
/// drags or goes back; between steps it lets the game run, takes its breaks and logs in again.
class Monkey {
public:
    Monkey(Journey& journey, Int seed)
        : _journey(journey), _random(seed), _uid(playedAccount().uid), _faults(_random, _pace), _ways(_pace, _clock),
          _clock(_pace, _ways) {
        _previousSink = Log::setSink([this](Log::Level level, std::string_view line) { hear(level, line); });
        privateSandbox().faults = [this](const HttpRequest& request) { return _faults.faultFor(request); };
        _strandedSince = stage().elapsed();
    }
    Monkey(const Monkey&) = delete;
    ~Monkey() {
        privateSandbox().faults = {};
        Log::setSink(_previousSink);
    }

    void play(Int steps) {
        for (_pace.step = 1; _pace.step <= steps; ++_pace.step) {
            if (_pace.isBreakDue()) takeABreak();
            if (_pace.isLogoutDue()) Dialogs::showLogin();
            if (std::ranges::count(Dialogs::stackedNames(), "Login") > 0) logInAgain();
            act();
            Log::debug("monkey step {}: {}", _pace.step, _lastAction);
            const bool isWaiting = _pace.isRestless() || Alerts::find(Alerts::loading);
            _journey.advance(Pace::secondsAfterStep(isWaiting, isWatchingAFight(), _random));
            if (host::quitRequested()) host::reset(); // the player starts the game again
            std::vector<std::string> screens = Dialogs::popupNames();
            screens.push_back(Dialogs::getCurDialogName());
            _pace.notePlace(std::move(screens));
            _clock.noteHomeward();
            _ways.noteLead();
            _ways.noteGain(_faults.spoiledAt());
            noteLesson();
        }
        report();
    }

private:
    void hear(Log::Level level, std::string_view line) {
        if (constexpr std::string_view opening = "opening "; line.starts_with(opening))
            _ways.see(line.substr(opening.size()));
        if (level != Log::Level::diagnostic) return _previousSink(level, line);
        _previousSink(Log::Level::debug, fmt::format("diagnostic: {}", line));
        // A mangled reply may name pictures and rows that do not exist. It never excuses an exception.
        if (_faults.hasMangled() && !line.starts_with("uncaught error")) return;
        _findings.try_emplace(std::string(line), fmt::format("step {}, {}", _pace.step, _lastAction));
    }

    void logInAgain() {
        _pace.isLoggingIn = true;
        _faults.startLogin();
        ++_pace.logins;
        _lastAction = "login";
        _journey.run("login " + _uid);
        _pace.isLoggingIn = false;
        _ways.noteStanding();
    }

    /// Puts the game in the background while the clock moves on to a moment in the hour that is due.
    void takeABreak() {
        const Int back = Pace::endOfBreak(privateSandbox().server().now(), _random);
        _lastAction = "a break until " + Time::format(back, "%a %H:%M");
        Log::debug("monkey step {}: {}", _pace.step, _lastAction);
        ++_pace.breaks;
        _ways.retryRefusals();
        // Places not seen for long have become worth a visit, and those that go by the clock at once.
        _ways.redrawMap();
        _journey.run("background");
        _journey.run("time " + Time::format(back, "%Y-%m-%dT%H:%M:%S"));
        _journey.run("foreground");
    }

    void act() {
        _aimedAt.reset();
        _reachable.reset();
        const Size screen = stage().visibleSize();
        const auto anywhere = [&] { return Vec2(_random.real(0, screen.width), _random.real(0, screen.height)); };
        const double choice = _random.unit();
        if (stage().input().focused() && choice < 0.7) {
            const char* const texts[] = {"Ace",  "42", "[color=1,2]{1}%&+",
                                         "战机", " ",  "a very long text, longer than most boxes take"};
            stage().input().type(_random.pick(texts));
            return stage().input().clearFocus();
        }
        // Whether the place holds anything new is judged on what it shows now: a tab may have just brought a page.
        if (choice < 0.25 && !_reachable) survey();
        const bool exhausted = choice < 0.25 && _ways.isExhausted(place());
        // Back from a break, a player goes back to what the hour may have opened, but not from a way that keeps paying.
        const bool homeward = choice < 0.25 && _clock.leadsHomeward() && !paysHere();
        // Now and then a player walks away, but not from a way that keeps paying.
        const bool isLeaving = exhausted || homeward || (choice < 0.04 && !paysHere());
        if (isLeaving && !isWatchingAFight()) {
            _lastAction = "back on " + Dialogs::getCurDialogName() +
                          (exhausted  ? ", which holds nothing new"
                           : homeward ? ", back to what the hour opened"
                                      : "");
            if (homeward) _clock.goHomeward(trail());
            return _journey.run("back");
        }
        // While a reply is awaited, touches do nothing, and the monkey aims at nothing.
        const std::optional<Aim> aimed = choice < 0.1 || Alerts::find(Alerts::loading) ? std::nullopt : aim();
        const Vec2 point = aimed ? aimed->point : anywhere();
        if (!aimed)
            _lastAction =
                fmt::format("a touch at ({:.0f}, {:.0f}) on {}", point.x, point.y, Dialogs::getCurDialogName());
        Finger::pressAt(point);
        if (aimed && aimed->dragTo) {
            // The finger rests before it lifts, so that the list does not fling past what the drag brought in.
            Finger::moveTo(_journey, *aimed->dragTo, scrollSeconds);
            _journey.advance(tapSeconds);
            return stage().input().touchUp(Finger::position());
        }
        // A drag teaches nothing of where a widget leads.
        if (choice > 0.93)
            return Finger::moveTo(_journey, anywhere(), 0.15), stage().input().touchUp(Finger::position());
        if (_aimedAt) _ways.learnFrom(*std::exchange(_aimedAt, {}));
        const std::set<const Node*> movingBefore = aimed ? moving() : std::set<const Node*>{};
        _journey.advance(choice > 0.9 ? _random.real(0.3, 1.2) : _random.real(0.02, tapSeconds));
        stage().input().touchUp(Finger::position());
        if (aimed) watchWhatStarted(movingBefore);
    }

    /// A widget within reach paid last time it or one alike was touched, as the fight of a ladder.
    bool paysHere() {
        if (!_reachable) survey();
        return std::ranges::any_of(*_reachable, [this](const auto& entry) { return _ways.isGainful(entry.first); });
    }

    /// What runs an action now, as a set of addresses only to compare.
    static std::set<const Node*> moving() {
        std::set<const Node*> nodes;
        stage().root().forEachInTree([&](Node& node) {
            if (node.actionCount() > 0) nodes.insert(&node);
        });
        return nodes;
    }

    /// Lets what the touch set moving come to rest, for a moment at most.
    void watchWhatStarted(const std::set<const Node*>& movingBefore) {
        std::vector<Handle<Node>> started;
        stage().root().forEachInTree([&](Node& node) {
            if (node.actionCount() > 0 && !movingBefore.contains(&node)) started.emplace_back(node);
        });
        const auto isMoving = [](const Handle<Node>& node) { return node && node->actionCount() > 0; };
        for (const double until = stage().elapsed() + mostSecondsWatched;
             stage().elapsed() < until && std::ranges::any_of(started, isMoving);)
            _journey.tick();
    }

    /// A fight plays on the top screen, with nothing over it. The back key would offer to leave it, and it is not
    /// over until its end: the monkey lets it run unless it has been there for long.
    bool isWatchingAFight() const { return place() == "BattleUI" && _pace.stepsHere < Pace::stepsUntilPatient; }

    /// What the tutorial points at, if it does on the top screen.
    static Node* lessonTarget() {
        const std::string top = Dialogs::getCurDialogName();
        if (!GuideManager::isGuideStart() || GuideManager::getDialogName() != top) return nullptr;
        Node* target = GuideTargets::find(top, GuideManager::getUIName());
        return target && target->shown() ? target : nullptr;
    }

    /// A widget that a finger can reach, with a liking for those that may lead somewhere new: first those never
    /// touched, then those that lead towards a screen that has such widgets, and last those that lead nowhere new.
    std::optional<Aim> aim() {
        _aimedAt.reset();
        if (!_reachable) survey();
        // The veil lets only the lesson's widget through, and a player mostly does as the lesson says.
        if (Node* target = lessonTarget(); target && _random.chance(lessonObedience)) {
            _lastAction = "a touch on the lesson's " + pathOf(*target);
            return Aim{target->screenBox().center()};
        }
        const std::string here = place();
        if (std::optional<Aim> hinted = followHint(here)) return hinted;
        _ways.noteVisit(here);
        const std::map<std::string, Aim>& reachable = *_reachable;
        const std::map<std::string, int>& distances = _ways.distancesToNew();
        _clock.noteTrail();
        double best = std::numeric_limits<double>::infinity();
        const std::pair<const std::string, Aim>* chosen = nullptr;
        // Kept in one place for long, a player tries what he has touched least there: the Yes of an alert that he
        // always cancelled, however little such buttons did elsewhere.
        const bool isRestless = _pace.isRestless();
        for (const auto& entry : reachable) {
            const double weight = isRestless ? _ways.touches(here, entry.first) + _random.unit()
                                             : _ways.promise(here, entry.first, distances) + _random.unit() * 1.5;
            if (weight < best) best = weight, chosen = &entry;
        }
        if (!chosen) return std::nullopt;
        const auto& [key, aimed] = *chosen;
        if (aimed.dragTo) {
            _lastAction = "a scroll of " + aimed.path;
            _ways.noteScrollTaken(here, key);
        } else {
            _lastAction = "a touch on " + aimed.path;
            _aimedAt = {here, key};
        }
        return aimed;
    }

    /// Notes what a finger can reach on the place, and the widgets that wear a hint.
    void survey() {
        std::vector<Node*> touchable;
        _hinted.clear();
        _dotted.clear();
        collect(stage().root(), touchable);
        const std::string here = place();
        // On the first screen, with nothing over it, the bars are the ways into the rest of the game.
        const bool isFirstScreen = Dialogs::stackedNames().size() == 1 && Dialogs::popupNames().empty();
        const std::vector<std::string> alerts = alertNames();
        const std::vector<std::string> places = trail();
        std::map<std::string, Aim>& reachable = _reachable.emplace();
        std::set<std::string> hourly;
        for (Node* node : touchable) {
            const std::vector<Node*> reached = stage().input().nodesAt(node->screenBox().center());
            if (reached.empty() || !reached.front()->isInside(*node)) continue;
            std::string key = keyOf(*node), screen = screenOf(*node);
            if (const auto alert = std::ranges::find(alerts, screen); alert != alerts.end()) {
                screen = places[places.size() - alerts.size() + (alert - alerts.begin())];
                key += screen.substr(alert->size());
            }
            reachable.try_emplace(key, Aim{node->screenBox().center(), {}, pathOf(*node)});
            if (_clock.noteWords(key, *node)) hourly.insert(key);
            // A cell's dot stands beside its icon.
            const bool isDotted = _dotted.contains(node) || _dotted.contains(node->parent());
            _ways.noteWidget(here, key, likenessOf(*node), isDotted, placeOf(screen) != here && !isFirstScreen);
            if (auto scroll = scrollOf(*node, here)) reachable.try_emplace(scroll->first, std::move(scroll->second));
        }
        std::set<std::string> keys;
        for (const auto& [key, aimed] : reachable) keys.insert(key);
        _ways.noteWidgetsOn(here, std::move(keys), hourly);
    }

    /// The widget that a hint rings, if a finger can reach it, now and then.
    std::optional<Aim> followHint(const std::string& here) {
        if (_hinted.empty() || !_random.chance(hintObedience)) return std::nullopt;
        Node& widget = *_random.pick(_hinted);
        const std::vector<Node*> reached = stage().input().nodesAt(widget.screenBox().center());
        if (reached.empty() || !reached.front()->isInside(widget)) return std::nullopt;
        const std::string key = keyOf(widget);
        _ways.noteLikeness(key, likenessOf(widget));
        _lastAction = "a touch on the hinted " + pathOf(widget);
        _aimedAt = {here, key};
        return Aim{widget.screenBox().center()};
    }

    /// A list that a finger can drag further than it has, as a widget of its own: the drag of its next page, until
    /// some pages from its start.
    std::optional<std::pair<std::string, Aim>> scrollOf(Node& node, const std::string& here) {
        auto* list = dynamic_cast<ScrollView*>(&node);
        if (!list || !list->dragEnabled() || list->direction() == ScrollDirection::Both) return std::nullopt;
        const bool across = list->direction() == ScrollDirection::Horizontal;
        const float range = across ? list->scrollRange().x : list->scrollRange().y;
        const float scrolled = across ? list->scrolled().x : list->scrolled().y;
        const Rect box = list->screenBox();
        const float stroke = static_cast<float>((across ? box.width : box.height) * scrollShare);
        if (range < 1 || scrolled >= range - 1 || stroke < 1) return std::nullopt;
        const int page = std::min(static_cast<int>(scrolled / stroke), pagesWorthScrolling);
        // Distances scrolled grow against the content's movement in x and with it in y.
        const Vec2 from = box.center(), to = from + (across ? Vec2(-stroke, 0) : Vec2(0, stroke));
        // The strip of a hub holds other tabs in each hub, and on each page of it.
        std::string key = fmt::format("{} on {}{}{}", keyOf(node), here, scrollMark, page);
        _ways.noteScroll(key, likenessOf(node));
        return std::pair(std::move(key), Aim{from, to, pathOf(node)});
    }

    void collect(Node& node, std::vector<Node*>& touchable) {
        if (!node.visible()) return;
        if (node.name() == hintName && node.parent()) _hinted.push_back(node.parent());
        if (std::ranges::count(dotNames, node.name()) > 0 && node.parent()) _dotted.insert(node.parent());
        // The bars and the screens that were open before the monkey came are never heard opening.
        if (dynamic_cast<const Screen*>(&node)) _ways.see(node.name());
        if (node.touchEnabled()) touchable.push_back(&node);
        for (Node* child : node.children()) collect(*child, touchable);
    }

    /// The veil or the input block stands, and the lesson shows no widget that a finger can reach, nor a blank row.
    static bool isStranded() {
        if (!GuideManager::isGuideStart()) return false;
        const Node* veil = stage().scene().find("GuideOverlay");
        const bool isVeiled = veil && veil->visible();
        if (!isVeiled && !MaskLayer::isBanKey()) return false;
        if (isVeiled && GuideManager::getGuideDb(GuideManager::currentId())["type"] == "blank") return false;
        const Node* target = lessonTarget();
        if (!target) return true;
        const std::vector<Node*> reached = stage().input().nodesAt(target->screenBox().center());
        return reached.empty() || !reached.front()->isInside(*target);
    }

    void noteLesson() {
        if (!isStranded()) _strandedSince = stage().elapsed();
        if (stage().elapsed() - _strandedSince > secondsUntilStranded)
            throw Failure(fmt::format("the lesson strands the player at row {} on {}, step {}",
                                      GuideManager::currentId(), Dialogs::getCurDialogName(), _pace.step));
    }

    void report() const {
        std::vector<std::string> unseen = ScreenRegistry::names();
        std::erase_if(unseen, [&](const std::string& name) {
            return _ways.seen().contains(name) || JourneyScreens::all().contains(name);
        });
        fmt::print("The monkey saw {} of the game's screens, and ended at level {}; it did not reach: {}\n",
                   ScreenRegistry::names().size() - JourneyScreens::all().size() - unseen.size(), PlayerData.lv,
                   Strings::join(unseen, " "));
        std::string findings;
        for (const auto& [line, when] : _findings) findings += fmt::format("\n  {} ({})", line, when);
        if (!findings.empty()) throw Failure("diagnostics:" + findings);
    }

    Journey& _journey;
    Random _random;
    std::string _uid;
    Log::Sink _previousSink;
    Pace _pace;
    Faults _faults;
    Ways _ways;
    Clock _clock;
    std::string _lastAction;
    /// The place and the widget of the touch that this step aims at.
    std::optional<std::pair<std::string, std::string>> _aimedAt;
    /// What a finger can reach on this step, once surveyed.
    std::optional<std::map<std::string, Aim>> _reachable;
    /// The widgets that wear a hint, and those that wear a red dot, on this step.
    std::vector<Node*> _hinted;
    std::set<const Node*> _dotted;
    double _strandedSince = 0;
    std::map<std::string, std::string> _findings;
};

const Command command{"monkey", "SEED STEPS", "plays at random as the user who is logged in, against a faulty sandbox",
                      [](Journey& journey, const Words& words) {
                          Monkey(journey, floorToInt(words.number(0))).play(floorToInt(words.number(1)));
                      }};

} // namespace
} // namespace sortie::drive::monkey
