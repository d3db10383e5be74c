/*
 * Two tables tie field names to the functions that apply them, so a module's own callback need not
 * deal with these fields. Plain numbers pass through `numberField`, which filters out anything
 * else, while records and lists go to their function as they are. The list functions mostly repeat
 * the one for a single record.
 */
#include "app/controller/BagController.h"
#include "app/controller/PlayerController.h"
#include "app/data/PlayerData.h"
#include "app/manager/Protocols.h"

// The common reply fields that write the player record and the bag. Every other feature registers its own.
namespace sortie {
namespace {

/// A field that holds a whole number. Anything else in it is passed over rather than read as 0.
CommonField numberField(std::string_view name, std::function<void(Int)> apply) {
    // `apply` is captured by copy, because the returned field outlives this call.
    return {name, [apply](const Value& field) {
                // Tests whether there is a number, not whether it is nonzero: a `gold` of 0 is
                // applied and empties the purse, while a text in its place leaves the gold alone.
                if (const auto number = field.optInt()) apply(*number);
            }};
}

void updateSingleToolInfo(const Value& record) {
    // The id is checked first, so a record without one cannot create an entry under 0. A known id
    // has its whole entry replaced, not merged.
    if (const auto id = record["id"].optInt()) BagData.tools[*id] = BagItem::from(record);
}

void updateToolsInfo(const Value& records) {
    for (const Value& record : records) updateSingleToolInfo(record);
}

void updateEquipments(const Value& records) {
    for (const Value& record : records) BagController::updateBagEquipAttr(record);
}

// A template because tools, materials and tactics are buckets of different entry types.
template <class Entry>
void eraseAll(Bucket<Entry>& bucket, const Value& ids) {
    for (const Int id : ids.toInts()) bucket.erase(id);
}

const CommonField playerFields[] = {
    {"updateAttrs", PlayerController::updateAttrs},
    numberField("diamond", PlayerController::updateDiamond),
    numberField("gold", PlayerController::updateGold),
    numberField("oil", PlayerController::updateOil),
    numberField("energy", PlayerController::updateEnergy),
    numberField("exploit", PlayerController::updateExploit),
    numberField("force", PlayerController::updateForce),
    numberField("lv", PlayerController::updatePlayerLv),
    numberField("exp", PlayerController::updatePlayerExp),
    numberField("arenaCoin", PlayerController::updateArenaCoin),
    numberField("lastRecordOilTime", PlayerController::updateOilRecoveryTime),
    numberField("lastRecordEnergyTime", PlayerController::updateEnergyRecoveryTime),
    numberField("techPoint", PlayerController::updateTechPoint),
    numberField("scienceNum", PlayerController::updateScienceNum),
    {"planePokedex", [](const Value& record) { PlayerData.planePokedex = record; }},
};

// Several names come in pairs, one for a single entry and one for a list, and both must be kept
// working on the same bucket.
const CommonField bagFields[] = {
    {"updateItems", BagController::updateGoodsOfCurrentBag},
    {"updateEquip", BagController::updateBagEquipAttr},
    {"updateEquipments", updateEquipments},
    {"updateTools", updateToolsInfo},
    {"updateTool", updateSingleToolInfo},
    {"deleteToolIds", [](const Value& ids) { eraseAll(BagData.tools, ids); }},
    numberField("deleteToolId", [](Int id) { BagData.tools.erase(id); }),
    {"deleteMaterialIds", [](const Value& ids) { eraseAll(BagData.materials, ids); }},
    numberField("deleteMaterialId", [](Int id) { BagData.materials.erase(id); }),
    {"deleteTacticsIds", [](const Value& ids) { eraseAll(BagData.tactics, ids); }},
};

} // namespace
} // namespace sortie
