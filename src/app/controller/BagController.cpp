/*
 * Applies the bag changes that replies ask for to BagData, and answers how much of something is
 * owned. BagData holds one map from entry id to entry for each family of goods. bucketOfType picks
 * the map for types with plain entries, while equipment, tactics and runes take branches of their
 * own. Records replace entries through storeRecord, and other functions lower, set or erase
 * counts; many of these then push a UI notice so that open screens can follow. Because the maps
 * are keyed by entry id, a lookup by item code has to scan.
 */
#include "app/controller/BagController.h"

#include "app/controller/PlaneController.h"
#include "app/controller/RuneController.h"
#include "app/data/Codes.h"
#include "app/data/Currencies.h"
#include "app/db/SQL.h"
#include "app/manager/core/Global.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace sortie::BagController {
namespace {

/// The bucket of plain entries in which items of a type are kept, or null.
Bucket<BagItem>* bucketOfType(Int type) {
    // Several types share a bucket: EQCL entries lie among the tools, and plane and UAV fragments
    // lie together. Code that wants a single type therefore has to test the entry's own type as
    // well.
    switch (type) {
    case TOOL_TYPE::COST:
    case TOOL_TYPE::GIFT:
    case TOOL_TYPE::EQCL:
    case TOOL_TYPE::LTDJ: return &BagData.tools;
    case TOOL_TYPE::CL: return &BagData.materials;
    case TOOL_TYPE::ZJSP:
    case TOOL_TYPE::UAVSP: return &BagData.planes;
    case TOOL_TYPE::ZBSP: return &BagData.fragments;
    case TOOL_TYPE::FRAME: return &BagData.headFrames;
    default: return nullptr;
    }
}

/// The item type that stands for a kind, or 0.
Int typeOfKind(const Value& kind) {
    // The known names come first, and anything else is read as a number. A name leads to a bucket
    // rather than to an exact type: the tools name gives COST, although gifts lie in that bucket
    // too.
    const std::string& name = kind.text();
    if (name == BagState::GOODS_TYPE_EQUIPMENTS) return TOOL_TYPE::EQUIP;
    if (name == BagState::GOODS_TYPE_TOOLS) return TOOL_TYPE::COST;
    if (name == BagState::GOODS_TYPE_MATERIALS) return TOOL_TYPE::CL;
    if (name == BagState::GOODS_TYPE_PLANES || name == BagState::GOODS_TYPE_PLANEFRAGMENTS) return TOOL_TYPE::ZJSP;
    if (name == BagState::GOODS_TYPE_FRAGMENTS || name == BagState::GOODS_TYPE_EQUIPFRAGMENTS) return TOOL_TYPE::ZBSP;
    return kind.toInt();
}

/// The bucket from which the client takes items itself. The other types leave through a reply's delete fields, and
/// lowering them here as well would charge them twice.
Bucket<BagItem>* consumableBucket(Int type) {
    // EQCL and LTDJ are missing although they share the tools bucket, and so is UAVSP, which lies
    // beside ZJSP. Consuming by one of these types lowers nothing here.
    const bool isConsumable = type == TOOL_TYPE::COST || type == TOOL_TYPE::GIFT || type == TOOL_TYPE::CL ||
                              type == TOOL_TYPE::ZJSP || type == TOOL_TYPE::ZBSP;
    return isConsumable ? bucketOfType(type) : nullptr;
}

template <class Entry>
void lowerCount(Bucket<Entry>& bucket, Int id, Int count) {
    const auto found = bucket.find(id);
    if (found == bucket.end()) return;
    // An entry of 5 lowered by 5 or by 7 is erased, so this leaves no count of zero or less
    // behind. An unknown id is ignored.
    found->second.num -= count;
    if (found->second.num <= 0) bucket.erase(found);
}

// Changes existing entries only. A new one can't be made here, because neither its code nor its
// type is known.
void setCount(Bucket<BagItem>& bucket, Int id, Int count) {
    const auto found = bucket.find(id);
    if (found == bucket.end()) return;
    found->second.num = count;
    if (count <= 0) bucket.erase(found);
}

// If several entries have the code, the first in the bucket's order wins, and countOf reports the
// count of that entry alone. The pointer leads into the bucket, so it is lost once the entry is
// erased.
template <class Entry>
const Entry* firstWithCode(const Bucket<Entry>& bucket, Int code) {
    for (const auto& [id, entry] : bucket) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

template <class Entry>
Int countOf(const Bucket<Entry>& bucket, Int code) {
    const Entry* entry = firstWithCode(bucket, code);
    return entry ? entry->num : 0;
}

void storeRecord(const Value& record) {
    const Int type = record["type"].toInt();
    const Int id = record["id"].toInt();
    // The order of these tests matters. A record with a planeId is filed as equipment whatever its
    // type says, unless it is a rune, so that test must come before the bucket lookup. A type
    // without a bucket is logged and its record dropped.
    if (type == TOOL_TYPE::RUNE) {
        RuneController::updateRuneList(Value::list({record}));
    } else if (type == TOOL_TYPE::EQUIP || record.has("planeId")) {
        updateBagEquipAttr(record);
    } else if (type == TOOL_TYPE::TACTIC) {
        BagData.tactics[id] = Resource::initATacticData(record);
    } else if (Bucket<BagItem>* bucket = bucketOfType(type)) {
        (*bucket)[id] = BagItem::from(record);
    } else {
        Log::info("物品类型错误 type is {}", type);
    }
}

} // namespace

void updateGoodsOfCurrentBag(const Value& records) {
    for (const Value& record : records) storeRecord(record);
    // Sent once, after the last record, so that listeners see the whole batch.
    Global::UIPushNotice(Notice::UPDATE_GOODS_OF_CURRENT_BAG);
}

void updateBagEquipAttr(const Value& record) {
    // The piece is replaced whole, and nothing of the old one is merged in. A record without an id
    // is skipped instead of being filed under 0.
    if (const auto id = record["id"].optInt()) BagData.equipments[*id] = Equipment::from(record);
}

void consumeAnItemOfCurrentBag(Int id, Int count, const Value& kind) {
    const Int type = typeOfKind(kind);
    if (type == TOOL_TYPE::EQUIP) lowerCount(BagData.equipments, id, count);
    if (Bucket<BagItem>* bucket = consumableBucket(type)) lowerCount(*bucket, id, count);
    Global::UIPushNotice(Notice::CONSUME_AN_ITEM_OF_CURRENT_BAG);
}

// Erases the entry whatever its count, where consumeAnItemOfCurrentBag lowers it. Equipment is
// handled apart because bucketOfType has no answer for it.
void removeGoodsFromCurrentBag(Int id, Int type) {
    if (type == TOOL_TYPE::EQUIP) BagData.equipments.erase(id);
    if (Bucket<BagItem>* bucket = type == TOOL_TYPE::RUNE ? &BagData.tools : bucketOfType(type)) bucket->erase(id);
    Global::UIPushNotice(Notice::REMOVE_GOODS_FROM_CURRENT_BAG_SUCCESS);
}

void updateEquipFragmentData(Int id, Int count) {
    setCount(BagData.fragments, id, count);
    Global::UIPushNotice(Notice::REFRESH_EQUIP_FRAGMENT);
}

void updatePlaneFragmentData(Int id, Int count) {
    setCount(BagData.planes, id, count);
    Global::UIPushNotice(Notice::REFRESH_BAG_MAIN);
}

void updateEquipIsPutOn(Int planeId, const std::vector<Int>& equipIds) {
    for (const Int id : equipIds) {
        const auto found = BagData.equipments.find(id);
        if (found == BagData.equipments.end()) {
            // One missing piece doesn't stop the others on the list from being marked.
            Log::warning("equip未取到，planeId = {}, equipId = {}", planeId, id);
            continue;
        }
        // A place of 1 means fitted and 0 means spare. A planeId of 0 names no plane.
        found->second.place = 1;
        found->second.planeId = planeId;
    }
    if (!equipIds.empty()) return;
    for (auto& [id, piece] : BagData.equipments) {
        if (piece.planeId != planeId) continue;
        piece.place = 0;
        piece.planeId = 0;
    }
}

void deleteEquipById(const std::vector<Int>& ids) {
    // An id that is listed twice loses two copies, if the entry has that many.
    for (const Int id : ids) lowerCount(BagData.equipments, id, 1);
}

const Equipment* getEquipById(Int id) {
    const auto found = BagData.equipments.find(id);
    return found == BagData.equipments.end() ? nullptr : &found->second;
}

Int getToolNumBuyCode(Int code) {
    return countOf(BagData.tools, code);
}
Int getMaterialsNumBuyCode(Int code) {
    return countOf(BagData.materials, code);
}
Int getPlaneFragmentNumBuyCode(Int code) {
    return countOf(BagData.planes, code);
}
Int getEquipFragNumByCode(Int code) {
    return countOf(BagData.fragments, code);
}
Int getTacticNumByCode(Int code) {
    return countOf(BagData.tactics, code);
}
Int getFrameNumByCode(Int code) {
    return countOf(BagData.headFrames, code);
}

// Adds up all entries of the code, fitted ones included, unlike the counts above that stop at the
// first. Entries of 1, 1 and 3 copies give 5.
Int getEquipNumByCode(Int code) {
    Int total = 0;
    for (const auto& [id, piece] : BagData.equipments) {
        if (piece.code == code) total += piece.num;
    }
    return total;
}

Int getEquip1LevelNumBuyCode(Int exceptId, Int code) {
    // Counts entries and not copies, so an entry with a num of 3 adds 1. Spare is judged by place.
    return std::ranges::count_if(BagData.equipments, [&](const auto& entry) {
        const Equipment& piece = entry.second;
        return piece.code == code && piece.id != exceptId && piece.lv == 1 && piece.transformLv == 0 &&
               piece.place == 0;
    });
}

std::optional<BagItem> getItemInfoByCodeType(Int code, const Value& kind) {
    const Int type = typeOfKind(kind);
    if (type == TOOL_TYPE::TACTIC) {
        const Tactic* tactic = firstWithCode(BagData.tactics, code);
        // Tactics have a type of their own, so the result is put together as a BagItem. Equipment
        // has no plain bucket and gives nullopt.
        if (tactic) return BagItem{.id = tactic->id, .code = code, .type = type, .num = tactic->num};
    } else if (const Bucket<BagItem>* bucket = bucketOfType(type)) {
        if (const BagItem* item = firstWithCode(*bucket, code)) return *item;
    }
    return std::nullopt;
}

Int getItemNumInBagData(Int code, Int type) {
    // Currencies are recognised by code before the type is looked at, so their amount comes from
    // their own field and not from a bucket. A currency without such a field counts as 0.
    if (const std::string_view field = Currencies::fieldOf(code); !field.empty()) {
        const Int* amount = Currencies::find(field);
        return amount ? *amount : 0;
    }
    if (type == TOOL_TYPE::RUNE) return RuneController::getRuneItemNum(code);
    if (isPlaneType(type) || type == TOOL_TYPE::UAV) return PlaneController::getPlaneCodeNum(code);
    if (isEquip(type)) return getEquipNumByCode(code);
    if (type == TOOL_TYPE::TACTIC) return getTacticNumByCode(code);
    if (const Bucket<BagItem>* bucket = bucketOfType(type)) return countOf(*bucket, code);
    Log::debug("code, type = {}, {}", code, type);
    return 0;
}

bool isEquip(Int type) {
    return isEquipType(type);
}

Int getAllExp() {
    // Summed as a double and rounded down once at the end: products of 1.5 and 1.5 give 3, where
    // rounding each would give 2.
    double total = 0;
    for (const Int code : {CNSM_CODE::EXP_S, CNSM_CODE::EXP_M, CNSM_CODE::EXP_L})
        total += static_cast<double>(getToolNumBuyCode(code)) * SQL::getItem(code)["extend"].toDouble();
    return floorToInt(total);
}

void deletePlaneFragments(const std::vector<Int>& ids) {
    for (const Int id : ids) BagData.planes.erase(id);
}

void takeOffEquipment(Int equipId) {
    // Only place changes and planeId stays as it was. The spare-piece tests go by place.
    if (const auto piece = BagData.equipments.find(equipId); piece != BagData.equipments.end()) piece->second.place = 0;
}

void toggleLeavingOutFitted() {
    BagData.IS_EQUIPED_REMOVED_CHOOSING_MATERIAL = !BagData.IS_EQUIPED_REMOVED_CHOOSING_MATERIAL;
}

} // namespace sortie::BagController
