/*
 * Keeps the ranking fetched last and parses ranking replies. One reader serves the player and
 * guild rankings alike, taking both lists and the player's own star totals from the same content.
 */
#include "app/data/ChartsData.h"

#include "app/sdk/StateRegistry.h"

namespace sortie {

ChartsState ChartsData;

namespace {
const StateEntry entry{"ChartsData", ChartsData};
}

ChartsRow ChartsRow::from(const Value& record) {
    // Every figure is read whichever ranking sent the record, so a row does not tell its tab.
    ChartsRow row{PlayerBrief::from(record)};
    row.totalAttack = record["totalAttack"].toInt();
    row.planeCode = record["planeCode"].toInt();
    row.planeLv = record["planeLv"].toInt();
    row.planeAttack = record["planeAttack"].toInt();
    row.whiteAllStars = record["whiteAllStars"].toInt();
    row.goldenAllStars = record["goldenAllStars"].toInt();
    return row;
}

ChartsList ChartsList::from(const Value& content) {
    return {.rankList = readRecords<ChartsRow>(content["rankList"]),
            .guildList = readRecords<GuildBrief>(content["guildList"]),
            .whiteAllStars = content["whiteAllStars"].toInt(),
            .goldenAllStars = content["goldenAllStars"].toInt()};
}

} // namespace sortie
