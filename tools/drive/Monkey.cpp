// A seeded random player, against a sandbox that now and then misbehaves.

#include "app/manager/core/Alerts.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/GuideTargets.h"
#include "app/manager/core/MaskLayer.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/ScreenRegistry.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/ui/Layout.h"
#include "tools/drive/Command.h"
#include "tools/drive/Finger.h"
#include "tools/drive/PrivateSandbox.h"
#include "tools/drive/Tree.h"

#include <algorithm>
#include <deque>
#include <ranges>

namespace sortie::drive {
namespace {

using Fault = sandbox::InProcessNet::Fault;

constexpr double faultChance = 0.06;
/// A finger rests a few frames on what it taps.
constexpr double tapSeconds = 0.12;
constexpr double lessonObedience = 0.6;
/// After so many touches of widgets alike that found nothing new, those not touched yet no longer draw the monkey.
constexpr int fruitlessTouches = 3;
/// A widget touched so often without leading anywhere leads nowhere.
constexpr int triesToKnow = 2;
constexpr Int stepsBetweenMaps = 5;
constexpr Int stepsBetweenLogouts = 700;
/// Now and then the player puts the phone away for some hours. Seven hours at a time, twenty-four such breaks make a
/// week and land once on each hour of the day, so that every mode that opens by the hour or by the weekday is open for
/// part of a run.
constexpr Int stepsBetweenBreaks = 40, hoursOfABreak = 7;
/// On one screen for this long, the monkey slows down to let a battle or a time-out run its course; then it gives up.
constexpr int stepsUntilPatient = 150, stepsUntilTrapped = 400;
/// A lesson that blocks the screen this long without a widget to tap has stranded the player. A battle that the lesson
/// watches, with the screen blocked, lasts less.
constexpr double secondsUntilStranded = 150;

std::vector<std::string> keysOf(const Value& value) {
    std::vector<std::string> keys;
    for (const auto& [key, member] : value.entries()) keys.push_back(key.toText());
    return keys;
}

/// Replaces one value somewhere in a reply by one of another kind, or drops it.
void spoil(Value& value, Random& random) {
    if (!value.empty() && random.chance(0.8)) {
        return spoil(value.edit(random.pick(keysOf(value))), random);
    }
    const Value replacements[] = {Value(), "?", -1, 0, 987654321, true, Value::list(), Value::list({1})};
    value = random.pick(replacements);
}

/// Changes numbers here and there to the extremes of 64 bits, or below zero.
void stretchNumbers(Value& value, Random& random) {
    if (value.isNumber() && random.chance(0.3)) {
        const Value extremes[] = {INT64_MAX, INT64_MIN, -1, -987654321, 1e300, -1e300};
        value = random.pick(extremes);
    }
    if (!value.isContainer()) return;
    for (const std::string& key : keysOf(value)) stretchNumbers(value.edit(key), random);
}

/// Marks that `hostile` turns into what a value cannot hold: a null, or bytes that are no UTF-8.
constexpr std::string_view nullMark = "\x01null", badBytesMark = "\x01utf";

Value nestedLists(int depth) {
    Value nested = Value::list();
    for (int level = 0; level < depth; ++level) nested = Value::list({std::move(nested)});
    return nested;
}

/// Puts one of what a hostile server sends in place of a value somewhere in the reply.
void plant(Value& value, Random& random, const Value& planted) {
    if (value.isContainer() && !value.empty() && random.chance(0.8)) {
        return plant(value.edit(random.pick(keysOf(value))), random, planted);
    }
    value = planted;
}

std::string hostile(const Value& reply) {
    std::string body = Json::encode(reply);
    for (const auto& [mark, raw] : {std::pair(nullMark, std::string_view("null")), {badBytesMark, "\"b\xff\xfe!\""}})
        body = Strings::replaceAll(body, Json::encode(std::string(mark)), raw);
    return body;
}

class Monkey {
public:
    Monkey(Journey& journey, Int seed) : _journey(journey), _random(seed), _uid(playedAccount().uid) {
        _previousSink = Log::setSink([this](Log::Level level, std::string_view line) { hear(level, line); });
        privateSandbox().faults = [this](const HttpRequest& request) { return faultFor(request); };
        _strandedSince = stage().elapsed();
    }
    Monkey(const Monkey&) = delete;
    ~Monkey() {
        privateSandbox().faults = {};
        Log::setSink(_previousSink);
    }

    void play(Int steps) {
        for (_step = 1; _step <= steps; ++_step) {
            if (_step % stepsBetweenBreaks == 0) takeABreak();
            if (_step % stepsBetweenLogouts == 0) Dialogs::showLogin();
            if (std::ranges::count(Dialogs::stackedNames(), "Login") > 0) logInAgain();
            act();
            Log::debug("monkey step {}: {}", _step, _lastAction);
            // A player waits out a slow reply with a touch now and then.
            const bool isWaiting = _stepsHere > stepsUntilPatient || Alerts::find(Alerts::loading);
            _journey.advance(isWaiting ? 1 : _random.chance(0.03) ? 2 : _random.real(0.03, 0.2));
            if (host::quitRequested()) host::reset(); // the player starts the game again
            notePlace();
            noteLead();
            noteLesson();
        }
        report();
    }

private:
    void hear(Log::Level level, std::string_view line) {
        if (constexpr std::string_view opening = "opening "; line.starts_with(opening))
            see(line.substr(opening.size()));
        if (level != Log::Level::diagnostic) return _previousSink(level, line);
        _previousSink(Log::Level::debug, fmt::format("diagnostic: {}", line));
        // A mangled reply may name pictures and rows that do not exist. It never excuses an exception.
        if (_mangled && !line.starts_with("uncaught error")) return;
        _findings.try_emplace(std::string(line), fmt::format("step {}, {}", _step, _lastAction));
    }

    Fault faultFor(const HttpRequest& request) {
        if (_loggingIn || !Strings::contains(request.url, "/hr?") || !_random.chance(faultChance)) return {};
        // Only every other login has its replies mangled, so that the others still show what is missing.
        switch (_random.between(0, _logins % 2 == 1 ? 15 : 5)) {
        case 0: return {.delayFrames = static_cast<int>(_random.between(5, 120))};
        case 1:
            return {.silent = _random.chance(0.2), .mangle = [](HttpResponse& reply) { reply = {502, "Bad gateway"}; }};
        case 2:
        case 3:
            return changing([](Value& reply) {
                reply.merge({{"feedback", sandbox::badRequest}, {"content", {{"feedback", sandbox::badRequest}}}});
            });
        case 4: return {.mangle = [](HttpResponse& reply) { reply = {200, "<html><body>Gateway</body></html>"}; }};
        // A reply that drips in for longer than a command waits.
        case 5: return {.delayFrames = static_cast<int>(_random.between(31, 90) / frameSeconds)};
        }
        _mangled = true;
        switch (_random.between(0, 5)) {
        case 0: return changing([this](Value& reply) { spoil(reply.edit("content"), _random); });
        case 1: return changing([this](Value& reply) { plant(reply.edit("content"), _random, Value(nullMark)); });
        case 2: return changing([this](Value& reply) { plant(reply.edit("content"), _random, Value(badBytesMark)); });
        case 3:
            return changing([this](Value& reply) {
                plant(reply.edit("content"), _random, nestedLists(static_cast<int>(_random.between(20, 120))));
            });
        case 4: return changing([](Value& reply) { reply.set("serverTime", INT64_MAX); });
        default: return changing([this](Value& reply) { stretchNumbers(reply.edit("content"), _random); });
        }
    }

    static Fault changing(std::function<void(Value&)> change) {
        return {.mangle = [change](HttpResponse& response) {
            Value reply = Json::decode(response.body);
            change(reply);
            response.body = hostile(reply);
        }};
    }

    void logInAgain() {
        _loggingIn = true;
        _mangled = false;
        ++_logins;
        _lastAction = "login";
        _journey.run("login " + _uid);
        _loggingIn = false;
    }

    /// Puts the game in the background while the clock moves on to a moment in the hour that is due.
    void takeABreak() {
        DateTime back = Time::local(privateSandbox().server().now());
        back.hour += hoursOfABreak;
        back.minute = static_cast<int>(_random.between(0, 59));
        back.second = static_cast<int>(_random.between(0, 59));
        _lastAction = "a break until " + Time::format(Time::fromLocal(back), "%a %H:%M");
        _journey.run("background");
        _journey.run("time " + Time::format(Time::fromLocal(back), "%Y-%m-%dT%H:%M:%S"));
        _journey.run("foreground");
    }

    void act() {
        _aimedAt.reset();
        const Size screen = stage().visibleSize();
        const auto anywhere = [&] { return Vec2(_random.real(0, screen.width), _random.real(0, screen.height)); };
        const double choice = _random.unit();
        if (stage().input().focused() && choice < 0.7) {
            const char* const texts[] = {"Ace",  "42", "[color=1,2]{1}%&+",
                                         "战机", " ",  "a very long text, longer than most boxes take"};
            stage().input().type(_random.pick(texts));
            return stage().input().clearFocus();
        }
        if (choice < (isExhausted() ? 0.25 : 0.04)) {
            _lastAction = "back on " + Dialogs::getCurDialogName();
            return _journey.run("back");
        }
        // While a reply is awaited, touches do nothing, and the monkey aims at nothing.
        const std::optional<Vec2> aimed = choice < 0.1 || Alerts::find(Alerts::loading) ? std::nullopt : aim();
        const Vec2 point = aimed.value_or(anywhere());
        if (!aimed)
            _lastAction =
                fmt::format("a touch at ({:.0f}, {:.0f}) on {}", point.x, point.y, Dialogs::getCurDialogName());
        Finger::pressAt(point);
        // A drag teaches nothing of where a widget leads.
        if (choice > 0.93)
            return Finger::moveTo(_journey, anywhere(), 0.15), stage().input().touchUp(Finger::position());
        if (_aimedAt) learnFrom(*std::exchange(_aimedAt, {}));
        _journey.advance(choice > 0.9 ? _random.real(0.3, 1.2) : _random.real(0.02, tapSeconds));
        stage().input().touchUp(Finger::position());
    }

    /// What the tutorial points at, if it does on the top screen.
    static Node* lessonTarget() {
        const std::string top = Dialogs::getCurDialogName();
        if (!GuideManager::isGuideStart() || GuideManager::getDialogName() != top) return nullptr;
        Node* target = GuideTargets::find(top, GuideManager::getUIName());
        return target && target->shown() ? target : nullptr;
    }

    /// A place from which no touch that the monkey knows leads to a novel widget.
    bool isExhausted() {
        const std::string here = place();
        return _widgetsOn.contains(here) && !distancesToNew().contains(here);
    }

    /// Where taps land now: the newest popup, or else the top screen.
    static std::string place() {
        const std::vector<std::string> places = trail();
        return places.empty() ? "" : places.back();
    }

    /// The screens, then the popups over the top one, then the alerts: each place that a close or the back key
    /// leads back to.
    static std::vector<std::string> trail() {
        std::vector<std::string> places = Dialogs::stackedNames();
        std::ranges::copy(Dialogs::popupNames(), std::back_inserter(places));
        for (const std::string& id : Alerts::getAlertsTbl())
            if (const Screen* alert = Alerts::find(id); alert && id != Alerts::loading) places.push_back(alert->name());
        return places;
    }

    /// A widget by its path, without the box that names a widget that has no name of its own, which moves as lists
    /// scroll.
    static std::string keyOf(const Node& node) {
        std::string path = pathOf(node);
        return path.substr(0, path.find(" ("));
    }

    /// Widgets alike: the same widget of the same layout, such as the cells of a list or the item icons of every
    /// screen. "item/pnl_cell"
    static std::string likenessOf(const Node& node) {
        std::string path = node.name();
        for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
            if (const auto* layout = dynamic_cast<const Layout*>(ancestor)) return layout->file() + ":" + path;
            if (!ancestor->name().empty()) path = ancestor->name() + "/" + path;
        }
        return path;
    }

    /// A widget that a finger can reach, with a liking for those that may lead somewhere new: first those never
    /// touched, then those that lead towards a screen that has such widgets, and last those that lead nowhere new.
    std::optional<Vec2> aim() {
        _aimedAt.reset();
        std::vector<Node*> touchable;
        collect(stage().root(), touchable);
        // The veil lets only the lesson's widget through, and a player mostly does as the lesson says.
        if (Node* target = lessonTarget(); target && _random.chance(lessonObedience)) {
            _lastAction = "a touch on the lesson's " + pathOf(*target);
            return target->screenBox().center();
        }
        const std::string here = place();
        std::map<std::string, Node*> reachable;
        for (Node* node : touchable) {
            const std::vector<Node*> reached = stage().input().nodesAt(node->screenBox().center());
            if (reached.empty() || !reached.front()->isInside(*node)) continue;
            const std::string key = keyOf(*node);
            reachable.try_emplace(key, node);
            _likenesses.try_emplace(key, likenessOf(*node));
        }
        std::set<std::string> keys;
        for (const auto& [key, node] : reachable) keys.insert(key);
        if (std::set<std::string>& known = _widgetsOn[here]; known != keys) {
            known = std::move(keys);
            _mapChanged = true;
        }
        const std::map<std::string, int>& distances = distancesToNew();
        double best = std::numeric_limits<double>::infinity();
        const std::pair<const std::string, Node*>* chosen = nullptr;
        for (const auto& entry : reachable) {
            const double weight = promise(here, entry.first, distances) + _random.unit() * 1.5;
            if (weight < best) best = weight, chosen = &entry;
        }
        if (!chosen) return std::nullopt;
        const auto& [key, node] = *chosen;
        _lastAction = "a touch on " + pathOf(*node);
        _aimedAt = {here, key};
        return node->screenBox().center();
    }

    void learnFrom(std::pair<std::string, std::string> touch) {
        const auto& [here, key] = touch;
        ++_touches[here + " " + key];
        if (++_tries[key] == triesToKnow) _mapChanged = true;
        _touched = std::move(touch);
        _trailBefore = trail();
    }

    /// Where it leads is known, or that it leads nowhere. A touch may miss what a widget does: while the reply that
    /// the one before awaits drips in, nothing happens.
    bool isKnown(const std::string& key) {
        return !_leads[key].empty() || _closers.contains(key) || _tries[key] >= triesToKnow;
    }

    /// Lower is better.
    double promise(const std::string& here, const std::string& key, const std::map<std::string, int>& distances) {
        const int touches = _touches[here + " " + key];
        if (!isKnown(key)) return 1 + 0.5 * (_fruitless[_likenesses[key]] + _tries[key]) + 2 * isForeseen(key);
        const auto distanceTo = [&](const std::string& place) {
            const auto found = distances.find(place);
            return found == distances.end() ? std::numeric_limits<int>::max() : found->second;
        };
        // Only a way closer to something new is worth taking. A close leads to what lies beneath now, and is the way
        // on from a place that holds nothing new.
        const int before = distanceTo(here);
        int nearest = before;
        if (_closers.contains(key)) {
            const std::vector<std::string> places = trail();
            if (places.size() > 1) nearest = distanceTo(places[places.size() - 2]);
            if (nearest >= before && before == std::numeric_limits<int>::max()) return 4 + 0.1 * std::min(touches, 10);
        }
        for (const std::string& led : _leads[key]) nearest = std::min(nearest, distanceTo(led));
        if (nearest < before) return 2.5 + nearest + 0.1 * std::min(touches, 10) + 2 * _misses[here + " " + key];
        return 6 + 2 * touches;
    }

    /// Not known, and not like those that were touched in vain.
    bool isNovel(const std::string& key) {
        return !isKnown(key) && _fruitless[_likenesses[key]] < fruitlessTouches && !isForeseen(key);
    }

    /// The last few touches of widgets of the same name, anywhere, all did the same, and found nothing new: item icons
    /// everywhere show a tip.
    bool isForeseen(const std::string& key) {
        const std::deque<std::string>& outcomes = _outcomes[key.substr(key.rfind('/') + 1)];
        return std::ssize(outcomes) == fruitlessTouches && outcomes.front() != foundNew &&
               std::ranges::count(outcomes, outcomes.front()) == fruitlessTouches;
    }

    /// How many touches away each place is from one with a novel widget.
    const std::map<std::string, int>& distancesToNew() {
        // The map changes with nearly every step; it is redrawn now and then.
        if (!_mapChanged || _step < _distancesDrawnAt + stepsBetweenMaps) return _distances;
        _mapChanged = false;
        _distancesDrawnAt = _step;
        std::map<std::string, std::vector<std::string>> leadingTo;
        std::deque<std::string> queue;
        _distances.clear();
        for (const auto& [where, keys] : _widgetsOn)
            for (const std::string& key : keys) {
                if (isNovel(key) && _distances.try_emplace(where, 0).second) queue.push_back(where);
                for (const std::string& led : _leads[key]) leadingTo[led].push_back(where);
            }
        for (; !queue.empty(); queue.pop_front())
            for (const std::string& from : leadingTo[queue.front()])
                if (_distances.try_emplace(from, _distances[queue.front()] + 1).second) queue.push_back(from);
        return _distances;
    }

    void collect(Node& node, std::vector<Node*>& touchable) {
        if (!node.visible()) return;
        // The bars and the screens that were open before the monkey came are never heard opening.
        if (dynamic_cast<const Screen*>(&node)) see(node.name());
        if (node.touchEnabled()) touchable.push_back(&node);
        for (Node* child : node.children()) collect(*child, touchable);
    }

    void see(std::string_view name) {
        if (_seen.emplace(name).second) _foundNew = true;
        if (_touched) _opened.emplace_back(name);
    }

    /// Learns where the last touch led, and whether it found anything new.
    void noteLead() {
        if (!_touched) return;
        const auto& [where, key] = *_touched;
        const std::string now = place();
        if (std::ranges::count(_trailBefore, now) > 0 && now != where) {
            if (_closers.insert(key).second) _mapChanged = true;
        } else {
            _opened.push_back(now);
        }
        std::set<std::string>& leads = _leads[key];
        const bool isMissed = !leads.empty() && std::ranges::none_of(_opened, [&](const std::string& led) {
            return leads.contains(led);
        });
        int& misses = _misses[where + " " + key];
        misses = isMissed ? misses + 1 : 0;
        for (const std::string& led : _opened)
            if (led != where && leads.insert(led).second) _mapChanged = true;
        int& fruitless = _fruitless[_likenesses[key]];
        const bool wasInVain = fruitless >= fruitlessTouches, wasForeseen = isForeseen(key);
        fruitless = _foundNew ? 0 : fruitless + 1;
        std::deque<std::string>& outcomes = _outcomes[key.substr(key.rfind('/') + 1)];
        outcomes.push_back(_foundNew ? std::string(foundNew) : Strings::join(_opened, " "));
        if (std::ssize(outcomes) > fruitlessTouches) outcomes.pop_front();
        if (wasInVain != (fruitless >= fruitlessTouches) || wasForeseen != isForeseen(key)) _mapChanged = true;
        _touched.reset();
        _opened.clear();
        _foundNew = false;
    }

    void notePlace() {
        std::vector<std::string> place = Dialogs::popupNames();
        place.push_back(Dialogs::getCurDialogName());
        _stepsHere = place == _place ? _stepsHere + 1 : 0;
        _place = std::move(place);
        if (_stepsHere > stepsUntilTrapped)
            throw Failure(fmt::format("no way out of {} at step {}", Strings::join(_place, " over "), _step));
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
                                      GuideManager::currentId(), Dialogs::getCurDialogName(), _step));
    }

    void report() const {
        std::vector<std::string> unseen = ScreenRegistry::names();
        std::erase_if(unseen, [&](const std::string& name) {
            return _seen.contains(name) || JourneyScreens::all().contains(name);
        });
        fmt::print("The monkey saw {} of the game's screens; it did not reach: {}\n",
                   ScreenRegistry::names().size() - JourneyScreens::all().size() - unseen.size(),
                   Strings::join(unseen, " "));
        std::string findings;
        for (const auto& [line, when] : _findings) findings += fmt::format("\n  {} ({})", line, when);
        if (!findings.empty()) throw Failure("diagnostics:" + findings);
    }

    Journey& _journey;
    Random _random;
    std::string _uid;
    Log::Sink _previousSink;
    Int _step = 0;
    int _logins = 0;
    bool _loggingIn = false;
    bool _mangled = false;
    std::string _lastAction;
    /// By place and widget.
    std::map<std::string, int> _touches;
    /// How often each widget was touched, in any place, and the places that each has led to.
    std::map<std::string, int> _tries;
    std::map<std::string, std::set<std::string>> _leads;
    /// The widgets that a finger could reach on each place when the monkey was last there.
    std::map<std::string, std::set<std::string>> _widgetsOn;
    /// Touches of widgets alike since one last led to a screen not seen before.
    std::map<std::string, int> _fruitless;
    std::map<std::string, std::string> _likenesses;
    /// By the name of a widget, what the last few touches of such widgets opened.
    std::map<std::string, std::deque<std::string>> _outcomes;
    static constexpr std::string_view foundNew = "a screen not seen before";
    bool _mapChanged = false;
    std::map<std::string, int> _distances;
    Int _distancesDrawnAt = -stepsBetweenMaps;
    /// The place and the widget of the touch that this step aims at, made, and what it opened.
    std::optional<std::pair<std::string, std::string>> _aimedAt;
    std::optional<std::pair<std::string, std::string>> _touched;
    std::vector<std::string> _opened;
    std::vector<std::string> _trailBefore;
    /// The widgets that have closed what they were on, which lead back to whatever lies beneath.
    std::set<std::string> _closers;
    /// By place and widget, the touches since one last led where the widget has led before: a refusal comes once.
    std::map<std::string, int> _misses;
    bool _foundNew = false;
    std::vector<std::string> _place;
    int _stepsHere = 0;
    double _strandedSince = 0;
    std::set<std::string, std::less<>> _seen;
    std::map<std::string, std::string> _findings;
};

const Command command{"monkey", "SEED STEPS", "plays at random as the user who is logged in, against a faulty sandbox",
                      [](Journey& journey, const Words& words) {
                          Monkey(journey, floorToInt(words.number(0))).play(floorToInt(words.number(1)));
                      }};

} // namespace
} // namespace sortie::drive
