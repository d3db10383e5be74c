// A seeded random player, against a sandbox that now and then misbehaves.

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
#include "tools/drive/Command.h"
#include "tools/drive/Finger.h"
#include "tools/drive/PrivateSandbox.h"
#include "tools/drive/Tree.h"

#include <algorithm>

namespace sortie::drive {
namespace {

using Fault = sandbox::InProcessNet::Fault;

constexpr double faultChance = 0.06;
/// A finger rests a few frames on what it taps.
constexpr double tapSeconds = 0.12;
constexpr double lessonObedience = 0.6;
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
            _journey.advance(_stepsHere > stepsUntilPatient ? 1 : _random.chance(0.03) ? 2 : _random.real(0.03, 0.2));
            if (host::quitRequested()) host::reset(); // the player starts the game again
            notePlace();
            noteLesson();
        }
        report();
    }

private:
    void hear(Log::Level level, std::string_view line) {
        if (constexpr std::string_view opening = "opening "; line.starts_with(opening))
            _seen.emplace(line.substr(opening.size()));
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
        const Size screen = stage().visibleSize();
        const auto anywhere = [&] { return Vec2(_random.real(0, screen.width), _random.real(0, screen.height)); };
        const double choice = _random.unit();
        if (stage().input().focused() && choice < 0.7) {
            const char* const texts[] = {"Ace",  "42", "[color=1,2]{1}%&+",
                                         "战机", " ",  "a very long text, longer than most boxes take"};
            stage().input().type(_random.pick(texts));
            return stage().input().clearFocus();
        }
        if (choice < 0.04) {
            _lastAction = "back on " + Dialogs::getCurDialogName();
            return _journey.run("back");
        }
        const std::optional<Vec2> aimed = choice < 0.1 ? std::nullopt : aim();
        const Vec2 point = aimed.value_or(anywhere());
        if (!aimed)
            _lastAction =
                fmt::format("a touch at ({:.0f}, {:.0f}) on {}", point.x, point.y, Dialogs::getCurDialogName());
        Finger::pressAt(point);
        if (choice > 0.93)
            Finger::moveTo(_journey, anywhere(), 0.15);
        else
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

    /// A widget that a finger can reach, with a liking for those that were touched least.
    std::optional<Vec2> aim() {
        std::vector<std::pair<double, Node*>> candidates;
        collect(stage().root(), candidates);
        // The veil lets only the lesson's widget through, and a player mostly does as the lesson says.
        if (Node* target = lessonTarget(); target && _random.chance(lessonObedience)) {
            _lastAction = "a touch on the lesson's " + pathOf(*target);
            return target->screenBox().center();
        }
        std::ranges::stable_sort(candidates, {}, &std::pair<double, Node*>::first);
        candidates.resize(std::min<std::size_t>(candidates.size(), 40));
        for (const auto& [weight, node] : candidates) {
            const Vec2 point = node->screenBox().center();
            const std::vector<Node*> reached = stage().input().nodesAt(point);
            if (reached.empty() || !reached.front()->isInside(*node)) continue;
            _lastAction = "a touch on " + pathOf(*node);
            ++_touches[pathOf(*node)];
            return point;
        }
        return std::nullopt;
    }

    void collect(Node& node, std::vector<std::pair<double, Node*>>& candidates) {
        if (!node.visible()) return;
        // The bars and the screens that were open before the monkey came are never heard opening.
        if (dynamic_cast<const Screen*>(&node)) _seen.insert(node.name());
        if (node.touchEnabled()) candidates.emplace_back((1 + _touches[pathOf(node)]) * _random.unit(), &node);
        for (Node* child : node.children()) collect(*child, candidates);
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
    std::map<std::string, int> _touches;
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
