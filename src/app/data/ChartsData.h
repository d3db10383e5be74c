#pragma once

#include "app/data/UnionData.h"

namespace sortie {

enum class ChartsTab { force = 1, plane, stars, guilds };

/// A row of one of the three player rankings; each fills its own figures.
struct ChartsRow : PlayerBrief {
    Int totalAttack = 0;
    Int planeCode = 0;
    Int planeLv = 0;
    Int planeAttack = 0;
    Int whiteAllStars = 0;
    Int goldenAllStars = 0;

    static ChartsRow from(const Value& record);
};

/// The reply of a ranking, in the server's order.
struct ChartsList {
    std::vector<ChartsRow> rankList;
    std::vector<GuildBrief> guildList;
    /// The player's own stars, for when the list does not hold them.
    Int whiteAllStars = 0;
    Int goldenAllStars = 0;

    static ChartsList from(const Value& content);
};

/// The rankings: the one fetched last, and what its screen shows.
struct ChartsState {
    /// The tab that the screen opens on.
    static constexpr ChartsTab nCurIndex = ChartsTab::force;

    /// The ranking that was fetched last.
    ChartsList tChatsData;
};
extern ChartsState ChartsData;

} // namespace sortie
