// A seeded random player, against a sandbox that now and then misbehaves.

#include "app/data/PlayerData.h"
#include "app/manager/core/Alerts.h"
#include "app/manager/core/GuideManager.h"
#include "app/manager/core/GuideTargets.h"
#include "app/manager/core/MaskLayer.h"
#include "app/manager/core/Message.h"
#include "app/manager/core/Screen.h"
#include "app/manager/core/ScreenRegistry.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/core/Utf8.h"
#include "engine/host/Host.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingView.h"
#include "tools/drive/Command.h"
#include "tools/drive/Finger.h"
#include "tools/drive/PrivateSandbox.h"
#include "tools/drive/Tree.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <ranges>

namespace sortie::drive {
namespace {

using Fault = sandbox::InProcessNet::Fault;

constexpr double faultChance = 0.06;
/// A finger rests a few frames on what it taps.
constexpr double tapSeconds = 0.12;
constexpr double lessonObedience = 0.6;
/// A beginner often follows the ring that pulses on what the game suggests next, such as the next stage.
constexpr double hintObedience = 0.35;
constexpr std::string_view hintName = "weakGuideNode";
/// A red dot or a reward badge on a way to another place, as a bar's button or a hub's row, says there is something to
/// do there: it draws the player as a widget never touched does, for a touch or two each time it lights up.
constexpr std::string_view dotNames[] = {"red_point", "red_reward"};
constexpr int touchesPerDot = 2;
/// After so many touches of widgets alike that found nothing new, those not touched yet no longer draw the monkey.
constexpr int fruitlessTouches = 3;
/// A widget touched so often without leading anywhere leads nowhere.
constexpr int triesToKnow = 2;
/// A widget that missed where it led so many times running no longer counts as a way there: the screen it opened may
/// open only in some state, or a bar's button may just switch the page it is on. A place would otherwise seem near
/// something new through it, and the monkey would stay there, touching what leads nowhere.
constexpr int missesToDoubt = 2;
/// Each touch of widgets alike that found a new screen makes the others more promising, up to a point.
constexpr double fruitfulBonus = 0.4;
constexpr int mostFruitful = 3;
/// Widgets alike whose touches kept finding screens not seen before, as the suspects of a stage, each of whom may turn
/// out a friend, an enemy or a quizmaster, are worth touching again, even those touched already, until two touches
/// find nothing new.
constexpr int luckyTouches = 2;
/// A widget like one that closed its place waits until the place has less to offer.
constexpr double closeDelay = 1.5;
constexpr Int stepsBetweenMaps = 5;
constexpr Int stepsBetweenLogouts = 700;
/// Now and then the player puts the phone away for some hours. Seven hours at a time, twenty-four such breaks make a
/// week and land once on each hour of the day, so that every mode that opens by the hour or by the weekday is open for
/// part of a run.
constexpr Int stepsBetweenBreaks = 40, hoursOfABreak = 7;
/// A touch that a toast refused (closed at this hour, on this weekday, below this level) is tried again after a break,
/// and after longer breaks the more often it was refused.
constexpr int mostBreaksBeforeRetry = 6;
/// A place not visited for so long may have changed: it draws the monkey as a place two touches nearer would.
constexpr Int stepsUntilStale = 1500;
constexpr int staleDistance = 2;
/// A list is worth scrolling so many pages from its start; beyond, it holds more of the same.
constexpr int pagesWorthScrolling = 4;
constexpr double scrollSeconds = 0.4, scrollShare = 0.5;
/// What a list shows now comes before what a drag may bring in.
constexpr double scrollDelay = 0.5;
constexpr std::string_view scrollMark = " scroll ";
/// A player looks at the screen in front of them before the bars around it.
constexpr double asideDelay = 1;
/// The player wants to grow: the touches that led from place to place before the commander gained experience draw
/// the monkey as widgets never touched do, until so many touches of each have gained nothing. The last few such
/// touches share the credit, as a gain comes only at the end of a way (a fight won, a task claimed).
constexpr int triesWithoutGain = 3;
constexpr std::size_t touchesCredited = 6;
/// The touch that brought a gain, as a ladder's fight, and those alike, are made again before anything new, for a
/// few gains running: a player keeps at what pays for a while before looking around again.
constexpr int gainsInARow = 10;
/// A touch may set something moving, as a cell that slides aside before it shows its button: the player watches it
/// for a moment, so that what it brings is seen as the touch's doing.
constexpr double mostSecondsWatched = 0.6;
/// A player watches a fight, and lets it run on between touches.
constexpr double fightSecondsPerStep = 0.6;
/// A cell is known by the start of its first text, which tells it from the other cells better than its place does.
constexpr std::size_t cellTextLength = 24;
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

/// Where the monkey puts its finger down, and where it drags it to for a scroll.
struct Aim {
    Vec2 point;
    std::optional<Vec2> dragTo;
    std::string path;
};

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
            _journey.advance(isWaiting              ? 1
                             : isWatchingAFight()   ? fightSecondsPerStep
                             : _random.chance(0.03) ? 2
                                                    : _random.real(0.03, 0.2));
            if (host::quitRequested()) host::reset(); // the player starts the game again
            notePlace();
            noteHomeward();
            noteLead();
            noteGain();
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
        Fault fault = spoiling();
        fault.mangle = [this, mangle = std::move(fault.mangle)](HttpResponse& reply) {
            _spoiledAt = _step;
            mangle(reply);
        };
        return fault;
    }

    Fault spoiling() {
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
        _standing = standing();
    }

    /// Puts the game in the background while the clock moves on to a moment in the hour that is due.
    void takeABreak() {
        DateTime back = Time::local(privateSandbox().server().now());
        back.hour += hoursOfABreak;
        back.minute = static_cast<int>(_random.between(0, 59));
        back.second = static_cast<int>(_random.between(0, 59));
        _lastAction = "a break until " + Time::format(Time::fromLocal(back), "%a %H:%M");
        Log::debug("monkey step {}: {}", _step, _lastAction);
        ++_breaks;
        retryRefusals();
        // Places not seen for long have become worth a visit, and those that go by the clock at once.
        redrawMap();
        _journey.run("background");
        _journey.run("time " + Time::format(Time::fromLocal(back), "%Y-%m-%dT%H:%M:%S"));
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
        const bool exhausted = choice < 0.25 && isExhausted();
        // Back from a break, a player goes back to what the hour may have opened, but not from a way that keeps paying.
        const std::vector<int> closing = closesToTheClock();
        const bool homeward = choice < 0.25 && closing.size() > 1 && closing[closing.size() - 2] < closing.back() &&
                              !_backStays.contains(place()) && !paysHere();
        // Now and then a player walks away, but not from a way that keeps paying.
        const bool isLeaving = exhausted || homeward || (choice < 0.04 && !paysHere());
        if (isLeaving && !isWatchingAFight()) {
            _lastAction = "back on " + Dialogs::getCurDialogName() +
                          (exhausted  ? ", which holds nothing new"
                           : homeward ? ", back to what the hour opened"
                                      : "");
            if (homeward) _homewardFrom = trail();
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
        if (_aimedAt) learnFrom(*std::exchange(_aimedAt, {}));
        const std::set<const Node*> movingBefore = aimed ? moving() : std::set<const Node*>{};
        _journey.advance(choice > 0.9 ? _random.real(0.3, 1.2) : _random.real(0.02, tapSeconds));
        stage().input().touchUp(Finger::position());
        if (aimed) watchWhatStarted(movingBefore);
    }

    /// A widget within reach paid last time it or one alike was touched, as the fight of a ladder.
    bool paysHere() {
        if (!_reachable) survey();
        return std::ranges::any_of(*_reachable, [this](const auto& entry) { return isGainful(entry.first); });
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
    bool isWatchingAFight() const { return place() == "BattleUI" && _stepsHere < stepsUntilPatient; }

    /// What the tutorial points at, if it does on the top screen.
    static Node* lessonTarget() {
        const std::string top = Dialogs::getCurDialogName();
        if (!GuideManager::isGuideStart() || GuideManager::getDialogName() != top) return nullptr;
        Node* target = GuideTargets::find(top, GuideManager::getUIName());
        return target && target->shown() ? target : nullptr;
    }

    /// A place from which no touch that the monkey knows leads to a novel widget. The map may not know yet of a place
    /// just found.
    bool isExhausted() {
        // A screen just opened may not have drawn what it holds yet, such as a hub that waits for its tabs.
        if (_stepsHere == 0) return false;
        const std::string here = place();
        const auto known = _widgetsOn.find(here);
        return known != _widgetsOn.end() && !distancesToNew().contains(here) &&
               std::ranges::none_of(known->second, [this](const std::string& key) { return isNovel(key); });
    }

    /// Where taps land now: the newest alert or popup, or else the top screen.
    static std::string place() {
        const std::vector<std::string> places = trail();
        return places.empty() ? "" : places.back();
    }

    /// The screens, then the popups over the top one, then the alerts: each place that a close or the back key
    /// leads back to.
    static std::vector<std::string> trail() {
        std::vector<std::string> places;
        for (const std::vector<std::string>& names : {Dialogs::stackedNames(), Dialogs::popupNames()})
            std::ranges::transform(names, std::back_inserter(places), placeOf);
        const std::string beneath = places.empty() ? "" : places.back();
        for (const std::string& alert : alertNames()) places.push_back(alert + " over " + beneath);
        return places;
    }

    /// The alerts that are up, but the one that says a reply is awaited. An alert goes by the place it stands over,
    /// and so do its buttons: the confirm of a tower's sweep is not the confirm of a purchase.
    static std::vector<std::string> alertNames() {
        std::vector<std::string> names;
        for (const std::string& id : Alerts::getAlertsTbl())
            if (const Screen* alert = Alerts::find(id); alert && id != Alerts::loading) names.push_back(alert->name());
        return names;
    }

    /// A widget by its path, without the box that names a widget that has no name of its own, which moves as lists
    /// scroll. A list's cell goes by its first text, as the same cell of a list shows another thing on another tab.
    static std::string keyOf(const Node& node) {
        const auto withoutBox = [](const std::string& path) { return path.substr(0, path.find(" (")); };
        if (node.name().empty()) return withoutBox(pathOf(node));
        // The names from the node up to the cell that holds it.
        std::vector<std::string> within;
        for (const Node* at = &node; at->parent(); at = at->parent()) {
            const auto* list = dynamic_cast<const RecyclingView*>(at->parent()->parent());
            if (!list || !list->indexOf(*at)) {
                if (!at->name().empty()) within.push_back(at->name());
                continue;
            }
            const std::vector<std::string> texts = textsWithin(*at);
            if (texts.empty()) break;
            std::string key =
                fmt::format("{}/\"{}\"", withoutBox(pathOf(*list)), Utf8::prefix(texts.front(), cellTextLength));
            for (auto name = within.rbegin(); name != within.rend(); ++name) key += "/" + *name;
            return key;
        }
        return withoutBox(pathOf(node));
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
        if (Int& visited = _visitedAt[here]; std::exchange(visited, _step) < _step - stepsUntilStale)
            _mapChanged = true;
        const std::map<std::string, Aim>& reachable = *_reachable;
        const std::map<std::string, int>& distances = distancesToNew();
        _closing = closesToTheClock();
        double best = std::numeric_limits<double>::infinity();
        const std::pair<const std::string, Aim>* chosen = nullptr;
        // Kept in one place for long, a player tries what he has touched least there: the Yes of an alert that he
        // always cancelled, however little such buttons did elsewhere.
        const bool isRestless = _stepsHere > stepsUntilPatient;
        for (const auto& entry : reachable) {
            const double weight = isRestless ? _touches[here + " " + entry.first] + _random.unit()
                                             : promise(here, entry.first, distances) + _random.unit() * 1.5;
            if (weight < best) best = weight, chosen = &entry;
        }
        if (!chosen) return std::nullopt;
        const auto& [key, aimed] = *chosen;
        if (aimed.dragTo) {
            // What a scroll shows is seen on the next step; where it leads is known at once. A scroll that brings
            // novel widgets in, such as a hub's further tabs, stays worth making on later visits, as a tab does.
            _lastAction = "a scroll of " + aimed.path;
            _tries[key] = triesToKnow;
            _revealing = {here, key, _widgetsOn[here]};
            _mapChanged = true;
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
            const auto [words, isInACell] = wordsOf(*node);
            if (isInACell && namesAnHour(words) && !_closers.contains(key)) hourly.insert(key);
            noteWords(key, words);
            // A cell's dot stands beside its icon.
            const bool isDotted = _dotted.contains(node) || _dotted.contains(node->parent());
            if (isDotted ? _dots.try_emplace(key, 0).second : _dots.erase(key) > 0) _mapChanged = true;
            _likenesses.try_emplace(key, likenessOf(*node));
            if (placeOf(screen) != here && !isFirstScreen) _aside.insert(here + " " + key);
            if (auto scroll = scrollOf(*node, here)) reachable.try_emplace(scroll->first, std::move(scroll->second));
        }
        std::set<std::string> keys;
        for (const auto& [key, aimed] : reachable) keys.insert(key);
        noteReveal(here, keys);
        noteClock(here, keys, hourly);
        if (std::set<std::string>& known = _widgetsOn[here]; known != keys) {
            known = std::move(keys);
            _mapChanged = true;
        }
    }

    /// A touch or a scroll that brought novel widgets onto its own place, as a tab does, was no vain try.
    void noteReveal(const std::string& here, const std::set<std::string>& keys) {
        // What a touch brings may come with the reply it awaits.
        if (Alerts::find(Alerts::loading)) return;
        const auto revealing = std::exchange(_revealing, {});
        if (!revealing) return;
        const auto& [place, key, before] = *revealing;
        if (place != here) return;
        // The tab that shows a hub's rows that tell the hours.
        for (const std::string& way : _clockWays[here])
            if (keys.contains(way) && !before.contains(way)) _bringsTheClock[here][way] = key;
        // What it brought before and does not show now, it no longer brings.
        std::set<std::string>& brought = _revealedBy[here][key];
        std::erase_if(brought, [&](const std::string& shown) { return !keys.contains(shown); });
        bool revealed = false;
        for (const std::string& shown : keys)
            if (!before.contains(shown) && isNovel(shown) && !isScroll(shown)) {
                brought.insert(shown);
                revealed = true;
            }
        if (!revealed) return;
        if (int& tries = _tries[key]; tries > 0) --tries;
        // Nor does it make its kind look fruitless: the other suspects of a stage may each show a button of their own.
        _fruitless[_likenesses[key]] = 0;
    }

    /// What a widget says, or the cell of a list that holds it, with its numbers left out: a count or a countdown that
    /// moved on says nothing new. A time on the hour, as opening hours go, stays a time. Whether it is a list's cell.
    static std::pair<std::string, bool> wordsOf(const Node& node) {
        const Node* within = &node;
        bool isInACell = false;
        for (const Node* at = &node; at->parent() && !isInACell; at = at->parent())
            if (const auto* list = dynamic_cast<const RecyclingView*>(at->parent()->parent());
                list && list->indexOf(*at)) {
                within = at;
                isInACell = true;
            }
        const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
        std::string words;
        for (const std::string& text : textsWithin(*within)) {
            for (std::size_t at = 0; at < text.size();) {
                if (!isDigit(text[at])) {
                    words += text[at++];
                    continue;
                }
                std::size_t end = at;
                while (end < text.size() && isDigit(text[end])) ++end;
                const bool isOnTheHour = end - at <= 2 && (at == 0 || text[at - 1] != ':') &&
                                         text.compare(end, 3, ":00") == 0 &&
                                         (end + 3 == text.size() || (text[end + 3] != ':' && !isDigit(text[end + 3])));
                words += isOnTheHour ? std::string(hourMark) : "#";
                at = isOnTheHour ? end + 3 : end;
            }
            words += '\n';
        }
        return {words, isInACell};
    }

    /// Keeps what a widget says.
    void noteWords(const std::string& key, std::string words) {
        std::string& seen = _wordsSeen[key];
        if (seen == words) return;
        seen = std::move(words);
        if (_wordsTaken.contains(key)) _mapChanged = true;
    }

    /// Words that name an hour of the day, as "Opens at 19:00"; the time of a message or a countdown names none.
    static bool namesAnHour(const std::string& words) { return Strings::contains(words, hourMark); }

    /// A way that says something else than when it was last taken, as a mode's row that now says it is open, draws
    /// the monkey once after each break.
    bool isReworded(const std::string& key) {
        const auto taken = _wordsTaken.find(key);
        return taken != _wordsTaken.end() && taken->second.second < _breaks && taken->second.first != _wordsSeen[key] &&
               !_leads[key].empty() && !_closers.contains(key);
    }

    /// Back at the game after a break, the player first looks at what the hour may have opened: a way towards a place
    /// that goes by the clock and that he has not looked at since comes before anything new. How far it leads from it.
    std::optional<int> towardsTheClock(const std::string& here, const std::vector<int>& closing,
                                       const std::string& key) {
        const int before = closing.back();
        // There, with its hours out of sight, the tab that shows them.
        if (before == 0) {
            // A hub just opened may not have drawn its rows yet: every tab would seem to bring them.
            if (_stepsHere == 0) return std::nullopt;
            const std::set<std::string>& seen = _clockWaysSeen[here].second;
            for (const auto& [way, tab] : _bringsTheClock[here])
                if (tab == key && !seen.contains(way)) return 0;
            return std::nullopt;
        }
        int nearest = std::numeric_limits<int>::max();
        // A close leads to what lies beneath.
        if (closing.size() > 1 && (_closers.contains(key) || looksLikeAClose(key)))
            nearest = closing[closing.size() - 2];
        for (const std::string& led : _leads[key]) nearest = std::min(nearest, distanceToTheClock(led));
        if (nearest < before) return nearest;
        return std::nullopt;
    }

    int distanceToTheClock(const std::string& place) const {
        const auto found = _toTheClock.find(place);
        return found == _toTheClock.end() ? std::numeric_limits<int>::max() : found->second;
    }

    /// For each place of the trail, how far it is from a place that goes by the clock, closing what lies above.
    std::vector<int> closesToTheClock() const {
        std::vector<int> distances;
        if (_toTheClock.empty()) return {std::numeric_limits<int>::max()};
        for (const std::string& place : trail()) {
            const int above = distances.empty() || distances.back() == std::numeric_limits<int>::max()
                                  ? std::numeric_limits<int>::max()
                                  : distances.back() + 1;
            distances.push_back(std::min(above, distanceToTheClock(place)));
        }
        if (distances.empty()) distances.push_back(std::numeric_limits<int>::max());
        return distances;
    }

    /// A place with a row whose words name an hour, as a hub's row that says when its mode opens, goes by the clock.
    void noteClock(const std::string& here, const std::set<std::string>& keys, const std::set<std::string>& hourly) {
        // What a place shows may come with the reply it awaits.
        if (Alerts::find(Alerts::loading)) return;
        std::set<std::string>& clockWays = _clockWays[here];
        clockWays.insert(hourly.begin(), hourly.end());
        auto& [since, seen] = _clockWaysSeen[here];
        if (std::exchange(since, _breaks) != _breaks) seen.clear();
        std::ranges::copy_if(clockWays, std::inserter(seen, seen.end()),
                             [&](const auto& way) { return keys.contains(way); });
        if (seen.empty()) return;
        if (_byTheClock.insert(here).second) {
            Log::debug("monkey step {}: {} goes by the clock", _step, here);
            redrawMap();
        }
        // Looked at again after a break, each of those rows in view once, it no longer draws the monkey until the next.
        if (seen.size() == clockWays.size() && std::exchange(_lookedInBreak[here], _breaks) != _breaks) redrawMap();
    }

    /// The widgets that a touch or a drag of one on the place brought in and the place does not show now.
    /// A drag of a list brings in, besides its own rows, what the drags after it bring: the far end of a tab strip is
    /// reached only through its middle.
    std::vector<std::string> broughtBy(const std::string& here, const std::string& key) {
        std::vector<std::string> hidden;
        const auto place = _revealedBy.find(here);
        if (place == _revealedBy.end() || _retryAt.contains(key)) return hidden;
        std::vector<std::string> ways{key};
        std::ranges::copy(furtherDrags(key), std::back_inserter(ways));
        for (const std::string& way : ways) {
            const auto found = place->second.find(way);
            if (found == place->second.end()) continue;
            std::ranges::copy_if(found->second, std::back_inserter(hidden), [&](const std::string& brought) {
                return !_widgetsOn[here].contains(brought) && std::ranges::count(hidden, brought) == 0;
            });
        }
        return hidden;
    }

    /// The drags of the same list on the same place that come after this one.
    static std::vector<std::string> furtherDrags(const std::string& key) {
        std::vector<std::string> further;
        const std::size_t mark = key.rfind(scrollMark);
        if (mark == std::string::npos) return further;
        const std::string list = key.substr(0, mark + scrollMark.size());
        for (int page = std::atoi(key.c_str() + list.size()) + 1; page <= pagesWorthScrolling; ++page)
            further.push_back(list + std::to_string(page));
        return further;
    }

    /// A widget of the place that brings back novel widgets which the place does not show now, as the tab of a page
    /// that still holds what was never touched, or widgets that bring such ones in their turn, as the start of a run
    /// brings the suspects, and a suspect its button. What a toast refused brings nothing until it is tried again.
    bool bringsNovel(const std::string& here, const std::string& key, int depth = 1) {
        return std::ranges::any_of(broughtBy(here, key), [&](const std::string& brought) {
            return isNovel(brought) || (depth > 0 && bringsNovel(here, brought, depth - 1));
        });
    }

    /// The widget that a hint rings, if a finger can reach it, now and then.
    std::optional<Aim> followHint(const std::string& here) {
        if (_hinted.empty() || !_random.chance(hintObedience)) return std::nullopt;
        Node& widget = *_random.pick(_hinted);
        const std::vector<Node*> reached = stage().input().nodesAt(widget.screenBox().center());
        if (reached.empty() || !reached.front()->isInside(widget)) return std::nullopt;
        const std::string key = keyOf(widget);
        _likenesses.try_emplace(key, likenessOf(widget));
        _lastAction = "a touch on the hinted " + pathOf(widget);
        _aimedAt = {here, key};
        return Aim{widget.screenBox().center()};
    }

    /// The screen that a widget stands on. The page that a hub embeds counts as beside the hub's own widgets, so that
    /// the monkey looks along the tabs before it goes into the page of one.
    static std::string screenOf(const Node& node) {
        for (const Node* at = &node; at; at = at->parent())
            if (dynamic_cast<const Screen*>(at)) return at->name();
        return "";
    }

    /// A screen that embeds a page, as a hub shows the page of its chosen tab, is a place for each page: so what
    /// each page still holds is remembered while another is shown, each tab is the way to its page, and hubs that
    /// share the screen are told apart by the page they open on.
    static std::string placeOf(const std::string& name) {
        const Screen* screen = Dialogs::find(name);
        const Screen* page = screen ? pageWithin(*screen) : nullptr;
        return page ? name + ":" + page->name() : name;
    }

    static const Screen* pageWithin(const Node& node) {
        for (const Node* child : node.children()) {
            if (!child->visible()) continue;
            if (const auto* page = dynamic_cast<const Screen*>(child)) return page;
            if (const Screen* page = pageWithin(*child)) return page;
        }
        return nullptr;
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
        // A list whose cells opened new screens promises more of them further on.
        const std::string within = likenessOf(node) + "/";
        int& promising = _fruitful[_likenesses.try_emplace(key, likenessOf(node) + " scroll").first->second];
        for (auto alike = _fruitful.lower_bound(within); alike != _fruitful.end() && alike->first.starts_with(within);
             ++alike)
            promising = std::max(promising, alike->second);
        return std::pair(std::move(key), Aim{from, to, pathOf(node)});
    }

    void learnFrom(std::pair<std::string, std::string> touch) {
        const auto& [here, key] = touch;
        ++_touches[here + " " + key];
        if (auto dot = _dots.find(key); dot != _dots.end() && ++dot->second == touchesPerDot) _mapChanged = true;
        _touchedLikenesses.insert(_likenesses[key]);
        if (++_tries[key] == triesToKnow) _mapChanged = true;
        _revealing = {here, key, _widgetsOn[here]};
        _touched = std::move(touch);
        _trailBefore = trail();
        Message::history().clear();
        if (const auto seen = _wordsSeen.find(key); seen != _wordsSeen.end()) {
            if (isReworded(key)) _mapChanged = true;
            _wordsTaken[key] = {seen->second, _breaks};
        }
    }

    /// What the clock or the player's level closed may be open now. A new level may open anything that was refused.
    void retryRefusals(bool hasLevelledUp = false) {
        for (auto refused = _retryAt.begin(); refused != _retryAt.end();) {
            if (refused->second > _breaks && !hasLevelledUp) {
                ++refused;
                continue;
            }
            const std::string& key = refused->first;
            _tries[key] = 0;
            _fruitless[_likenesses[key]] = 0;
            _outcomes[leafOf(key)].clear();
            // It counts as a way to where it led again.
            std::erase_if(_misses, [&](const auto& miss) { return miss.first.ends_with(" " + key); });
            refused = _retryAt.erase(refused);
            _mapChanged = true;
        }
    }

    /// Like a widget that closed its place, or named so.
    bool looksLikeAClose(const std::string& key) {
        return _closingLikenesses.contains(_likenesses[key]) || Strings::contains(leafOf(key), "close");
    }

    static bool isScroll(const std::string& key) { return Strings::contains(key, scrollMark); }

    static std::string leafOf(const std::string& key) { return key.substr(key.rfind('/') + 1); }

    /// Where it leads is known, or that it leads nowhere. A touch may miss what a widget does: while the reply that
    /// the one before awaits drips in, nothing happens.
    bool isKnown(const std::string& key) {
        return !_leads[key].empty() || _closers.contains(key) || _tries[key] >= triesToKnow;
    }

    /// Lower is better.
    double promise(const std::string& here, const std::string& key, const std::map<std::string, int>& distances) {
        const int touches = _touches[here + " " + key];
        // What the hour opened comes first, once a break.
        if (isReworded(key) && _byTheClock.contains(here)) return -1;
        if (isOnAStreak(key)) return 0.5;
        if (const std::optional<int> toward = towardsTheClock(here, _closing, key)) return 0.5 + 0.5 * *toward;
        if (isGainful(key) || isLucky(key) || isDotted(key) || isReworded(key)) return 1.5;
        if (!isKnown(key)) {
            // Widgets like those that opened screens not seen before, such as the tabs of a hub, come first.
            const std::string& likeness = _likenesses[key];
            // A close is for when the place has shown what it holds.
            return 1 + 0.5 * (_fruitless[likeness] + _tries[key]) + 2 * isForeseen(key) -
                   fruitfulBonus * std::min(_fruitful[likeness], mostFruitful) + closeDelay * looksLikeAClose(key) +
                   scrollDelay * isScroll(key) + asideDelay * _aside.contains(here + " " + key);
        }
        if (bringsNovel(here, key)) return 2 + 0.1 * std::min(touches, 10);
        const auto distanceTo = [&](const std::string& place) {
            const auto found = distances.find(place);
            return found == distances.end() ? std::numeric_limits<int>::max() : found->second;
        };
        // Only a way closer to something new is worth taking. A close leads to what lies beneath now, and is the way
        // on from a place that holds nothing new.
        const int before = distanceTo(here);
        int nearest = before;
        if (_closesOn.contains(here + " " + key)) {
            const std::vector<std::string> places = trail();
            if (places.size() > 1) nearest = distanceTo(places[places.size() - 2]);
            if (nearest >= before && before == std::numeric_limits<int>::max()) return 4 + 0.1 * std::min(touches, 10);
        }
        for (const std::string& led : _leads[key]) nearest = std::min(nearest, distanceTo(led));
        for (const std::string& brought : broughtBy(here, key))
            for (const std::string& led : _leads[brought]) nearest = std::min(nearest, distanceTo(led));
        if (nearest < before) return 2.5 + nearest + 0.1 * std::min(touches, 10) + 2 * _misses[here + " " + key];
        return 6 + 2 * touches;
    }

    /// Not known, and not like those that were touched in vain.
    bool isNovel(const std::string& key) {
        if (isGainful(key) || isLucky(key) || isDotted(key) || isReworded(key)) return true;
        return !isKnown(key) && _fruitless[_likenesses[key]] < fruitlessTouches && !isForeseen(key);
    }

    bool isDotted(const std::string& key) {
        const auto found = _dots.find(key);
        return found != _dots.end() && found->second < touchesPerDot && !_leads[key].empty() && !_closers.contains(key);
    }

    bool isLucky(const std::string& key) {
        return isKnown(key) && !_closers.contains(key) && _fruitful[_likenesses[key]] >= luckyTouches;
    }

    /// A cell of a list pays as the cell alike did: the rows that a reply brings are new, as the next opponents on a
    /// ladder, but their buttons do what those before did.
    bool isGainful(const std::string& key) const {
        if (const auto found = _gainful.find(key); found != _gainful.end() && found->second > 0) return true;
        const auto likeness = _likenesses.find(key);
        if (!isCell(key) || likeness == _likenesses.end()) return false;
        const auto alike = _gainfulAlike.find(likeness->second);
        return alike != _gainfulAlike.end() && alike->second > 0;
    }

    bool isOnAStreak(const std::string& key) const {
        const auto likeness = _likenesses.find(key);
        return likeness != _likenesses.end() && likeness->second == _streak.first && _streak.second <= gainsInARow &&
               isGainful(key);
    }

    /// A widget within a list's cell, known by the cell's first text.
    static bool isCell(const std::string& key) { return Strings::contains(key, "/\""); }

    /// The commander's level and experience, which only grow.
    static std::pair<Int, Int> standing() { return {PlayerData.lv, PlayerData.exp}; }

    /// Credits the ways that led to a gain. A spoiled reply may show any level; it teaches nothing, and it may have
    /// come at the end of the step before. The replies after it are true again.
    void noteGain() {
        const std::pair<Int, Int> now = standing();
        if (now > _standing && _spoiledAt < _step - 1 && !_loggingIn) {
            if (now.first > _standing.first) retryRefusals(true);
            Log::debug("monkey gain: {}", Strings::join(std::vector<std::string>(_ways.begin(), _ways.end()), " | "));
            if (!_ways.empty()) {
                const std::string& likeness = _likenesses[_ways.back()];
                _streak = {likeness, _streak.first == likeness ? _streak.second + 1 : 1};
            }
            for (const std::string& key : _ways) {
                if (std::exchange(_gainful[key], triesWithoutGain) <= 0) _mapChanged = true;
                if (isCell(key) && std::exchange(_gainfulAlike[_likenesses[key]], triesWithoutGain) <= 0)
                    _mapChanged = true;
            }
            _ways.clear();
        }
        _standing = now;
    }

    /// The last few touches of widgets of the same name, anywhere, all did the same or nothing, and found nothing new:
    /// item icons everywhere show a tip, or nothing. A widget of a kind never touched is worth one touch whatever its
    /// name: the icon of a page's own gift may open that gift's contents.
    bool isForeseen(const std::string& key) {
        if (!_touchedLikenesses.contains(_likenesses[key])) return false;
        const std::deque<std::string>& outcomes = _outcomes[leafOf(key)];
        if (std::ssize(outcomes) < fruitlessTouches || std::ranges::count(outcomes, foundNew) > 0) return false;
        const auto done = std::ranges::find_if(outcomes, [](const std::string& opened) { return !opened.empty(); });
        return done != outcomes.end() && std::ranges::all_of(outcomes, [&](const std::string& opened) {
                   return opened.empty() || opened == *done;
               });
    }

    /// How many touches away each place is from one with a novel widget, or from one not visited for long.
    const std::map<std::string, int>& distancesToNew() {
        // The map changes with nearly every step; it is redrawn now and then.
        if (!_mapChanged || _step < _distancesDrawnAt + stepsBetweenMaps) return _distances;
        _mapChanged = false;
        _distancesDrawnAt = _step;
        std::map<std::string, std::vector<std::string>> leadingTo;
        std::vector<std::vector<std::string>> bands(1);
        _distances.clear();
        for (const auto& [where, keys] : _widgetsOn)
            for (const std::string& key : keys) {
                if (isNovel(key) && _distances.try_emplace(where, 0).second) bands[0].push_back(where);
                if (_misses[where + " " + key] >= missesToDoubt) continue;
                for (const std::string& led : _leads[key]) leadingTo[led].push_back(where);
            }
        for (const auto& [where, revealers] : _revealedBy)
            for (const auto& [key, brought] : revealers) {
                if (bringsNovel(where, key) && _distances.try_emplace(where, 0).second) bands[0].push_back(where);
                // The rows further down a list lead on from its place as the rows it shows do.
                for (const std::string& hidden : brought)
                    for (const std::string& led : _leads[hidden]) leadingTo[led].push_back(where);
            }
        drawWaysToTheClock(leadingTo);
        for (std::size_t distance = 0; distance < bands.size(); ++distance) {
            if (distance == staleDistance)
                for (const auto& [where, visited] : _visitedAt)
                    if (visited < _step - stepsUntilStale && _distances.try_emplace(where, distance).second)
                        bands[distance].push_back(where);
            for (std::size_t index = 0; index < bands[distance].size(); ++index)
                for (const std::string& from : leadingTo[bands[distance][index]])
                    if (_distances.try_emplace(from, static_cast<int>(distance) + 1).second) {
                        if (bands.size() <= distance + 1) bands.resize(distance + 2);
                        bands[distance + 1].push_back(from);
                    }
            if (distance + 1 == bands.size() && distance < staleDistance) bands.resize(distance + 2);
        }
        return _distances;
    }

    /// Redraws the map at the next look, as what it leads to matters at once.
    void redrawMap() {
        _mapChanged = true;
        _distancesDrawnAt = -stepsBetweenMaps;
    }

    /// How many touches away each place is from one that goes by the clock and was not looked at since the break.
    void drawWaysToTheClock(std::map<std::string, std::vector<std::string>>& leadingTo) {
        _toTheClock.clear();
        std::vector<std::string> reached;
        for (const std::string& where : _byTheClock)
            if (_lookedInBreak[where] < _breaks && _toTheClock.try_emplace(where, 0).second) reached.push_back(where);
        for (std::size_t index = 0; index < reached.size(); ++index)
            for (const std::string& from : leadingTo[reached[index]])
                if (_toTheClock.try_emplace(from, _toTheClock[reached[index]] + 1).second) reached.push_back(from);
    }

    void collect(Node& node, std::vector<Node*>& touchable) {
        if (!node.visible()) return;
        if (node.name() == hintName && node.parent()) _hinted.push_back(node.parent());
        if (std::ranges::count(dotNames, node.name()) > 0 && node.parent()) _dotted.insert(node.parent());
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
        const bool hasClosed = std::ranges::count(_trailBefore, now) > 0 && now != where;
        if (hasClosed) {
            _closingLikenesses.insert(_likenesses[key]);
            _closers.insert(key);
            if (_closesOn.insert(where + " " + key).second) _mapChanged = true;
        } else {
            _opened.push_back(now);
        }
        std::set<std::string>& leads = _leads[key];
        // A close went where a close goes, whatever else the widget once led to.
        const bool isMissed =
            !hasClosed && !leads.empty() &&
            std::ranges::none_of(_opened, [&](const std::string& led) { return leads.contains(led); });
        int& misses = _misses[where + " " + key];
        const bool wasDoubted = misses >= missesToDoubt;
        misses = isMissed ? misses + 1 : 0;
        if (wasDoubted != (misses >= missesToDoubt)) _mapChanged = true;
        for (const std::string& led : _opened)
            if (led != where && leads.insert(led).second) _mapChanged = true;
        const bool hasLed = std::ranges::any_of(_opened, [&](const auto& led) { return led != where; });
        // Gone on from a place that goes by the clock, into what the hour opened, the monkey is done with it until the
        // next break, and does not turn back to see its other rows.
        if (hasLed && !hasClosed && _byTheClock.contains(where) &&
            std::exchange(_lookedInBreak[where], _breaks) != _breaks)
            redrawMap();
        if (hasLed) {
            forgetWaysNotTaken(key, leads);
            _ways.push_back(key);
            if (_ways.size() > touchesCredited) _ways.pop_front();
        }
        if (auto gainful = _gainful.find(key); gainful != _gainful.end() && --gainful->second == 0) _mapChanged = true;
        if (auto alike = _gainfulAlike.find(_likenesses[key]);
            isCell(key) && alike != _gainfulAlike.end() && --alike->second == 0)
            _mapChanged = true;
        // A toast and nothing else: the widget refused, for now.
        if (!Message::history().empty() && std::ranges::all_of(_opened, [&](const auto& led) { return led == where; }))
            _retryAt[key] = _breaks + std::min(++_refusals[key], mostBreaksBeforeRetry);
        int& fruitless = _fruitless[_likenesses[key]];
        const bool wasInVain = fruitless >= fruitlessTouches, wasForeseen = isForeseen(key);
        fruitless = _foundNew ? 0 : fruitless + 1;
        // Only the latest touches count: item icons open a tip, new the first time and then again and again.
        int& fruitful = _fruitful[_likenesses[key]];
        if (_foundNew && !hasClosed) fruitful = std::min(fruitful + 1, mostFruitful);
        if (!_foundNew) fruitful = std::max(fruitful - 1, 0);
        std::deque<std::string>& outcomes = _outcomes[leafOf(key)];
        outcomes.push_back(_foundNew ? std::string(foundNew) : Strings::join(_opened, " "));
        if (std::ssize(outcomes) > fruitlessTouches) outcomes.pop_front();
        if (wasInVain != (fruitless >= fruitlessTouches) || wasForeseen != isForeseen(key)) _mapChanged = true;
        _touched.reset();
        _opened.clear();
        _foundNew = false;
    }

    /// A widget that led elsewhere, twice running, and not to a place it once led to, no longer leads there: the
    /// guild button leads to the hall once the player has joined, no longer to the finder.
    void forgetWaysNotTaken(const std::string& key, std::set<std::string>& leads) {
        for (auto led = leads.begin(); led != leads.end();) {
            int& untaken = _untaken[key + " " + *led];
            untaken = std::ranges::count(_opened, *led) > 0 ? 0 : untaken + 1;
            if (untaken < missesToDoubt) {
                ++led;
                continue;
            }
            untaken = 0;
            led = leads.erase(led);
            _mapChanged = true;
        }
    }

    void notePlace() {
        std::vector<std::string> place = Dialogs::popupNames();
        place.push_back(Dialogs::getCurDialogName());
        _stepsHere = place == _place ? _stepsHere + 1 : 0;
        _place = std::move(place);
        if (_stepsHere > stepsUntilTrapped)
            throw Failure(fmt::format("no way out of {} at step {}", Strings::join(_place, " over "), _step));
    }

    /// The back key that was to lead towards what the hour opened and went nowhere beneath, as on a screen that asks
    /// whether to leave, is not taken there again for that.
    void noteHomeward() {
        if (_homewardFrom.empty()) return;
        const std::vector<std::string> before = std::exchange(_homewardFrom, {});
        if (std::ranges::count(before, place()) == 0 || place() == before.back()) _backStays.insert(before.back());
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
    Int _step = 0;
    int _logins = 0;
    bool _loggingIn = false;
    bool _mangled = false;
    /// The step in which a reply was last spoiled.
    Int _spoiledAt = -2;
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
    /// Touches of widgets alike that opened a screen not seen before.
    std::map<std::string, int> _fruitful;
    /// By the name of a widget, what the last few touches of such widgets opened.
    std::map<std::string, std::deque<std::string>> _outcomes;
    std::set<std::string> _touchedLikenesses;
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
    /// By place, the widgets that closed what they were on there. A bar's button may close a screen on one place and
    /// open one on another.
    std::set<std::string> _closesOn;
    /// By widget and a place it led to, the touches since it last led there.
    std::map<std::string, int> _untaken;
    std::set<std::string> _closingLikenesses;
    /// By place, the widgets beside where taps land: the bars around a screen, the screen under a popup.
    std::set<std::string> _aside;
    /// By place and widget, the touches since one last led where the widget has led before: a refusal comes once.
    std::map<std::string, int> _misses;
    bool _foundNew = false;
    /// Breaks taken; by widget, how often a toast refused it and after which break to try it again.
    int _breaks = 0;
    std::map<std::string, int> _refusals;
    std::map<std::string, int> _retryAt;
    /// The touches that led elsewhere since the last gain, and how many more touches of each gainful one may gain
    /// nothing before it no longer draws the monkey.
    std::deque<std::string> _ways;
    std::map<std::string, int> _gainful;
    /// By likeness, how many more touches of cells alike may gain nothing before they no longer draw the monkey.
    std::map<std::string, int> _gainfulAlike;
    /// The widgets alike whose touch brought the last gains, and how many gains running.
    std::pair<std::string, int> _streak;
    std::pair<Int, Int> _standing = standing();
    /// By place and widget, the novel widgets that a touch of it brought onto the place, as a tab brings its page:
    /// what the place holds while another tab is shown.
    std::map<std::string, std::map<std::string, std::set<std::string>>> _revealedBy;
    /// The place, the widget and the widgets there of the last touch, until the next survey.
    std::optional<std::tuple<std::string, std::string, std::set<std::string>>> _revealing;
    /// What a finger can reach on this step, once surveyed.
    std::optional<std::map<std::string, Aim>> _reachable;
    /// The widgets that wear a hint, on this step.
    std::vector<Node*> _hinted;
    /// The widgets that wear a red dot on this step; by widget, the touches since its dot lit up.
    std::set<const Node*> _dotted;
    std::map<std::string, int> _dots;
    /// By place, the step of the last visit.
    std::map<std::string, Int> _visitedAt;
    static constexpr std::string_view hourMark = "#:00";
    /// By widget, what it said at the last look, and what it said when last taken, after which break.
    std::map<std::string, std::string> _wordsSeen;
    /// By place, the break after which the monkey last looked at it; the places that go by the clock.
    std::map<std::string, int> _lookedInBreak;
    std::set<std::string> _byTheClock;
    std::map<std::string, int> _toTheClock;
    /// By place, its ways that name an hour, and the widget there that last brought them into view.
    std::map<std::string, std::set<std::string>> _clockWays;
    std::map<std::string, std::map<std::string, std::string>> _bringsTheClock;
    /// By place, those rows in view since which break.
    std::map<std::string, std::pair<int, std::set<std::string>>> _clockWaysSeen;
    /// For each place of the trail on this step, how far it is from one.
    std::vector<int> _closing;
    /// The trail before a back towards one; the places where the back key leads nowhere beneath.
    std::vector<std::string> _homewardFrom;
    std::set<std::string> _backStays;
    std::map<std::string, std::pair<std::string, int>> _wordsTaken;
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
