#pragma once

#include "engine/core/Int.h"

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace sortie::drive::monkey {

struct Pace;
class Clock;

/// What the random player remembers of where touches lead, and how it judges what to touch next. It learns where each
/// widget leads, first touches what it never touched, then what leads towards a place that still has such widgets or
/// that it has not visited for long; it tires of widgets alike that all do the same, but not of those that keep opening
/// screens it never saw, and of the drags of a list, a few pages deep. A red dot draws it for a touch or two each time
/// it lights up; what a toast refused it tries again after a break. It wants to grow: the ways that led to experience
/// draw it back while they keep paying.
class Ways {
public:
    Ways(const Pace& pace, Clock& clock);

    // ---- What a look at the place finds

    /// A widget in reach: what it is like, whether it wears a red dot, and whether it stands beside where taps land.
    void noteWidget(const std::string& here, const std::string& key, const std::string& likeness, bool isDotted,
                    bool isAside);
    void noteLikeness(const std::string& key, const std::string& likeness);
    /// The drag of a list whose cells opened new screens promises more of them further on.
    void noteScroll(const std::string& key, const std::string& likeness);
    /// Every widget in reach on the place, and those that name an hour.
    void noteWidgetsOn(const std::string& here, std::set<std::string> keys, const std::set<std::string>& hourly);
    /// The monkey is at the place on this step; one not visited for long may have changed.
    void noteVisit(const std::string& here);
    /// A screen opened, or was found on the stage.
    void see(std::string_view name);
    const std::set<std::string, std::less<>>& seen() const { return _seen; }

    // ---- Choosing

    /// Lower is better.
    double promise(const std::string& here, const std::string& key, const std::map<std::string, int>& distances);
    /// How many touches away each place is from one with a novel widget, or from one not visited for long.
    const std::map<std::string, int>& distancesToNew();
    /// A place from which no touch that the monkey knows leads to a novel widget. The map may not know yet of a place
    /// just found.
    bool isExhausted(const std::string& here);
    /// A cell of a list pays as the cell alike did: the rows that a reply brings are new, as the next opponents on a
    /// ladder, but their buttons do what those before did.
    bool isGainful(const std::string& key) const;
    int& touches(const std::string& here, const std::string& key) { return _touches[here + " " + key]; }

    // ---- Learning

    /// A drag of a list is made: what it shows is seen on the next step; where it leads is known at once.
    void noteScrollTaken(const std::string& here, const std::string& key);
    /// The touch that this step makes.
    void learnFrom(std::pair<std::string, std::string> touch);
    /// Learns where the last touch led, and whether it found anything new.
    void noteLead();
    /// Credits the ways that led to a gain. A spoiled reply may show any level; it teaches nothing, and it may have
    /// come at the end of the step before. The replies after it are true again.
    void noteGain(Int spoiledAt);
    /// The commander's level and experience as they are now, after a login.
    void noteStanding();
    /// What the clock or the player's level closed may be open now. A new level may open anything that was refused.
    void retryRefusals(bool hasLevelledUp = false);

    // ---- What the clock's places ask

    bool isCloser(const std::string& key) const { return _closers.contains(key); }
    std::set<std::string>& leads(const std::string& key) { return _leads[key]; }
    /// Like a widget that closed its place, or named so.
    bool looksLikeAClose(const std::string& key);
    void markChanged() { _mapChanged = true; }
    /// Redraws the map at the next look, as what it leads to matters at once.
    void redrawMap();

private:
    void noteReveal(const std::string& here, const std::set<std::string>& keys);
    std::vector<std::string> broughtBy(const std::string& here, const std::string& key);
    bool bringsNovel(const std::string& here, const std::string& key, int depth = 1);
    bool isKnown(const std::string& key);
    bool isNovel(const std::string& key);
    bool isDotted(const std::string& key);
    bool isLucky(const std::string& key);
    bool isOnAStreak(const std::string& key) const;
    bool isForeseen(const std::string& key);
    void forgetWaysNotTaken(const std::string& key, std::set<std::string>& leads);

    const Pace& _pace;
    Clock& _clock;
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
    bool _mapChanged = false;
    std::map<std::string, int> _distances;
    Int _distancesDrawnAt;
    /// The place and the widget of the touch made, and what it opened.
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
    /// By widget, how often a toast refused it and after which break to try it again.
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
    std::pair<Int, Int> _standing;
    /// By place and widget, the novel widgets that a touch of it brought onto the place, as a tab brings its page:
    /// what the place holds while another tab is shown.
    std::map<std::string, std::map<std::string, std::set<std::string>>> _revealedBy;
    /// The place, the widget and the widgets there of the last touch, until the next survey.
    std::optional<std::tuple<std::string, std::string, std::set<std::string>>> _revealing;
    /// By widget, the touches since its dot lit up.
    std::map<std::string, int> _dots;
    /// By place, the step of the last visit.
    std::map<std::string, Int> _visitedAt;
    std::set<std::string, std::less<>> _seen;
};

} // namespace sortie::drive::monkey
