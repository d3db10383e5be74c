/*
 * Reads reward bands from a table and orders them by best place.
 */
#include "app/data/RankBand.h"

#include "app/db/Table.h"

#include <algorithm>

namespace sortie {

std::vector<RankBand> RankBand::readAll(const Table& table) {
    std::vector<RankBand> bands;
    for (const Row row : table)
        bands.push_back({row.id(), row["top"].toInt(), row["low"].toInt(), Goods::parseList(row["reward"])});
    // Stable, so bands with equal tops keep their table order.
    std::ranges::stable_sort(bands, {}, &RankBand::top);
    return bands;
}

} // namespace sortie
