/*
 * Holds the military base state and translates server records into bases, patrol plans, tarmacs
 * and base owners. Player names are URL-encoded on the wire, so they are decoded on reading and
 * encoded again on writing. BaseOwner::from first rebuilds a plain player record and then hands
 * parts of it to the PlayerBrief and Tarmac readers.
 */
#include "app/data/MilitaryBaseData.h"

#include "app/data/PlayerData.h"
#include "app/sdk/StateRegistry.h"
#include "engine/core/Codec.h"

namespace sortie {

MilitaryBaseState MilitaryBaseData;

namespace {
const StateEntry entry{"MilitaryBaseData", MilitaryBaseData};
}

BaseRecord BaseRecord::from(const Value& record) {
    BaseRecord base{.isOpen = isFlagSet(record["isOpen"]),
                    .isCruising = isFlagSet(record["isCruising"]),
                    .isAttacked = isFlagSet(record["isAttacked"]),
                    .cruiseEndTime = record["cruiseEndTime"].toInt(),
                    .cruiseType = record["cruiseType"].toInt(),
                    .battlePlane = record["battlePlane"].toInt(),
                    .assistTime = record["assistTime"].toInt()};
    if (record["rewards"]) base.rewards = Goods::parseList(record["rewards"]);
    // Without a helper in the record, helperInfo keeps its default.
    if (const Value& helper = record["helperInfo"]) {
        base.helperInfo = {helper["uid"].toText(), Codec::urlDecode(helper["name"].toText()), helper["diamond"].toInt(),
                           helper["process"]};
    }
    return base;
}

PatrolPlan PatrolPlan::from(const Value& record) {
    // Positional: the plane comes first, then the cruise type.
    return {record["battlePlane"].toInt(), record["cruiseType"].toInt()};
}

Tarmac Tarmac::from(const Value& record) {
    return {record["planeCode"].toInt(), isFlagSet(record["isCruising"]), record["cruiseEndTime"].toInt(),
            record["fid"].toText(), Codec::urlDecode(record["name"].toText())};
}

Value Tarmac::toValue() const {
    // Mirrors Tarmac::from: the flag goes out as 1 or 0, and an empty fid or name is left out
    // altogether.
    Value record{{"planeCode", planeCode}, {"isCruising", isCruising ? 1 : 0}, {"cruiseEndTime", cruiseEndTime}};
    if (!fid.empty()) record.set("fid", fid);
    if (!name.empty()) record.set("name", Codec::urlEncode(name));
    return record;
}

BaseOwner BaseOwner::from(const Value& row) {
    // The row's keys are flat, such as "player.milRank". Cutting the seven characters of the
    // prefix gives "milRank", the form that the readers below ask for; keys without the prefix are
    // dropped.
    constexpr std::string_view prefix = "player.";
    Value record = Value::map();
    for (const auto& [key, field] : row.entries())
        if (key.text().starts_with(prefix)) record.set(key.text().substr(prefix.size()), field);
    // Only the base part is given here; the owner's own fields follow one by one from the same
    // stripped record.
    BaseOwner owner{PlayerBrief::from(record)};
    owner.milRank = record["milRank"].toInt();
    owner.isAttacked = isFlagSet(record["isAttacked"]);
    owner.canAssist = isFlagSet(record["canAssist"]);
    owner.tarmacPlane = record["tarmacPlane"];
    owner.isTarmacCruiseEnd = isFlagSet(record["isTarmacCruiseEnd"]);
    owner.isTarmacEmpty = isFlagSet(record["isTarmacEmpty"]);
    owner.militaryBaseTarmac = Tarmac::from(record["militaryBaseTarmac"]);
    return owner;
}

} // namespace sortie
