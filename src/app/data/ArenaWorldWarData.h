#pragma once

#include "app/data/Goods.h"
#include "app/data/PlayerBrief.h"

#include <map>

namespace sortie {

/// An opponent on offer in the cross-server arena.
struct WorldWarEnemy {
    PlayerBrief player;
    Int score = 0;

    static WorldWarEnemy from(const Value& record);
};

/// One of the sixteen who meet in a group's knockout on Sunday.
struct WorldWarFinalist {
    PlayerBrief player;
    Int group = 0;
    Int pos = 0;             ///< The slot of the bracket.
    std::optional<Int> rank; ///< The placing, once the knockout has been fought.
    Value report;            ///< The replay code of the fight that this finalist lost.

    static WorldWarFinalist from(const Value& record);
};

/// A place on a group's ladder.
struct WorldWarRank {
    PlayerBrief userInfo;
    Int group = 0;
    Int score = 0;
    Int time = 0;

    static WorldWarRank from(const Value& record);
};

/// What a placing earns at the end of the week.
struct WorldWarRewardBand {
    Int id = 0;
    std::string name;
    std::vector<Goods> reward;
};

/// The cross-server arena: four groups with a ladder each, and their knockout brackets.
struct ArenaWorldWarState {
    static constexpr Int GROUP_COUNT = 4;
    /// Slots 1 to 16 of a bracket are where the finalists start. Each further one holds the winner of two others.
    static constexpr Int STARTING_SLOTS = 16;
    static constexpr Int CHAMPION_SLOT = 31;

    /// A list for each of the groups 1 to 4.
    template <class Entry>
    using ByGroup = std::map<Int, std::vector<Entry>>;
    /// The filled slots, by number.
    using Bracket = std::map<Int, WorldWarFinalist>;

    /// The two slots whose fight fills this one, the lower first; nothing for a starting slot.
    static std::optional<std::pair<Int, Int>> feedersOf(Int slot);
    static Bracket formatFinalData(const std::vector<WorldWarFinalist>& finalists);
    static ByGroup<WorldWarRank> formatRankListData(const std::vector<WorldWarRank>& ranks);
    /// Sorts into ladder order: by score, and then the later first.
    static void formatRankData(std::vector<WorldWarRank>& ranks);
    static ByGroup<WorldWarRewardBand> formatRewardData();

    /// Splits the finalists into their groups, and draws `finalList` from them.
    ByGroup<WorldWarFinalist> formatGuessList(const std::vector<WorldWarFinalist>& finalists);
    /// The replay code of the fight decided at a slot; absent when there is none.
    Value getProcessCode(Int bracketGroup, Int slot) const;
    Int getMyGroup() const { return group; }
    /// The uid that the player has bet on in a group.
    std::optional<std::string> getMyGuess(Int bracketGroup) const;
    const std::vector<WorldWarRewardBand>& getRewardByGroup(Int rewardGroup);

    Int arenaWorldWarCoin = 0;
    Int group = 0; ///< 0 until the mode has been entered.
    std::string headImg;
    Int myGroupRank = 0;
    Int rankScore = 0;
    Int refreshTimes = 0; ///< Refreshes of the opponents used so far.
    Int useDiamond = 0;
    std::vector<WorldWarEnemy> enemyList;
    std::vector<WorldWarRank> rankList; ///< Of all groups, as the server sent them.
    ByGroup<WorldWarFinalist> guessList;
    Value myGussInfo;
    std::map<Int, Bracket> finalList;       ///< By group.
    ByGroup<WorldWarRewardBand> rewardData; ///< Built by the first `getRewardByGroup`.
};
extern ArenaWorldWarState ArenaWorldWarData;

} // namespace sortie
