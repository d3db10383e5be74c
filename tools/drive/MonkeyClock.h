#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sortie {
class Node;
}

namespace sortie::drive::monkey {

struct Pace;
class Ways;

/// The clock and the places that go by it. A place with a row whose words name an hour of the day, on the hour as
/// opening hours go (a hub's row that says its mode opens at 19:00), goes by the clock: back from each break the monkey
/// heads there before anything new, closing what lies above and taking the tab that shows those rows, until it has
/// looked at them again; and there a way that says something else than when it was last taken (the row now says that
/// the mode is open) comes first, once a break.
class Clock {
public:
    Clock(const Pace& pace, Ways& ways) : _pace(pace), _ways(ways) {}

    /// Keeps what a widget says; whether it is a list's row that names an hour.
    bool noteWords(const std::string& key, const Node& node);
    /// A way that says something else than when it was last taken, as a mode's row that now says it is open, draws
    /// the monkey once after each break.
    bool isReworded(const std::string& key);
    /// The widget is taken: what it says now is what it said when last taken.
    void noteTaken(const std::string& key);
    /// A place with a row whose words name an hour, as a hub's row that says when its mode opens, goes by the clock.
    void noteClock(const std::string& here, const std::set<std::string>& keys, const std::set<std::string>& hourly);
    /// The touch brought these widgets onto its place: it may be the tab that shows the rows that tell the hours.
    void noteRevealed(const std::string& here, const std::string& key, const std::set<std::string>& keys,
                      const std::set<std::string>& before);
    bool goesByTheClock(const std::string& place) const { return _byTheClock.contains(place); }
    /// Gone on from a place that goes by the clock into what the hour opened, the monkey is done with it until the
    /// next break. Whether that is news.
    bool noteGoneOn(const std::string& where);

    /// Looks at how far each place of the trail is from what the hour may have opened, for the touches of this step.
    void noteTrail() { _closing = closesToTheClock(); }
    /// Back at the game after a break, the player first looks at what the hour may have opened: a way towards a place
    /// that goes by the clock and that he has not looked at since comes before anything new. How far it leads from it.
    std::optional<int> towardsTheClock(const std::string& here, const std::string& key);
    /// How many touches away each place is from one that goes by the clock and was not looked at since the break.
    void drawWaysToTheClock(std::map<std::string, std::vector<std::string>>& leadingTo);

    /// The back key leads nearer to a place that goes by the clock, from a place where it does not stay.
    bool leadsHomeward() const;
    /// The trail before a back towards such a place.
    void goHomeward(std::vector<std::string> trail) { _homewardFrom = std::move(trail); }
    /// The back key that was to lead towards what the hour opened and went nowhere beneath, as on a screen that asks
    /// whether to leave, is not taken there again for that.
    void noteHomeward();

private:
    int distanceToTheClock(const std::string& place) const;
    /// For each place of the trail, how far it is from a place that goes by the clock, closing what lies above.
    std::vector<int> closesToTheClock() const;

    const Pace& _pace;
    Ways& _ways;
    /// By widget, what it said at the last look, and what it said when last taken, after which break.
    std::map<std::string, std::string> _wordsSeen;
    std::map<std::string, std::pair<std::string, int>> _wordsTaken;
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
};

} // namespace sortie::drive::monkey
