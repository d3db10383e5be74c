/*
 * Holds the shared RuneData object and reads the server's rune records, alone or joined with their
 * table row.
 */
#include "app/data/RuneData.h"

#include "app/db/SQL.h"
#include "app/sdk/StateRegistry.h"

namespace sortie {

RuneState RuneData;

namespace {
const StateEntry entry{"RuneData", RuneData};
} // namespace

Rune Rune::from(const Value& record) {
    return {.id = record["id"].toInt(),
            .code = record["code"].toInt(),
            .lv = record["lv"].toInt(),
            .exp = record["exp"].toInt(),
            .place = record["place"].toInt(),
            .planeId = record["planeId"].toInt(),
            .position = record["position"].toInt(),
            .num = record["num"].toInt()};
}

// The row is looked up once, by the code of this record. If onlinedata.code changes later,
// localdata still shows the old row, so build a new entry then.
RuneEntry RuneEntry::from(const Value& record) {
    return {Rune::from(record), SQL::getBook(record["code"])};
}

} // namespace sortie
