#pragma once

#include "app/data/BagData.h"
#include "app/data/FormationData.h"

#include <set>

/// The rules over the owned planes and UAVs. Name boards and growth effects are with the shared views.
namespace sortie::PlaneController {

// ---- Records

/// An empty record, which is false, for an id that is not owned. The reference is good until the next reply.
const Plane& getPlaneInfoById(Int id);
/// The row of a unit's code, in the plane table or else the UAV table.
Row getUnitRow(Int code);
/// Replaces all units by the server's map of records.
void initPlaneDataPlanes(const Value& records);
/// Stores each record in place of the one of its id.
void updatePlaneOfCurrent(const Value& records);
void setReBornPlanes(const Value& records);
/// Merges an update. One that carries its `type` is whole: what it leaves out goes back to the default.
void updatePlaneInfo(const Value& record);
/// Merges the fields of a confirmed reroll.
void updatePlaneData(Int id, const Value& fields);
void deletePlanesById(const Value& ids);
void deletePlanes(const std::vector<Int>& ids);

// ---- Attributes

/// The attributes that can be rerolled.
inline constexpr Int FLUSH_HP = 1, FLUSH_ATTACK = 2, FLUSH_PHYSICAL_DEFENSE = 3, FLUSH_MAGIC_DEFENSE = 4;
/// The ceiling of a reroll bonus.
Int getAttrMax(Int grade, Int level, Int code, Int kind);
Row getAttrParamFromTempPlaneFlushParams(Int level);
Row getAttrParamFromTempPlaneReform(Int code, Int level);

/// What the helper planes add to the planes of the formation.
struct HelperBonus {
    Int hp = 0, physicalAttack = 0, magicAttack = 0, physicalDefense = 0, magicDefense = 0;
    bool operator==(const HelperBonus&) const = default;
};
/// What the helper row, or these helpers, lend to every plane of the formation.
HelperBonus calcHelpPlaneAttr();
HelperBonus calcHelpPlaneAttr(const std::vector<Plane>& helpers);

/// The level of one of the masteries of `StrengthMasterModel`, among these equipment records.
Int getMasterLv(Int kind, const Plane& plane, const Bucket<Equipment>& equipments = BagData.equipments);
Int getEquipStrenMasterLvById(Int planeId);
Int getEquipTransMasterLvById(Int planeId);
Int getPartsStrenMasterLvById(Int planeId);
Int getPartsTransMasterLvById(Int planeId);

Int getPattackValueByPlaneType(Int planeType, Int attack);
Int getMattackValueByPlaneType(Int planeType, Int attack);
/// The attack that counts for a class. A UAV's single attack goes through as the fallback.
Int getRealAttackByPlaneType(Int planeType, Int physical, Int magic, Int fallback = 0);
std::string getAttackNameByPlaneType(Int planeOrAttackType, Int attackType = 0);
std::string getPlaneTypeDes(Int planeType);
/// From an attribute code of the battle to a `PLANE_ATTR`.
std::optional<Int> transferAttr(Int battleAttribute);

/// The line for one of a UAV row's `bigBuff`, `midBuff` and `smallBuff`.
std::string getUAVBuffInfo(std::string_view buff, Int researchLv);
/// Position 1 is the normal attack, 2 the skill and 3 the joint skill.
std::string calcSkillDes(Row skill, Int researchLv, Int position);

/// Where some experience would take a unit.
struct ExpPreview {
    Int level = 0;
    Int exp = 0;
    std::optional<Int> needExp; ///< Of the last step taken; absent at the top level.
    bool operator==(const ExpPreview&) const = default;
};
/// At the level cap the experience stops one point short of the next level.
ExpPreview addPlaneXp(Int levelCap, Int grade, Int level, Int exp, Int added, bool isUAV = false);
ExpPreview addUAVResearchExp(Int researchLv, Int researchExp, Int added);
/// The highest reform level of a plane of that grade.
Int getMaxReformLv(Int grade);

// ---- Queries

Int getPlaneInTeamNum();
Int getReinInTeamNum();
/// The grid cells in use.
std::set<Int> getPositionList();
bool isHadOnlyOnePlane();
/// The planes of the main grid, without its UAV.
std::vector<Plane> getOnPlanes();
std::vector<Plane> getOnAbstractPlanes();
/// The helpers.
std::vector<Plane> getOnplanesYuanjun();

/// The equipment and parts worn in the formation, and on how many planes.
struct WornPieces {
    std::vector<Equipment> equipment;
    std::vector<Equipment> parts;
    Int planeCount = 0;
};
WornPieces getEquipsOnPlanes();

std::vector<Int> getPlaneInTeamCode();
bool isAllCodeInOnPlaceTeam(const std::vector<Int>& codes);
/// Whether the code, or any of the codes, is in the main grid.
bool isPlaneOn(Int code);
bool isPlaneOn(const std::vector<Int>& codes);
/// In the main grid or among the helpers.
bool isInPlace(Int code);
Int getPlaneCodeNum(Int code);
bool isCodeInPlanes(Int code);
/// Neither placed nor grown in any way.
bool isInitPlane(Int id);
bool isInitPlane(const Plane& unit);
/// How many copies of a code may be used up as material for another unit.
Int getPlaneNumCanAbsorb(Int code, Int grownId);
/// The unit, or one of that code, guards a military base; or the unit stands on the tarmac.
bool isPatrolPlane(Int id, Int code = 0);
bool canPlanePlaceTarmac(Int id);

/// The codes of a text joined by ",", without the zeros.
std::vector<Int> getMonsterCode(std::string_view codes);
/// The same with the zeros: an enemy grid, cell by cell.
std::vector<Int> getMonstersCode(std::string_view codes);

// ---- Fetters and joint attacks

Rows getFettersByCode(Int code);
/// The codes of a fetter's five members, 0 for an empty one.
std::vector<Int> getFetterMembers(Row fetter);
/// By id, the fetters that a plane opens in the main grid or as a helper. Whoever stands at `position` makes way.
std::map<Int, Row> getPlaneOpenFetters(Int code, bool isHelper = false, Int position = 0);
/// The list without zeros and without the code.
std::vector<Int> resetFettersData(Int code, std::vector<Int> codes);
bool isHasJiban(Int code, const std::vector<Int>& codes);
/// A fetter's bonus in words.
std::string getDataLink(Row fetter);
/// 1 when all partners of the plane's joint attack fly, else 0.
Int getComListNum(Row plane, Int replacedCode = 0);

// ---- Formation

/// Rebuilds `FormationData.planesOn` and `planesOnHanger` from the units.
void formatPlanesOn();
/// Brings the hangar's line-up in step with units that a reply has changed.
void getPlaneHangerFighter();
/// An empty record when no unit of the list stands there.
Plane getPlaneDataByPosition(Int place, const std::vector<Plane>& units);
Plane getHangerPlaneDataByPosition(Int hangerPlace, const std::vector<Plane>& units);
std::optional<Int> selectEmptyPlanePlace();
std::optional<Int> selectEmptyHangerPlanePlace();

/// The number of attributes, or the way, that the next reroll takes.
void chooseReroll(bool isCount, Int value);

} // namespace sortie::PlaneController
