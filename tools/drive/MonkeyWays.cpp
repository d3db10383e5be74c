#include "tools/drive/MonkeyWays.h"

#include "app/data/PlayerData.h"
#include "app/manager/core/Alerts.h"
#include "app/manager/core/Message.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "tools/drive/MonkeyClock.h"
#include "tools/drive/MonkeyPace.h"
#include "tools/drive/MonkeyPlaces.h"

#include <algorithm>
#include <limits>

namespace sortie::drive::monkey {
namespace {

using Places::isCell;
using Places::isScroll;
using Places::leafOf;

/// A red dot or a reward badge on a way to another place, as a bar's button or a hub's row, says there is something to
/// do there: it draws the player as a widget never touched does, for a touch or two each time it lights up.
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
/// The map changes with nearly every step; it is redrawn now and then.
constexpr Int stepsBetweenMaps = 5;
/// A place not visited for so long may have changed: it draws the monkey as a place two touches nearer would.
constexpr Int stepsUntilStale = 1500;
constexpr int staleDistance = 2;
/// What a list shows now comes before what a drag may bring in.
constexpr double scrollDelay = 0.5;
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
constexpr std::string_view foundNew = "a screen not seen before";

/// The commander's level and experience, which only grow.
std::pair<Int, Int> standing() {
    return {PlayerData.lv, PlayerData.exp};
}

/// The drags of the same list on the same place that come after this one.
std::vector<std::string> furtherDrags(const std::string& key) {
    std::vector<std::string> further;
    const std::size_t mark = key.rfind(Places::scrollMark);
    if (mark == std::string::npos) return further;
    const std::string list = key.substr(0, mark + Places::scrollMark.size());
    for (int page = std::atoi(key.c_str() + list.size()) + 1; page <= Places::pagesWorthScrolling; ++page)
        further.push_back(list + std::to_string(page));
    return further;
}

} // namespace

Ways::Ways(const Pace& pace, Clock& clock)
    : _pace(pace), _clock(clock), _distancesDrawnAt(-stepsBetweenMaps), _standing(standing()) {}

// ---- What a look at the place finds

void Ways::noteWidget(const std::string& here, const std::string& key, const std::string& likeness, bool isDotted,
                      bool isAside) {
    if (isDotted ? _dots.try_emplace(key, 0).second : _dots.erase(key) > 0) _mapChanged = true;
    _likenesses.try_emplace(key, likeness);
    if (isAside) _aside.insert(here + " " + key);
}

void Ways::noteLikeness(const std::string& key, const std::string& likeness) {
    _likenesses.try_emplace(key, likeness);
}

void Ways::noteScroll(const std::string& key, const std::string& likeness) {
    const std::string within = likeness + "/";
    int& promising = _fruitful[_likenesses.try_emplace(key, likeness + " scroll").first->second];
    for (auto alike = _fruitful.lower_bound(within); alike != _fruitful.end() && alike->first.starts_with(within);
         ++alike)
        promising = std::max(promising, alike->second);
}

void Ways::noteWidgetsOn(const std::string& here, std::set<std::string> keys, const std::set<std::string>& hourly) {
    noteReveal(here, keys);
    _clock.noteClock(here, keys, hourly);
    if (std::set<std::string>& known = _widgetsOn[here]; known != keys) {
        known = std::move(keys);
        _mapChanged = true;
    }
}

void Ways::noteVisit(const std::string& here) {
    if (Int& visited = _visitedAt[here]; std::exchange(visited, _pace.step) < _pace.step - stepsUntilStale)
        _mapChanged = true;
}

void Ways::see(std::string_view name) {
    if (_seen.emplace(name).second) _foundNew = true;
    if (_touched) _opened.emplace_back(name);
}

/// A touch or a scroll that brought novel widgets onto its own place, as a tab does, was no vain try.
void Ways::noteReveal(const std::string& here, const std::set<std::string>& keys) {
    // What a touch brings may come with the reply it awaits.
    if (Alerts::find(Alerts::loading)) return;
    const auto revealing = std::exchange(_revealing, {});
    if (!revealing) return;
    const auto& [place, key, before] = *revealing;
    if (place != here) return;
    _clock.noteRevealed(here, key, keys, before);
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

// ---- Choosing

/// The widgets that a touch or a drag of one on the place brought in and the place does not show now.
/// A drag of a list brings in, besides its own rows, what the drags after it bring: the far end of a tab strip is
/// reached only through its middle.
std::vector<std::string> Ways::broughtBy(const std::string& here, const std::string& key) {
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

/// A widget of the place that brings back novel widgets which the place does not show now, as the tab of a page
/// that still holds what was never touched, or widgets that bring such ones in their turn, as the start of a run
/// brings the suspects, and a suspect his button. What a toast refused brings nothing until it is tried again.
bool Ways::bringsNovel(const std::string& here, const std::string& key, int depth) {
    return std::ranges::any_of(broughtBy(here, key), [&](const std::string& brought) {
        return isNovel(brought) || (depth > 0 && bringsNovel(here, brought, depth - 1));
    });
}

bool Ways::looksLikeAClose(const std::string& key) {
    return _closingLikenesses.contains(_likenesses[key]) || Strings::contains(leafOf(key), "close");
}

/// Where it leads is known, or that it leads nowhere. A touch may miss what a widget does: while the reply that
/// the one before awaits drips in, nothing happens.
bool Ways::isKnown(const std::string& key) {
    return !_leads[key].empty() || _closers.contains(key) || _tries[key] >= triesToKnow;
}

double Ways::promise(const std::string& here, const std::string& key, const std::map<std::string, int>& distances) {
    const int touches = _touches[here + " " + key];
    // What the hour opened comes first, once a break.
    if (_clock.isReworded(key) && _clock.goesByTheClock(here)) return -1;
    if (isOnAStreak(key)) return 0.5;
    if (const std::optional<int> toward = _clock.towardsTheClock(here, key)) return 0.5 + 0.5 * *toward;
    if (isGainful(key) || isLucky(key) || isDotted(key) || _clock.isReworded(key)) return 1.5;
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
        const std::vector<std::string> places = Places::trail();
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
bool Ways::isNovel(const std::string& key) {
    if (isGainful(key) || isLucky(key) || isDotted(key) || _clock.isReworded(key)) return true;
    return !isKnown(key) && _fruitless[_likenesses[key]] < fruitlessTouches && !isForeseen(key);
}

bool Ways::isDotted(const std::string& key) {
    const auto found = _dots.find(key);
    return found != _dots.end() && found->second < touchesPerDot && !_leads[key].empty() && !_closers.contains(key);
}

bool Ways::isLucky(const std::string& key) {
    return isKnown(key) && !_closers.contains(key) && _fruitful[_likenesses[key]] >= luckyTouches;
}

bool Ways::isGainful(const std::string& key) const {
    if (const auto found = _gainful.find(key); found != _gainful.end() && found->second > 0) return true;
    const auto likeness = _likenesses.find(key);
    if (!isCell(key) || likeness == _likenesses.end()) return false;
    const auto alike = _gainfulAlike.find(likeness->second);
    return alike != _gainfulAlike.end() && alike->second > 0;
}

bool Ways::isOnAStreak(const std::string& key) const {
    const auto likeness = _likenesses.find(key);
    return likeness != _likenesses.end() && likeness->second == _streak.first && _streak.second <= gainsInARow &&
           isGainful(key);
}

/// The last few touches of widgets of the same name, anywhere, all did the same or nothing, and found nothing new:
/// item icons everywhere show a tip, or nothing. A widget of a kind never touched is worth one touch whatever its
/// name: the icon of a page's own gift may open that gift's contents.
bool Ways::isForeseen(const std::string& key) {
    if (!_touchedLikenesses.contains(_likenesses[key])) return false;
    const std::deque<std::string>& outcomes = _outcomes[leafOf(key)];
    if (std::ssize(outcomes) < fruitlessTouches || std::ranges::count(outcomes, foundNew) > 0) return false;
    const auto done = std::ranges::find_if(outcomes, [](const std::string& opened) { return !opened.empty(); });
    return done != outcomes.end() &&
           std::ranges::all_of(outcomes, [&](const std::string& opened) { return opened.empty() || opened == *done; });
}

bool Ways::isExhausted(const std::string& here) {
    // A screen just opened may not have drawn what it holds yet, such as a hub that waits for its tabs.
    if (_pace.stepsHere == 0) return false;
    const auto known = _widgetsOn.find(here);
    return known != _widgetsOn.end() && !distancesToNew().contains(here) &&
           std::ranges::none_of(known->second, [this](const std::string& key) { return isNovel(key); });
}

const std::map<std::string, int>& Ways::distancesToNew() {
    if (!_mapChanged || _pace.step < _distancesDrawnAt + stepsBetweenMaps) return _distances;
    _mapChanged = false;
    _distancesDrawnAt = _pace.step;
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
    _clock.drawWaysToTheClock(leadingTo);
    for (std::size_t distance = 0; distance < bands.size(); ++distance) {
        if (distance == staleDistance)
            for (const auto& [where, visited] : _visitedAt)
                if (visited < _pace.step - stepsUntilStale && _distances.try_emplace(where, distance).second)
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

void Ways::redrawMap() {
    _mapChanged = true;
    _distancesDrawnAt = -stepsBetweenMaps;
}

// ---- Learning

void Ways::noteScrollTaken(const std::string& here, const std::string& key) {
    // A scroll that brings novel widgets in, such as a hub's further tabs, stays worth making on later visits, as a
    // tab does.
    _tries[key] = triesToKnow;
    _revealing = {here, key, _widgetsOn[here]};
    _mapChanged = true;
}

void Ways::learnFrom(std::pair<std::string, std::string> touch) {
    const auto& [here, key] = touch;
    ++_touches[here + " " + key];
    if (auto dot = _dots.find(key); dot != _dots.end() && ++dot->second == touchesPerDot) _mapChanged = true;
    _touchedLikenesses.insert(_likenesses[key]);
    if (++_tries[key] == triesToKnow) _mapChanged = true;
    _revealing = {here, key, _widgetsOn[here]};
    _touched = std::move(touch);
    _trailBefore = Places::trail();
    Message::history().clear();
    // By the copy kept, as the touch itself has been moved there.
    _clock.noteTaken(_touched->second);
}

void Ways::retryRefusals(bool hasLevelledUp) {
    for (auto refused = _retryAt.begin(); refused != _retryAt.end();) {
        if (refused->second > _pace.breaks && !hasLevelledUp) {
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

void Ways::noteGain(Int spoiledAt) {
    const std::pair<Int, Int> now = standing();
    if (now > _standing && spoiledAt < _pace.step - 1 && !_pace.isLoggingIn) {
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

void Ways::noteStanding() {
    _standing = standing();
}

void Ways::noteLead() {
    if (!_touched) return;
    const auto& [where, key] = *_touched;
    const std::string now = Places::place();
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
    const bool isMissed = !hasClosed && !leads.empty() &&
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
    if (hasLed && !hasClosed && _clock.noteGoneOn(where)) redrawMap();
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
        _retryAt[key] = _pace.breakToRetryAfter(++_refusals[key]);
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
void Ways::forgetWaysNotTaken(const std::string& key, std::set<std::string>& leads) {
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

} // namespace sortie::drive::monkey
