/*
 * Holds the shared ResourcePointData object and fills a point from two sources.
 * PointRecord::fromRow copies the columns of the table, and merge lays the server's fields over
 * the same record.
 */
#include "app/data/ResourcePointData.h"

#include "app/data/ReadRecords.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

ResourcePointState ResourcePointData;

namespace {
const StateEntry entry{"ResourcePointData", ResourcePointData};
}

PointRecord PointRecord::fromRow(Row row) {
    return {.id = row.id(),
            .page = row["page"].toInt(),
            .pos = row["pos"].toInt(),
            .itemCode = row["itemCode"].toInt(),
            .itemType = row["itemType"].toInt(),
            .itemName = row["itemName"].toText(),
            .grade = row["grade"].toInt(),
            .lvLimit = row["lvLimit"].toInt()};
}

// A uid, name or force that the record lacks keeps its earlier value. The rewards stay unset until
// a record has that key, which keeps "none sent" apart from an empty set.
void PointRecord::merge(const Value& record) {
    uid = record["uid"].toText(uid);
    name = record["name"].toText(name);
    if (const auto given = record["force"].optInt()) force = given;
    take(safeTime, record["safeTime"]);
    take(deadline, record["deadline"]);
    take(realTime, record["realTime"]);
    if (record.has("rewards")) rewards = Goods::from(record["rewards"]);
}

} // namespace sortie
