#pragma once

#include "app/data/Goods.h"
#include "app/db/Row.h"

#include <map>

namespace sortie {

/// One point of the shared map: its row of the table, and who holds it.
struct PointRecord {
    Int id = 0;
    Int page = 0;
    Int pos = 0;
    Int itemCode = 0;
    Int itemType = 0;
    std::string itemName;
    Int grade = 0;
    Int lvLimit = 0;

    std::string uid;          ///< Empty for a free point.
    std::string name;         ///< Shown as it came.
    std::optional<Int> force; ///< The holder's; a free point has none.
    Int safeTime = 0;         ///< It can't be attacked before.
    Int deadline = 0;         ///< When the holding ends.

    // Of a holding of the player's that has ended
    std::optional<Goods> rewards;
    Int realTime = 0; ///< How long it was held, in milliseconds.

    /// The point while it is free.
    static PointRecord fromRow(Row row);
    /// Takes over the fields that the server's record carries.
    void merge(const Value& record);
};
using PointPages = std::vector<std::vector<PointRecord>>;

/// The resource points on the map, and those the player holds.
struct ResourcePointState {
    /// Every point, by page and position.
    PointPages allData;
    /// The player's holdings, by point id.
    std::map<Int, PointRecord> selfData;
};
extern ResourcePointState ResourcePointData;

} // namespace sortie
