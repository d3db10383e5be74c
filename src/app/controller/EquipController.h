#pragma once

#include "app/data/BagData.h"
#include "app/data/Goods.h"
#include "app/data/PlaneData.h"
#include "engine/scene/Color.h"

#include <set>
#include <span>

/// The rules over equipment and parts. The equipment cell is with the shared views.
namespace sortie::EquipController {

/// Null for an id that is not owned. Good until the next reply.
const Equipment* getEquipInfoById(Int id);
/// Whether the code is that of a part.
bool isComponent(Int code);
/// The piece has never been strengthened or reformed.
bool isInitComponent(Int id);
/// The record's grade, or else that of its row.
Int getGrade(const Equipment& piece);

// ---- Caps and costs

inline constexpr Int highestEquipLevel = 300;
inline constexpr Int materialsOfAReform = 4;

Int getEquipmentMaxLv(Int planeLv, Int planeGrade);
Int getComponentMaxLv(Int planeLv, Int partGrade);
/// Absent for a piece on no plane.
std::optional<Int> getEquipMaxLv(const Equipment& piece);
Int getEquipmentMaxTransformLv(Int level);
Int getComponentMaxTransformLv(Int level);
/// The gold that strengthens an ordinary piece to that level.
Int getEquipUpgradCostGold(Int slotType, Int level);
/// The least gold with which it is worth asking to strengthen all of a unit's equipment; absent when it wears none.
std::optional<Int> getCheapestStrengthening(const Plane& plane);
/// The material that a row of the part research table costs.
Goods getResearchMaterial(Row research);
/// The experience that takes a part from that level to the next.
Int getNeedExpToNextLevel(Int partGrade, Int level);

/// How much of a material a step takes, and how much the player has.
struct MaterialNeed {
    Int needNum = 0;
    Int ownNum = 0;
};
/// The equipment-transform row of an ordinary piece's next reform; none while its level on that plane is too low.
Row getNextTransform(const Equipment& piece, const Plane& plane);
/// By code, the materials of such a row.
std::map<Int, MaterialNeed> getTransformMaterials(Row transform);
/// By code, the materials of a fitted ordinary piece's next reform; empty when it has none.
std::map<Int, MaterialNeed> getEquipmentTransformMaterials(Int id);

// ---- Attributes

/// How far a piece has grown.
struct EquipState {
    Int code = 0;
    Int grade = 0;
    Int lv = 1;
    Int transformLv = 0;
    Int realTransLv = 0;
    bool operator==(const EquipState&) const = default;
};
/// As the record has it.
EquipState stateOf(const Equipment& piece);
/// As far as its plane lets it count; absent for a piece on no plane.
std::optional<EquipState> getEquipVirtualInfo(const Equipment& piece);
EquipState getEquipVirtualInfo(const Equipment& piece, const Plane& plane);

/// Amounts by `PLANE_ATTR`: flat ones, and those in hundredths of a per cent.
struct AttrTable {
    std::map<Int, Int> value;
    std::map<Int, Int> percent;
};
AttrTable getEquipStrengthenAttrTbl(const EquipState& state);
AttrTable getEquipTransformAttrTbl(const EquipState& state);

/// An attribute that equipment raises, and the stem of its columns.
struct AttrKey {
    Int attribute;
    std::string_view key;
    bool isPercent;
};
std::span<const AttrKey> getEquipAttrKeyTbl();
/// The gain between two equipment records in the server's form, such as a reply's `predata` and `nextdata`.
std::string getChangeAttributeValue(const Value& before, const Value& after);

// ---- Look-ups

/// By slot type, the grades among the free pieces.
std::map<Int, std::set<Int>> getEquipGradeInfoList();
std::optional<Int> getEquipCodeBySubTypeAndGrade(Int subType, Int grade);
/// The codes of the parts of which every fragment is held.
std::set<Int> getAllPartsList();
std::string getTypeNameByEquipType(Int slotType);
std::string getTypePosByEquipType(Int slotType);
/// The plane classes that can wear it.
std::string getPlaneNameByEquipType(Int slotType);
/// The position 1 to 4 of an ordinary piece.
std::optional<Int> getIndexByType(Int slotType);
/// The slot type at a position 1 to 6, for a plane class or a UAV's attack type.
Int getTypeByPosition(Int position, Int planeOrAttackType);
/// The colour of any grade.
Color getEquipMaterialColor(Int grade);

void ExchangeCallback(const Value& result);

} // namespace sortie::EquipController
