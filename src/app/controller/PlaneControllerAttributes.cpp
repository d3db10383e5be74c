/*
 * Attribute figures are worked out here from the SQL tables and the unit records, without changing
 * either. Reroll ceilings go from the level to a flush row, from there to a reform row, and then
 * to base times factor. Both kinds of experience preview share one loop that climbs the levels,
 * and the four mastery getters share `getMasterLv`. Attack values and names depend on the split of
 * the classes into physical and magic.
 */
#include "app/controller/PlaneController.h"

#include "app/battleX/Battle.h"
#include "app/db/SQL.h"
#include "app/lib/Text.h"
#include "app/model/StrengthMasterModel.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>

// The values that screens show around the attributes which the server works out.
namespace sortie::PlaneController {
namespace {

namespace Master = StrengthMasterModel;

constexpr Int purpleReformCap = 8;
constexpr Int highestReformCap = 12;
constexpr Int helperShareDivisor = 10;
constexpr Int equipmentOfAMaster = 4;
constexpr Int partsOfAMaster = 2;
constexpr Int normalAttackPosition = 1, skillPosition = 2, jointSkillPosition = 3;

bool isPhysicalClass(Int planeType) {
    return planeType == PLANE_TYPE::ZDJ || planeType == PLANE_TYPE::YJJ;
}

bool isMagicClass(Int planeType) {
    return planeType == PLANE_TYPE::HZJ || planeType == PLANE_TYPE::JYJ;
}

/// What research adds to one effect of a skill, in hundredths; absent for an effect that research leaves alone.
std::optional<Int> researchIncrease(Row skill, Int effectNumber, Int researchLv, Int position) {
    const Int effectId = skill.cell("effect", effectNumber).toInt();
    const Row effect = SQL::getEffect(effectId);
    // Nothing, as opposed to 0, tells `calcSkillDes` to leave the bonus out of the text
    // altogether.
    if (effectId == 0 || (effect["value1Type"] != 1 && effect["value1Type"] != 2)) return std::nullopt;
    if (position != skillPosition && position != jointSkillPosition) return 0;
    const char* stem = position == skillPosition ? "skillHarmIncrease" : "joinSkillHarmIncrease";
    // The target count picks the numbered column of the research row, with 1 standing in when the
    // effect names no count.
    return SQL::getPlaneResearch(researchLv).cell(stem, effect["targetNum"].toInt(1)).toInt();
}

/// `needOf` gives the experience that leads to a level, or nothing above the top.
template <class NeedOf>
ExpPreview preview(std::optional<Int> levelCap, Int level, Int exp, NeedOf needOf) {
    // Suppose level 2 needs 100 and level 3 needs 200. Level 1 with 150 then pays 100 and ends at
    // level 2 with 50 of 200. With a level cap of 1 the same 150 ends at level 1 with 99 of 100.
    for (;; ++level) {
        const std::optional<Int> need = needOf(level + 1).optInt();
        // There is no further level, so the surplus experience is dropped.
        if (!need) return {level, 0, need};
        if (exp < *need) return {level, exp, need};
        // Stands before the test for an exact match, or a unit at its cap would still rise when
        // the experience fits exactly.
        if (levelCap && level >= *levelCap) return {level, *need - 1, need};
        // An exact fit reports the need of the step just taken: 100 of 100 gives level 2, 0 and
        // 100, not the 200 of the next step.
        if (exp == *need) return {level + 1, 0, need};
        exp -= *need;
    }
}

} // namespace

// Among the rows that the level has reached, the one with the highest reform level wins, and the
// first of equals stays. The row is empty when the level reaches none.
Row getAttrParamFromTempPlaneFlushParams(Int level) {
    Row best;
    for (const Row row : SQL::getPlaneFlushParams()) {
        if (row["strengthenLv"].toInt() > level) continue;
        if (!best || row["reformLv"].toInt() > best["reformLv"].toInt()) best = row;
    }
    return best;
}

Row getAttrParamFromTempPlaneReform(Int code, Int level) {
    const Int grade = SQL::getPlane(code)["grade"].toInt();
    const Int reformLv = getAttrParamFromTempPlaneFlushParams(level)["reformLv"].toInt();
    // Grades below purple use the row of reform level 0. From purple on, the level's reform step
    // is held to the grade's cap, so a step of 10 counts as 8 for a purple plane.
    return SQL::getPlaneReform(code, grade < ITEM_QUALITY::PURPLE ? 0 : std::min(reformLv, getMaxReformLv(grade)));
}

Int getAttrMax(Int grade, Int level, Int code, Int kind) {
    // Both lists follow the order of the `FLUSH_` constants, which start at 1, hence the index
    // `kind - 1`. The range check below keeps that index inside the lists.
    constexpr std::array reformColumns{"basicHp", "basicAttack", "basicPhysicalDefense", "basicMagicDefense"};
    constexpr std::array planeColumns{"hp", "Attack", "physicalDefense", "magicDefense"};
    if (kind < FLUSH_HP || kind > FLUSH_MAGIC_DEFENSE) return 0;
    const Row reform = getAttrParamFromTempPlaneReform(code, level);
    // A plane without a reform row falls back to the base value in its own row.
    const Value base = reform ? reform[reformColumns[kind - 1]] : SQL::getPlane(code)[planeColumns[kind - 1]];
    const Value factor = getAttrParamFromTempPlaneFlushParams(level)[grade < ITEM_QUALITY::RED ? "k" : "coefficient"];
    // Rounded down, so a base of 1235 with a factor of 0.5 gives 617.
    return static_cast<Int>(std::floor(base.toDouble() * factor.toDouble()));
}

Int getMaxReformLv(Int grade) {
    if (grade < ITEM_QUALITY::PURPLE) return PlaneState::MAX_REFORM_LEVEL;
    return grade == ITEM_QUALITY::PURPLE ? purpleReformCap : highestReformCap;
}

HelperBonus calcHelpPlaneAttr() {
    std::vector<Plane> helpers;
    for (const FormationCell& cell : FormationData.planesOn.helpers) helpers.push_back(cell.onlineData());
    return calcHelpPlaneAttr(helpers);
}

HelperBonus calcHelpPlaneAttr(const std::vector<Plane>& helpers) {
    const auto share = [&](Int Plane::*attribute) {
        double sum = 0;
        for (const Plane& helper : helpers) sum += static_cast<double>(helper.*attribute);
        // The sum is rounded up once, after the division. Helpers with 101 and 104 hp lend 21,
        // where rounding each share by itself would give 22. An empty list lends 0.
        return static_cast<Int>(std::ceil(sum / helperShareDivisor));
    };
    return {share(&Plane::hp), share(&Plane::physicalAttack), share(&Plane::magicAttack),
            share(&Plane::physicalDefense), share(&Plane::magicDefense)};
}

Int getMasterLv(Int kind, const Plane& plane, const Bucket<Equipment>& equipments) {
    const bool ofParts = kind == Master::PARTS_STREN || kind == Master::PARTS_TRANS;
    const bool byLevel = kind == Master::EQUIP_STREN || kind == Master::PARTS_STREN;
    std::vector<Int> levels;
    for (const auto& [slotType, id] : plane.equip) {
        const auto piece = equipments.find(id);
        // Slot types up to `HP` are equipment and those above it are parts. A worn id without a
        // record in the given bucket is not counted, so it can leave the set incomplete.
        if (piece == equipments.end() || (slotType > EQUIP_TYPE::HP) != ofParts) continue;
        levels.push_back(byLevel ? piece->second.lv : piece->second.transformLv);
    }
    // A mastery needs the full set: four pieces of equipment or two parts. This also keeps `min`
    // from running on an empty list, which is not allowed.
    if (std::ssize(levels) < (ofParts ? partsOfAMaster : equipmentOfAMaster)) return 0;

    // The weakest piece decides, so levels 20, 35, 20 and 50 are looked up as 20.
    const Int lowest = std::ranges::min(levels);
    switch (kind) {
    case Master::EQUIP_STREN: return Master::getEquipStrenMasterLvFromTemp(lowest);
    case Master::EQUIP_TRANS: return Master::getEquipTransMasterLvFromTemp(lowest);
    case Master::PARTS_STREN: return Master::getPartsStrenMasterLvFromTemp(lowest);
    case Master::PARTS_TRANS: return Master::getPartsTransMasterLvFromTemp(lowest);
    default: return 0;
    }
}

Int getEquipStrenMasterLvById(Int planeId) {
    return getMasterLv(Master::EQUIP_STREN, getPlaneInfoById(planeId));
}
Int getEquipTransMasterLvById(Int planeId) {
    return getMasterLv(Master::EQUIP_TRANS, getPlaneInfoById(planeId));
}
Int getPartsStrenMasterLvById(Int planeId) {
    return getMasterLv(Master::PARTS_STREN, getPlaneInfoById(planeId));
}
Int getPartsTransMasterLvById(Int planeId) {
    return getMasterLv(Master::PARTS_TRANS, getPlaneInfoById(planeId));
}

Int getPattackValueByPlaneType(Int planeType, Int attack) {
    return isPhysicalClass(planeType) ? attack : 0;
}

Int getMattackValueByPlaneType(Int planeType, Int attack) {
    return isMagicClass(planeType) ? attack : 0;
}

Int getRealAttackByPlaneType(Int planeType, Int physical, Int magic, Int fallback) {
    if (isPhysicalClass(planeType)) return physical;
    return isMagicClass(planeType) ? magic : fallback;
}

std::string getAttackNameByPlaneType(Int planeOrAttackType, Int attackType) {
    // The first argument is tried both as a class and as an attack type before the second is
    // looked at. The second therefore counts only when the first is neither, and the name is empty
    // when both fail.
    for (const Int type : {planeOrAttackType, attackType}) {
        if (isPhysicalClass(type) || type == ATTACK_TYPE::PHYSICAL) return L(1006);
        if (isMagicClass(type) || type == ATTACK_TYPE::MAGIC) return L(1007);
    }
    return "";
}

std::string getPlaneTypeDes(Int planeType) {
    switch (planeType) {
    case PLANE_TYPE::ZDJ: return L(1001);
    case PLANE_TYPE::HZJ: return L(1002);
    case PLANE_TYPE::YJJ: return L(1003);
    case PLANE_TYPE::JYJ: return L(1004);
    case PLANE_TYPE::WRJ: return L(111269);
    default: return "";
    }
}

std::optional<Int> transferAttr(Int battleAttribute) {
    switch (battleAttribute) {
    case Battle::ATTR_HP: return PLANE_ATTR::HP;
    case Battle::ATTR_ARM: return PLANE_ATTR::PHYSICAL_DEFENSE;
    case Battle::ATTR_MR: return PLANE_ATTR::MAGIC_DEFENSE;
    case Battle::ATTR_AD: return PLANE_ATTR::PHYSICAL_ATTACK;
    case Battle::ATTR_AP: return PLANE_ATTR::MAGIC_ATTACK;
    case Battle::ATTR_HIT: return PLANE_ATTR::HIT;
    case Battle::ATTR_DODG: return PLANE_ATTR::DODGE;
    case Battle::ATTR_CRIT: return PLANE_ATTR::CRIT;
    case Battle::ATTR_MCRIT: return PLANE_ATTR::CRIT_RESIS;
    case Battle::ATTR_CRITH: return PLANE_ATTR::CRIT_HARM;
    case Battle::ATTR_ATK: return PLANE_ATTR::ATTACK;
    case Battle::ATTR_DFD: return PLANE_ATTR::DEFNESE;
    case Battle::ATTR_HARM_UP: return PLANE_ATTR::DAMAGE_RAISE;
    case Battle::ATTR_HARM_DOWN: return PLANE_ATTR::DAMAGE_REDUCE;
    default: return std::nullopt;
    }
}

std::string getUAVBuffInfo(std::string_view buff, Int researchLv) {
    // Only the text before the first "|" is the effect's code, so "12|3" gives 12. Without a "|"
    // the whole text is taken, and text that is no number gives 0.
    const Int effectCode = Strings::toInt(buff.substr(0, buff.find('|'))).value_or(0);
    const Row effect = SQL::getUAVEffect(effectCode, researchLv);
    if (!effect) return "";
    const std::string name = PlaneState::ATTR_NAME_TBL(transferAttr(effect["valueAttr"].toInt()).value_or(0));
    // A relative value of 0 means that the effect is a fixed amount, shown without the percent
    // sign.
    return name + "+" + (effect["valueRe"] == 0 ? effect["valueFix"].toText() : effect["valueRe"].toText() + "％");
}

std::string calcSkillDes(Row skill, Int researchLv, Int position) {
    std::string text = skill["des"].toText();
    bool isRaised = position != normalAttackPosition && researchLv > 1;
    for (const Int number : {1, 2}) {
        // Once an effect has no increase, `isRaised` stays false and the later effects are not
        // looked up. Their placeholders are still replaced, by empty text, so that no "{2}" shows
        // on screen. An increase of 250 hundredths reads as "(+2.5)".
        const auto increase = isRaised ? researchIncrease(skill, number, researchLv, position) : std::nullopt;
        isRaised = increase.has_value();
        const std::string bonus = isRaised ? "(+" + Strings::number(static_cast<double>(*increase) / 100) + ")" : "";
        text = Strings::replaceAll(text, "{" + std::to_string(number) + "}", bonus);
    }
    return text;
}

ExpPreview addPlaneXp(Int levelCap, Int grade, Int level, Int exp, Int added, bool isUAV) {
    return preview(levelCap, level, exp + added, [&](Int next) {
        // A UAV's need depends on the level alone, a plane's on its level and grade.
        return (isUAV ? SQL::getUAVUpgrade(next) : SQL::getPlaneUpgrade(next, grade))["exp"];
    });
}

ExpPreview addUAVResearchExp(Int researchLv, Int researchExp, Int added) {
    // Research has no cap of its own, so it climbs until the table has no next row and then stands
    // at 0 experience.
    return preview(std::nullopt, researchLv, researchExp + added,
                   [](Int next) { return SQL::getUAVResearch(next)["needExp"]; });
}

} // namespace sortie::PlaneController
