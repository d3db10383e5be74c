/*
 * Prepares the fetched ranking for display and finds the player's or the guild's place in it.
 * getShownList returns a sorted copy, and the two lookups take a list as argument and turn its
 * order into ranks. They should therefore get the list that is on screen. Whoever is not listed
 * gets rank 0 and a row built from local data.
 */
#include "app/controller/ChartsController.h"

#include "app/controller/SortController.h"
#include "app/data/PlaneData.h"
#include "app/data/PlayerData.h"
#include "app/lib/Text.h"

#include <algorithm>

namespace sortie::ChartsController {
namespace {

ChartsRow unlistedRow(const ChartsList& list) {
    ChartsRow row;
    row.whiteAllStars = list.whiteAllStars;
    row.goldenAllStars = list.goldenAllStars;
    for (const auto& [id, plane] : PlaneData.planes) {
        // Code 0 means that no plane has been chosen yet, so the first one in the formation is
        // taken even with a force of 0. After that only a greater force replaces it, and ties keep
        // the earlier plane.
        if (plane.place <= 0 || (row.planeCode != 0 && plane.force <= row.planeAttack)) continue;
        row.planeCode = plane.code;
        row.planeLv = plane.lv;
        row.planeAttack = plane.force;
    }
    return row;
}

} // namespace

std::string_view getProtocol(ChartsTab tab) {
    switch (tab) {
    case ChartsTab::force: return "Charts_Rank1";
    case ChartsTab::plane: return "Charts_Rank2";
    case ChartsTab::stars: return "Charts_Rank3";
    case ChartsTab::guilds: return "Union_GetRankList";
    }
    return {};
}

ChartsList getShownList() {
    ChartsList list = ChartsData.tChatsData;
    // Only the guilds are sorted here; the player rows keep the order in which they are stored.
    Sort::by(list.guildList, SortController::ChartsSortList, [](const GuildBrief& guild) {
        return Value{{"guildLv", guild.guildLv}, {"activeValue", guild.activeValue}};
    });
    return list;
}

OwnPlace<ChartsRow> getOwnPlace(const ChartsList& list) {
    const auto own = std::ranges::find(list.rankList, PlayerData.uid, &ChartsRow::uid);
    OwnPlace<ChartsRow> place;
    if (own == list.rankList.end())
        place.row = unlistedRow(list);
    else
        place = {own - list.rankList.begin() + 1, *own};
    // Overwrites the listed figure too, which may be older than the player's present force.
    place.row.totalAttack = PlayerData.force;
    return place;
}

OwnPlace<GuildBrief> getOwnGuildPlace(const ChartsList& list) {
    if (UnionData.guildId == 0) return {0, {.name = L(101443)}};
    const auto own = std::ranges::find(list.guildList, UnionData.guildId, &GuildBrief::guildId);
    if (own != list.guildList.end()) return {own - list.guildList.begin() + 1, *own};
    // Unlike the hall's record, these two are known from the login on, and follow a renaming or an upgrade.
    return {0, {.guildId = UnionData.guildId, .name = UnionData.unionName, .guildLv = UnionData.unionLv}};
}

} // namespace sortie::ChartsController
