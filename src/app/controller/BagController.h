#pragma once

#include "app/data/BagData.h"

#include <vector>

/// The rules over the bag. A `kind` names a bucket, either by its name ("tools") or by an item type (12).
namespace sortie::BagController {

// Changes that replies ask for

/// Files each record in its bucket, in place of the entry of its id: `num` is the new count, never an amount to add.
void updateGoodsOfCurrentBag(const Value& records);
void updateBagEquipAttr(const Value& record);
/// Lowers an entry's count, and removes the entry when nothing is left.
void consumeAnItemOfCurrentBag(Int id, Int count, const Value& kind);
void removeGoodsFromCurrentBag(Int id, Int type);
/// Sets a fragment's count; 0 removes it.
void updateEquipFragmentData(Int id, Int count);
void updatePlaneFragmentData(Int id, Int count);
/// Marks the listed pieces as fitted to the plane. An empty list frees every piece that names the plane.
void updateEquipIsPutOn(Int planeId, const std::vector<Int>& equipIds);
/// Takes one copy of each listed entry.
void deleteEquipById(const std::vector<Int>& ids);

// Counts. Pointers are good until the next reply.

const Equipment* getEquipById(Int id);
/// These read the first entry with the code. Only time-limited draw items can have several.
Int getToolNumBuyCode(Int code);
Int getMaterialsNumBuyCode(Int code);
Int getPlaneFragmentNumBuyCode(Int code);
Int getEquipFragNumByCode(Int code);
Int getTacticNumByCode(Int code);
Int getFrameNumByCode(Int code);
Int getEquipNumByCode(Int code);
/// How many untouched spare entries have the code, leaving one id out.
Int getEquip1LevelNumBuyCode(Int exceptId, Int code);
std::optional<BagItem> getItemInfoByCodeType(Int code, const Value& kind);
/// The amount owned of anything that an item reference can name, currencies included.
Int getItemNumInBagData(Int code, Int type);
bool isEquip(Int type);
/// The experience that the owned plane-experience items add up to.
Int getAllExp();

// Needs, red dots and order

/// Whether the planes in the formation need more of a material than is owned.
bool isInNeed(Int code, Int type);
bool isEquipMaterialInNeed(Int code);
bool isUpStarMaterialInNeed(Int code);
bool checkCityBagHint();
/// A gift bag can be opened.
bool checkItemHint();
/// A plane or a UAV can be composed from fragments.
bool checkPlaneFragmentHint();
bool checkUAVFragmentHint();

/// What the bag screen knows of an entry when it orders a tab.
struct ListedEntry {
    Int id = 0;
    Int code = 0;
    Int num = 0;
    Int grade = 0;
    Int lv = 0;
    std::optional<Int> priority; ///< On one tab, every entry has one or none has.
};
/// The ids in display order, for the tab of an item type.
std::vector<Int> getCurDataIdList(std::vector<ListedEntry> entries, Int tabType);

// Item references

/// The table row of an item, and its `GOODS_TYPE_`.
struct ItemRecord {
    Row row;
    std::string_view goodsType;
    explicit operator bool() const { return static_cast<bool>(row); }
};
/// Without a type, every item table is tried.
ItemRecord getItemRecordFromAllTblByCodeType(Int code, std::optional<Int> type = std::nullopt);
/// Also takes the kinds "UnionBadge" and "rank".
std::string getGoodsIconPathByType(const Value& picture, std::string_view goodsType, bool big = false);
/// The title picture of a recharge offer of kind 1, 2 or 3.
std::string getRechargeImg(Int kind);
/// The text that explains a feedback code to the player.
std::string getTipsByErrorid(std::optional<Int> feedback);

/// Takes the plane fragments of these ids out of the bag.
void deletePlaneFragments(const std::vector<Int>& ids);
/// The equipment is off its plane and back in the bag.
void takeOffEquipment(Int equipId);
/// Whether the material choice leaves out what is fitted to planes: the player turns it over.
void toggleLeavingOutFitted();

} // namespace sortie::BagController
