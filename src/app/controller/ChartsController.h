#pragma once

#include "app/data/ChartsData.h"

/// The rules of the four rankings.
namespace sortie::ChartsController {

/// The message that fetches a tab's list.
std::string_view getProtocol(ChartsTab tab);
/// The ranking that was fetched last, in the order to show: a row's rank is its position.
ChartsList getShownList();

/// Where the player stands in a ranking. The rank is 0 when the list does not hold them.
template <class Figures>
struct OwnPlace {
    Int rank = 0;
    Figures row;
};
/// For the three player rankings. The power is always the present one. Off the list, the stars are the reply's own
/// and the plane is the strongest of the formation (code 0 when that is empty).
OwnPlace<ChartsRow> getOwnPlace(const ChartsList& list);
/// Without a guild the row's name says so, and its level is 0.
OwnPlace<GuildBrief> getOwnGuildPlace(const ChartsList& list);

} // namespace sortie::ChartsController
