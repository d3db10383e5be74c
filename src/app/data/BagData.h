#pragma once

#include "app/db/Row.h"
#include "engine/core/Value.h"

#include <map>
#include <optional>
#include <string>

namespace sortie {

/// One entry of the bag: a stack of one item.
struct BagItem {
    Int id = 0; ///< Unique within its bucket.
    Int code = 0;
    Int type = 0;
    Int num = 0;
    Int beginTime = 0;  ///< Above 0 for a time-limited tool.
    Int endTime = 0;    ///< When a time-limited tool expires; 0 for never.
    Int time = 0;       ///< Orders the entries of one draw-cost item.
    bool isUse = false; ///< The head frame is the one being worn.

    static BagItem from(const Value& record);
};

/// One owned piece of equipment or one part, fitted or free.
struct Equipment {
    Int id = 0;
    Int code = 0;
    Int type = 0;
    Int num = 1;
    std::optional<Int> grade; ///< Without one, the grade of the table row holds.
    Int lv = 1;
    Int exp = 0;
    Int transformLv = 0; ///< The reform step.
    Int realTransLv = 0; ///< The step within the grade, shown as "+n".
    Int place = 0;       ///< 1 while fitted.
    Int planeId = 0;
    Int beginTime = 0; ///< Above 0 for a time-limited piece.
    Int endTime = 0;   ///< When a time-limited piece expires; 0 for never.
    /// The record as it came, for the attributes that the server worked out: `hp`, `hpEffect`, `crit` and so on.
    Value attributes;

    /// Fields that the record leaves out take the defaults above.
    static Equipment from(const Value& record);
};

/// One owned tactic: the server's short record joined with its row of the player-skill table.
struct Tactic {
    Int id = 0; ///< Equal to the code.
    Int code = 0;
    Int type = 0;
    Int num = 0; ///< Copies held; upgrades spend them.
    Int lv = 0;
    Int place = 0; ///< Battle slot 1 to 3, or 0.
    bool isNew = false;
    Int grade = 0;
    std::string texture;
    /// Name, texts and battle behaviour.
    Row row;
};

/// A bucket of the bag, by entry id.
template <class Entry>
using Bucket = std::map<Int, Entry>;

/// Everything the player owns that is neither a currency, a plane nor a rune.
struct BagState {
    static constexpr Int EQUIP_TRANS_MAX = 18;
    static constexpr Int COMPONENT_UPGRADE_MAX = 80;
    static constexpr Int COMPONENT_TRANS_MAX = 20;
    static constexpr Int CODE_100005 = 100005;

    // Goods types: what kind of thing a code names.
    static constexpr std::string_view GOODS_TYPE_ITEM = "item";
    static constexpr std::string_view GOODS_TYPE_PLANE = "plane";
    static constexpr std::string_view GOODS_TYPE_EQUIP = "equip";
    static constexpr std::string_view GOODS_TYPE_MATERIALS = "materials";
    static constexpr std::string_view GOODS_TYPE_PLANEFRAGMENT = "planeFragment";
    static constexpr std::string_view GOODS_TYPE_COMPONENTFRAGMENT = "componentFragment";
    static constexpr std::string_view GOODS_TYPE_EQUIPFRAGMENT = "equipFragment";
    static constexpr std::string_view GOODS_TYPE_BOOK = "book";
    static constexpr std::string_view GOODS_TYPE_EQUIPMATERIAL = "equipMaterial";
    static constexpr std::string_view GOODS_TYPE_TACTIC = "tactics";
    static constexpr std::string_view GOODS_TYPE_FRAME = "frame";
    // Bucket names.
    static constexpr std::string_view GOODS_TYPE_TOOLS = "tools";
    static constexpr std::string_view GOODS_TYPE_PLANES = "planes";
    static constexpr std::string_view GOODS_TYPE_FRAGMENTS = "fragments";
    static constexpr std::string_view GOODS_TYPE_EQUIPMENTS = "equipments";
    static constexpr std::string_view GOODS_TYPE_PLANEFRAGMENTS = "planeFragments";
    static constexpr std::string_view GOODS_TYPE_EQUIPFRAGMENTS = "equipFragments";

    Bucket<BagItem> tools;     ///< Consumables, gift bags, equipment materials and draw items.
    Bucket<BagItem> materials; ///< Star-up materials.
    Bucket<BagItem> planes;    ///< Plane and UAV fragments.
    Bucket<BagItem> fragments; ///< Equipment fragments.
    Bucket<BagItem> headFrames;
    Bucket<Equipment> equipments;
    Bucket<Tactic> tactics;

    /// The part-material picker leaves out spare parts of a kind that some plane has fitted.
    bool IS_EQUIPED_REMOVED_CHOOSING_MATERIAL = true;
};
extern BagState BagData;

/// Builds a whole bucket from the server's map or list of records.
Bucket<BagItem> readBagItems(const Value& records);
Bucket<Equipment> readEquipments(const Value& records);

/// Builds tactic records.
namespace Resource {

inline constexpr Int TOOL_120060 = 120060; ///< The currency of the tactic shop.
inline constexpr Int TOOL_120061 = 120061;

Tactic initATacticData(const Value& serverTactic);
Bucket<Tactic> initTacticsData(const Value& serverTactics);

} // namespace Resource
} // namespace sortie
