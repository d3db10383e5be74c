/*
 * Builds the player's bag from the login reply. Each kind of record has its own reader, and
 * readBucket applies that reader to a whole collection and files the results by entry id. Tactics
 * are also joined with their row of the player-skill table, so that table has to be loaded before
 * the bag is mapped.
 */
#include "app/data/BagData.h"

#include "app/data/Codes.h"
#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Asset.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Log.h"

namespace sortie {

BagState BagData;

namespace {

const StateEntry entry{"BagData", BagData};

// Serves the buckets of items, equipment and tactics alike; the reader passed in decides the type
// of entry. If two records share an id, the later one replaces the earlier.
template <class Entry>
Bucket<Entry> readBucket(const Value& records, Entry (*read)(const Value&)) {
    Bucket<Entry> bucket;
    for (const auto& [key, record] : records.entries()) {
        // Entries that are not records are skipped, so they leave no blank item in the bucket.
        if (!record.isMap()) continue;
        Entry item = read(record);
        // A record without an id of its own takes its key: one stored under "7" becomes entry 7.
        // This keeps item.id equal to the key in the bucket.
        item.id = record["id"].toInt(key.toInt());
        bucket[item.id] = item;
    }
    return bucket;
}

void mapBag(const LoginReply& login) {
    // The bag is read at a full login and left alone by a refresh, so changes made to it since
    // then are not overwritten here.
    if (login.isRefresh) return;
    BagData.equipments = readEquipments(login.player["equipments"]);
    // Names differ between the two sides: the server's equipFragments become fragments, and its
    // planeFragments become planes.
    BagData.fragments = readBagItems(login.player["equipFragments"]);
    BagData.materials = readBagItems(login.player["materials"]);
    BagData.planes = readBagItems(login.player["planeFragments"]);
    BagData.tools = readBagItems(login.player["tools"]);
    BagData.tactics = Resource::initTacticsData(login.player["tactics"]);
    BagData.headFrames = readBagItems(login.player["headFrames"]);
}
const LoginStep step{LoginOrder::bag, mapBag};

} // namespace

BagItem BagItem::from(const Value& record) {
    return {.id = record["id"].toInt(),
            .code = record["code"].toInt(),
            .type = record["type"].toInt(),
            .num = clampAmount(record["num"].toInt()),
            .beginTime = record["beginTime"].toInt(),
            .endTime = record["endTime"].toInt(),
            .time = record["time"].toInt(),
            .isUse = record["isUse"].toInt() == 1};
}

// A missing num or lv counts as 1 here, whereas a BagItem without num counts as 0: a piece of
// equipment exists by being listed. grade stays unset when the record has none, which differs from
// grade 0.
Equipment Equipment::from(const Value& record) {
    return {.id = record["id"].toInt(),
            .code = record["code"].toInt(),
            .type = record["type"].toInt(TOOL_TYPE::EQUIP),
            .num = clampAmount(record["num"].toInt(1)),
            .grade = record["grade"].optInt(),
            .lv = clampAmount(record["lv"].toInt(1)),
            .exp = clampAmount(record["exp"].toInt()),
            .transformLv = record["transformLv"].toInt(),
            .realTransLv = record["realTransLv"].toInt(),
            .place = record["place"].toInt(),
            .planeId = record["planeId"].toInt(),
            .beginTime = record["beginTime"].toInt(),
            .endTime = record["endTime"].toInt(),
            .attributes = record};
}

Bucket<BagItem> readBagItems(const Value& records) {
    return readBucket(records, BagItem::from);
}

Bucket<Equipment> readEquipments(const Value& records) {
    return readBucket(records, Equipment::from);
}

// Grade, picture and texts come from the table, the rest from the server. A tactic without a row
// is still returned, with a warning in the log and an empty texture, so one unknown id does not
// cost the player the other tactics.
Tactic Resource::initATacticData(const Value& serverTactic) {
    const Int id = serverTactic["id"].toInt();
    const Row row = SQL::getPlayerSkill(id);
    if (!row) Log::warning("tactic {} has no row in the player-skill table", id);
    // The code falls back to the id, since the two are equal for tactics.
    return {.id = id,
            .code = serverTactic["code"].toInt(id),
            .type = serverTactic["type"].toInt(TOOL_TYPE::TACTIC),
            .num = clampAmount(serverTactic["num"].toInt()),
            .lv = clampAmount(serverTactic["lv"].toInt()),
            .place = serverTactic["place"].toInt(),
            .isNew = isFlagSet(serverTactic["isNew"]),
            .grade = row["grade"].toInt(),
            .texture = row ? Asset::getAbilityIcon(row["picture"]) : "",
            .row = row};
}

Bucket<Tactic> Resource::initTacticsData(const Value& serverTactics) {
    return readBucket(serverTactics, initATacticData);
}

} // namespace sortie
