#include "tools/drive/MonkeyClock.h"

#include "app/manager/core/Alerts.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/RecyclingView.h"
#include "tools/drive/MonkeyPace.h"
#include "tools/drive/MonkeyPlaces.h"
#include "tools/drive/MonkeyWays.h"
#include "tools/drive/Tree.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace sortie::drive::monkey {
namespace {

/// What stands for a time on the hour in the words of a widget.
constexpr std::string_view hourMark = "#:00";

/// What a widget says, or the cell of a list that holds it, with its numbers left out: a count or a countdown that
/// moved on says nothing new. A time on the hour, as opening hours go, stays a time. Whether it is a list's cell.
std::pair<std::string, bool> wordsOf(const Node& node) {
    const Node* within = &node;
    bool isInACell = false;
    for (const Node* at = &node; at->parent() && !isInACell; at = at->parent())
        if (const auto* list = dynamic_cast<const RecyclingView*>(at->parent()->parent()); list && list->indexOf(*at)) {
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

/// Words that name an hour of the day, as "Opens at 19:00"; the time of a message or a countdown names none.
bool namesAnHour(const std::string& words) {
    return Strings::contains(words, hourMark);
}

} // namespace

bool Clock::noteWords(const std::string& key, const Node& node) {
    auto [words, isInACell] = wordsOf(node);
    const bool isHourly = isInACell && namesAnHour(words) && !_ways.isCloser(key);
    std::string& seen = _wordsSeen[key];
    if (seen == words) return isHourly;
    seen = std::move(words);
    if (_wordsTaken.contains(key)) _ways.markChanged();
    return isHourly;
}

bool Clock::isReworded(const std::string& key) {
    const auto taken = _wordsTaken.find(key);
    return taken != _wordsTaken.end() && taken->second.second < _pace.breaks &&
           taken->second.first != _wordsSeen[key] && !_ways.leads(key).empty() && !_ways.isCloser(key);
}

void Clock::noteTaken(const std::string& key) {
    if (const auto seen = _wordsSeen.find(key); seen != _wordsSeen.end()) {
        if (isReworded(key)) _ways.markChanged();
        _wordsTaken[key] = {seen->second, _pace.breaks};
    }
}

std::optional<int> Clock::towardsTheClock(const std::string& here, const std::string& key) {
    const std::vector<int>& closing = _closing;
    const int before = closing.back();
    // There, with its hours out of sight, the tab that shows them.
    if (before == 0) {
        // A hub just opened may not have drawn its rows yet: every tab would seem to bring them.
        if (_pace.stepsHere == 0) return std::nullopt;
        const std::set<std::string>& seen = _clockWaysSeen[here].second;
        for (const auto& [way, tab] : _bringsTheClock[here])
            if (tab == key && !seen.contains(way)) return 0;
        return std::nullopt;
    }
    int nearest = std::numeric_limits<int>::max();
    // A close leads to what lies beneath.
    if (closing.size() > 1 && (_ways.isCloser(key) || _ways.looksLikeAClose(key)))
        nearest = closing[closing.size() - 2];
    for (const std::string& led : _ways.leads(key)) nearest = std::min(nearest, distanceToTheClock(led));
    if (nearest < before) return nearest;
    return std::nullopt;
}

int Clock::distanceToTheClock(const std::string& place) const {
    const auto found = _toTheClock.find(place);
    return found == _toTheClock.end() ? std::numeric_limits<int>::max() : found->second;
}

std::vector<int> Clock::closesToTheClock() const {
    std::vector<int> distances;
    if (_toTheClock.empty()) return {std::numeric_limits<int>::max()};
    for (const std::string& place : Places::trail()) {
        const int above = distances.empty() || distances.back() == std::numeric_limits<int>::max()
                              ? std::numeric_limits<int>::max()
                              : distances.back() + 1;
        distances.push_back(std::min(above, distanceToTheClock(place)));
    }
    if (distances.empty()) distances.push_back(std::numeric_limits<int>::max());
    return distances;
}

void Clock::noteClock(const std::string& here, const std::set<std::string>& keys, const std::set<std::string>& hourly) {
    // What a place shows may come with the reply it awaits.
    if (Alerts::find(Alerts::loading)) return;
    std::set<std::string>& clockWays = _clockWays[here];
    clockWays.insert(hourly.begin(), hourly.end());
    auto& [since, seen] = _clockWaysSeen[here];
    if (std::exchange(since, _pace.breaks) != _pace.breaks) seen.clear();
    std::ranges::copy_if(clockWays, std::inserter(seen, seen.end()),
                         [&](const auto& way) { return keys.contains(way); });
    if (seen.empty()) return;
    if (_byTheClock.insert(here).second) {
        Log::debug("monkey step {}: {} goes by the clock", _pace.step, here);
        _ways.redrawMap();
    }
    // Looked at again after a break, each of those rows in view once, it no longer draws the monkey until the next.
    if (seen.size() == clockWays.size() && std::exchange(_lookedInBreak[here], _pace.breaks) != _pace.breaks)
        _ways.redrawMap();
}

void Clock::noteRevealed(const std::string& here, const std::string& key, const std::set<std::string>& keys,
                         const std::set<std::string>& before) {
    // The tab that shows a hub's rows that tell the hours.
    for (const std::string& way : _clockWays[here])
        if (keys.contains(way) && !before.contains(way)) _bringsTheClock[here][way] = key;
}

bool Clock::noteGoneOn(const std::string& where) {
    return _byTheClock.contains(where) && std::exchange(_lookedInBreak[where], _pace.breaks) != _pace.breaks;
}

void Clock::drawWaysToTheClock(std::map<std::string, std::vector<std::string>>& leadingTo) {
    _toTheClock.clear();
    std::vector<std::string> reached;
    for (const std::string& where : _byTheClock)
        if (_lookedInBreak[where] < _pace.breaks && _toTheClock.try_emplace(where, 0).second) reached.push_back(where);
    for (std::size_t index = 0; index < reached.size(); ++index)
        for (const std::string& from : leadingTo[reached[index]])
            if (_toTheClock.try_emplace(from, _toTheClock[reached[index]] + 1).second) reached.push_back(from);
}

bool Clock::leadsHomeward() const {
    const std::vector<int> closing = closesToTheClock();
    return closing.size() > 1 && closing[closing.size() - 2] < closing.back() && !_backStays.contains(Places::place());
}

void Clock::noteHomeward() {
    if (_homewardFrom.empty()) return;
    const std::vector<std::string> before = std::exchange(_homewardFrom, {});
    const std::string place = Places::place();
    if (std::ranges::count(before, place) == 0 || place == before.back()) _backStays.insert(before.back());
}

} // namespace sortie::drive::monkey
