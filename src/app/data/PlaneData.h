#pragma once

#include "app/data/Codes.h"
#include "engine/core/Value.h"

#include <array>
#include <map>
#include <vector>

namespace sortie {

/// One owned plane or UAV. The server works out its attributes and its power.
struct Plane {
    Int id = 0;
    Int code = 0; ///< Its row in the plane table or the UAV table.
    Int type = 0; ///< `TOOL_TYPE::PLANE` or `TOOL_TYPE::UAV`.
    Int grade = 0;
    Int lv = 1;
    Int exp = 0;
    Int reformLv = 0;
    Int researchLv = 1;
    Int researchExp = 0;
    Int place = 0; ///< A cell 1 to 15 of the battle grid, -k for helper position k, or 0.
    /// Equipment ids by `EQUIP_TYPE`.
    std::map<Int, Int> equip;

    // Planes only
    Int subtype = 0;     ///< The class, a `PLANE_TYPE`.
    Int hangerPlace = 0; ///< A hangar slot 1 to 6 (1 is the main plane), -k for a helper, or 0.
    Int useResearchMaterialNum = 0;
    Int star = 0;
    Int subStar = 0;
    std::vector<Int> starTools;   ///< Codes of the tools fitted for the next star step.
    std::map<Int, Int> book;      ///< Rune ids by slot 1 to 8.
    std::map<Int, Int> uavHelper; ///< UAV ids by position 1 to 4.
    Value useFlushMaterials;      ///< Empty until the first reroll.
    /// The reroll bonuses, and the changes to them that are on offer.
    Int flushHp = 0, flushAttack = 0, flushPhysicalDefense = 0, flushMagicDefense = 0;
    Int flushHpTemp = 0, flushAttackTemp = 0, flushPhysicalDefenseTemp = 0, flushMagicDefenseTemp = 0;

    // UAVs only
    Int planeId = 0;    ///< The plane it is attached to, or 0.
    Int attackType = 0; ///< An `ATTACK_TYPE`.
    Int attack = 0;     ///< Also found in `physicalAttack` or `magicAttack`, by the attack type.

    Int force = 0;
    Int hp = 0, physicalAttack = 0, magicAttack = 0, physicalDefense = 0, magicDefense = 0;
    Int crit = 0, critResis = 0, critHarm = 0, hit = 0, dodge = 0;
    Int harmIncrease = 0, harmDecrease = 0; ///< Per cent.

    /// Fields that the record leaves out take the defaults above.
    static Plane from(const Value& record);
    /// Takes over the fields that the record carries.
    void merge(const Value& record);
    /// The server's form.
    Value toValue() const;

    /// False for the empty record that stands for a unit which is not owned.
    explicit operator bool() const { return id != 0; }
    bool isPlane() const { return type == TOOL_TYPE::PLANE; }
    bool isUAV() const { return type == TOOL_TYPE::UAV; }
    /// The id at a key of `equip`, `book` or `uavHelper`; 0 where that is empty.
    Int equipAt(Int slotType) const;
    Int runeAt(Int slot) const;
    Int uavAt(Int position) const;
};

/// Which of the two attacks a UAV has.
namespace ATTACK_TYPE {
inline constexpr Int PHYSICAL = 1;
inline constexpr Int MAGIC = 2;
} // namespace ATTACK_TYPE

/// The owned planes and UAVs, with the limits and the attribute names that all their rules share.
struct PlaneState {
    static constexpr Int MAX_BATTLE_NUM = 6;
    static constexpr Int MAX_EQUIP_NUM = 6;
    static constexpr Int MAX_MATERIAL_NUM = 4; ///< Star-up tools of one step.
    static constexpr Int MAX_UAV_HELPER_NUM = 4;
    static constexpr Int MAX_REFORM_LEVEL = 10;
    static constexpr Int PLANE_CULTIVATE_NEED = 50;
    static constexpr Int PLANE_MAX_LEVEL = 150;
    static constexpr Int PLANE_STAR_UP_MAX_LEVEL = 5;
    static constexpr Int PLANE_STAR_UP_EVERY_LEVEL_MAX = 9;
    /// The order in which free grid cells are offered.
    static constexpr std::array<Int, MAX_BATTLE_NUM> POS_SERIAL{8, 7, 9, 3, 13, 12};

    /// An attribute as the equipment tables hold it: four columns, and the UI text of its name.
    struct AttrColumns {
        std::string_view key, value, effect, research;
        Int name;
    };
    static constexpr std::array<AttrColumns, 11> ATTR_KEY{{
        {"attack", "attackValue", "attackEffect", "attackResearch", 14022},
        {"physicalAttack", "physicalAttackValue", "physicalAttackEffect", "physicalAttackResearch", 2109},
        {"magicAttack", "magicAttackValue", "magicAttackEffect", "magicAttackResearch", 2110},
        {"physicalDefense", "physicalDefenseValue", "physicalDefenseEffect", "physicalDefenseResearch", 2111},
        {"magicDefense", "magicDefenseValue", "magicDefenseEffect", "magicDefenseResearch", 2112},
        {"hp", "hpValue", "hpEffect", "hpResearch", 2113},
        {"crit", "critValue", "critEffect", "critResearch", 2115},
        {"critResis", "critResisValue", "critResisEffect", "critResisResearch", 2116},
        {"critHarm", "critHarmValue", "critHarmEffect", "critHarmResearch", 2117},
        {"hit", "hitValue", "hitEffect", "hitResearch", 2118},
        {"dodge", "dodgeValue", "dodgeEffect", "dodgeResearch", 21221},
    }};
    /// The name of a `PLANE_ATTR`; empty where it has none.
    static std::string ATTR_NAME_TBL(Int attribute);
    /// Where the line of a `PLANE_ATTR` stands, from 1; last where it has no place.
    static Int ATTR_SORT_TBL(Int attribute);

    /// By id. A reply may replace any of them, so screens keep ids or copies.
    std::map<Int, Plane> planes;
    /// The reroll screen's last choice: how many at once, and the row of the reroll table.
    struct {
        Int num = 1;
        Int type = 1;
    } curCultivate;
    /// The units of the next simulated fight, as the server sent them.
    Value battlePlanes;

    /// An empty record for an id that is not owned.
    const Plane& find(Int id) const;
};
extern PlaneState PlaneData;

} // namespace sortie
