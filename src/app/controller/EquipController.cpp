/*
 * Applies the growth rules of equipment and parts to the bag's records and the tables. A plane
 * caps the level of a piece, and that level in turn caps its reform or research step.
 * getEquipVirtualInfo applies both caps and yields an EquipState, from which the two attribute
 * functions build their tables; stateOf gives the same form without caps. Parts and ordinary
 * pieces follow different tables, so most paths branch on isComponent. ExchangeCallback is the one
 * function here that assigns to shared player data.
 */
#include "app/controller/EquipController.h"

#include "app/controller/BagController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Colors.h"
#include "app/lib/Text.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie::EquipController {
namespace {

// Each key is a column stem to which amountIn adds a suffix, such as "hp" and "Value" for
// "hpValue". The flag sends an attribute's strengthening amount to the percent table instead of
// the flat one.
constexpr AttrKey attrKeys[] = {
    {PLANE_ATTR::HP, "hp", false},
    {PLANE_ATTR::ATTACK, "attack", false},
    {PLANE_ATTR::PHYSICAL_DEFENSE, "physicalDefense", false},
    {PLANE_ATTR::MAGIC_DEFENSE, "magicDefense", false},
    {PLANE_ATTR::CRIT, "crit", true},
    {PLANE_ATTR::CRIT_RESIS, "critResis", true},
    {PLANE_ATTR::HIT, "hit", true},
    {PLANE_ATTR::DODGE, "dodge", true},
};

/// An attribute of a piece and the text that names its gain.
struct GainLabel {
    const char* field;
    Int text;
};
// These are the field names of the server's records, where attack is split into physical and
// magic, so they differ from the stems in attrKeys.
constexpr GainLabel gainLabels[] = {
    {"hp", 7008},           {"physicalAttack", 7009}, {"magicAttack", 7010}, {"physicalDefense", 7011},
    {"magicDefense", 7012}, {"crit", 7014},           {"critResis", 7015},   {"critHarm", 7016},
    {"hit", 7017},          {"dodge", 7018},
};

Int amountIn(Row row, const AttrKey& attribute, const char* suffix) {
    return row[std::string(attribute.key) + suffix].toInt();
}

Int highestStepAllowed(const Table& steps, Int level) {
    Int highest = 0;
    for (const Row step : steps) {
        // Keeps the last row that fits, so the table has to run in rising order of id. If steps 1
        // to 3 need levels 10, 20 and 30, level 25 gives 2; a level below 10 gives 0.
        if (step["equipLevel"].toInt() <= level) highest = step.id();
    }
    return highest;
}

// A part is capped by its own grade, an ordinary piece by the grade of the plane.
Int maxLvOn(const Equipment& piece, const Plane& plane) {
    return isComponent(piece.code) ? getComponentMaxLv(plane.lv, getGrade(piece))
                                   : getEquipmentMaxLv(plane.lv, plane.grade);
}

/// The slot types have consecutive UI texts.
std::string nameOfSlot(Int slotType, Int firstText, Int lastType) {
    // A type outside the range is shown as its bare number, which keeps the sum below within the
    // block of texts.
    if (slotType < EQUIP_TYPE::ATTACK1 || slotType > lastType) return std::to_string(slotType);
    return L(firstText + slotType - EQUIP_TYPE::ATTACK1);
}

} // namespace

const Equipment* getEquipInfoById(Int id) {
    return BagController::getEquipById(id);
}

bool isComponent(Int code) {
    const Int type = SQL::getEquip(code)["type"].toInt();
    // Relies on the part types having adjacent codes from HK to HK_XK_PJ.
    return type >= EQUIP_TYPE::HK && type <= EQUIP_TYPE::HK_XK_PJ;
}

bool isInitComponent(Int id) {
    const Equipment* piece = getEquipInfoById(id);
    // An id that is not owned gives false, not true.
    return piece && piece->lv == 1 && piece->transformLv == 0 && piece->exp == 0;
}

Int getGrade(const Equipment& piece) {
    // A grade of 0 in the record still counts as present; only an absent one falls back on the
    // table.
    return piece.grade ? *piece.grade : SQL::getEquip(piece.code)["grade"].toInt();
}

Int getEquipmentMaxLv(Int planeLv, Int planeGrade) {
    // On a red plane of level 80 the cap is 240, and at level 120 the 360 is cut to 300. On any
    // other grade, level 120 gives 240.
    return planeGrade == ITEM_QUALITY::RED ? std::min(highestEquipLevel, 3 * planeLv) : 2 * planeLv;
}

Int getComponentMaxLv(Int planeLv, Int partGrade) {
    Int cap = 0;
    // Walks the rows of the grade from level 1 and stops at the first gap, so levels must be
    // numbered without holes. A grade without rows gives 0.
    while (const Row row = SQL::getComponentExp(RowId::joined({partGrade, cap + 1}))) {
        // Counted before the check, so the first level whose row asks for a higher plane is still
        // reachable. With rows asking for 10, 20 and 30, a plane of level 20 allows level 3.
        ++cap;
        if (row["planeLv"].toInt() > planeLv) break;
    }
    return cap;
}

std::optional<Int> getEquipMaxLv(const Equipment& piece) {
    const Plane& plane = PlaneData.find(piece.planeId);
    return plane ? std::optional(maxLvOn(piece, plane)) : std::nullopt;
}

Int getEquipmentMaxTransformLv(Int level) {
    return highestStepAllowed(SQL::getEquipTransformProcess(), level);
}

Int getComponentMaxTransformLv(Int level) {
    return highestStepAllowed(SQL::getEquipResearch(), level);
}

Int getEquipUpgradCostGold(Int slotType, Int level) {
    return SQL::getEquipeStrengthConsume(slotType, level);
}

std::optional<Int> getCheapestStrengthening(const Plane& plane) {
    std::optional<Int> cheapest;
    for (const auto& [slotType, equipId] : plane.equip) {
        const Equipment* piece = getEquipInfoById(equipId);
        // Parts are skipped because they grow by experience and not by gold, and so is a slot
        // whose piece is not in the bag.
        if (!piece || isComponent(piece->code)) continue;
        const Int cost = getEquipUpgradCostGold(slotType, piece->lv);
        // The first piece is compared with its own cost: 500, 300 and 400 give 300.
        cheapest = std::min(cost, cheapest.value_or(cost));
    }
    return cheapest;
}

Goods getResearchMaterial(Row research) {
    return {research["materialCode"].toInt(), research["materialType"].toInt(), research["materialNum"].toInt()};
}

Int getNeedExpToNextLevel(Int partGrade, Int level) {
    return SQL::getComponentExp(RowId::joined({partGrade, level}))["exp"].toInt();
}

Row getNextTransform(const Equipment& piece, const Plane& plane) {
    const Row step = SQL::getEquipTransformProcess(piece.transformLv + 1);
    if (!step || isComponent(piece.code)) return {};
    // Only the level that counts on this plane is compared: a piece of level 45 on a plane that
    // caps it at 30 cannot take a step that needs 40.
    if (step["equipLevel"].toInt() > std::min(piece.lv, maxLvOn(piece, plane))) return {};
    // The step number is only a running count; its process row translates it into the grade and
    // realLv by which the reform table is keyed.
    return SQL::getEquipTransform(SQL::getEquip(piece.code)["type"], step["grade"], step["realLv"]);
}

std::map<Int, MaterialNeed> getTransformMaterials(Row transform) {
    std::map<Int, MaterialNeed> materials;
    for (Int pair = 1; pair <= materialsOfAReform; ++pair) {
        // An unused pair has code 0 and is skipped. The map has one entry for each code, so the
        // pairs of a row need distinct codes. ownNum is the stock at the time of the call.
        if (const Int code = transform.cell("code", pair).toInt())
            materials[code] = {transform.cell("num", pair).toInt(), BagController::getToolNumBuyCode(code)};
    }
    return materials;
}

std::map<Int, MaterialNeed> getEquipmentTransformMaterials(Int id) {
    const Equipment* piece = getEquipInfoById(id);
    if (!piece || !PlaneData.find(piece->planeId)) return {};
    return getTransformMaterials(getNextTransform(*piece, PlaneData.find(piece->planeId)));
}

EquipState stateOf(const Equipment& piece) {
    return {piece.code, getGrade(piece), piece.lv, piece.transformLv, piece.realTransLv};
}

std::optional<EquipState> getEquipVirtualInfo(const Equipment& piece) {
    const Plane& plane = PlaneData.find(piece.planeId);
    return plane ? std::optional(getEquipVirtualInfo(piece, plane)) : std::nullopt;
}

EquipState getEquipVirtualInfo(const Equipment& piece, const Plane& plane) {
    // The level is capped first, because the step below is limited by the capped level and not by
    // the recorded one. A piece of level 90 at step 5, on a plane that caps it at 60, drops to
    // step 4 if step 4 needs 50 and step 5 needs 70.
    const Int lv = std::min(piece.lv, maxLvOn(piece, plane));
    if (isComponent(piece.code)) {
        const Int step = std::min(piece.transformLv, getComponentMaxTransformLv(lv));
        // Parts have no process table, so the step serves as both transformLv and realTransLv.
        return {piece.code, getGrade(piece), lv, step, step};
    }
    const Int step = std::min(piece.transformLv, getEquipmentMaxTransformLv(lv));
    const Row process = SQL::getEquipTransformProcess(step);
    // For an ordinary piece the grade comes from the capped step and not from the record, so it
    // falls together with the step.
    return {piece.code, process["grade"].toInt(), lv, step, process["realLv"].toInt()};
}

AttrTable getEquipStrengthenAttrTbl(const EquipState& state) {
    const Row row = SQL::getEquip(state.code);
    AttrTable table;
    for (const AttrKey& key : attrKeys) {
        // Level 1 has the base amount alone: a base of 100 and 20 a level give 180 at level 5.
        // Attributes that come to 0 get no entry.
        if (const Int amount = amountIn(row, key, "") + (state.lv - 1) * amountIn(row, key, "Value"))
            (key.isPercent ? table.percent : table.value)[key.attribute] = amount;
    }
    return table;
}

AttrTable getEquipTransformAttrTbl(const EquipState& state) {
    const Row row = SQL::getEquip(state.code);
    AttrTable table;
    if (isComponent(state.code)) {
        for (const AttrKey& key : attrKeys) {
            // For a part every gain goes to the percent table, even that of hp or attack, and
            // grows evenly with the step.
            if (const Int gain = amountIn(row, key, "Research"))
                table.percent[key.attribute] = state.transformLv * gain;
        }
        return table;
    }
    const Row step = SQL::getEquipTransform(row["type"], state.grade, state.realTransLv);
    for (const AttrKey& key : attrKeys) {
        // The reform row holds totals for its step, so nothing is multiplied. Attributes marked as
        // percent have no flat amount here, while the Effect column is read for all of them.
        if (const Int amount = key.isPercent ? 0 : amountIn(step, key, "Value")) table.value[key.attribute] = amount;
        if (const Int amount = amountIn(step, key, "Effect")) table.percent[key.attribute] = amount;
    }
    return table;
}

std::span<const AttrKey> getEquipAttrKeyTbl() {
    return attrKeys;
}

std::string getChangeAttributeValue(const Value& before, const Value& after) {
    // For each attribute a flat rise takes precedence, and its Effect field is looked at only
    // without one. Effect is in hundredths of a per cent, so a rise of 250 reads 2.5%. Values that
    // fall or stay equal add no text.
    const auto rise = [&](const std::string& field) { return after[field].toDouble() - before[field].toDouble(); };
    std::string gain;
    for (const auto& [field, text] : gainLabels) {
        if (const double flat = rise(field); flat > 0)
            gain = L(text) + "+" + Strings::number(flat) + " ";
        else if (const double share = rise(std::string(field) + "Effect"); share > 0)
            gain = L(text) + "+" + Strings::number(share / 100) + "% ";
    }
    return gain;
}

std::map<Int, std::set<Int>> getEquipGradeInfoList() {
    std::map<Int, std::set<Int>> grades;
    for (const auto& [id, piece] : BagData.equipments) {
        if (piece.place != 0) continue;
        // Uses the grade of the table row, not the one that the record may carry.
        if (const Row row = SQL::getEquip(piece.code)) grades[row["type"].toInt()].insert(row["grade"].toInt());
    }
    return grades;
}

std::optional<Int> getEquipCodeBySubTypeAndGrade(Int subType, Int grade) {
    // If several rows match, the first in table order is returned.
    for (const Row row : SQL::getEquip().getArrDataByField("subType", subType)) {
        if (row["grade"] == grade) return row.id();
    }
    return std::nullopt;
}

std::set<Int> getAllPartsList() {
    std::set<Int> held;
    // Only codes are collected, so one fragment of a kind is enough whatever its count.
    for (const auto& [id, fragment] : BagData.fragments) held.insert(fragment.code);
    std::set<Int> parts;
    for (const Row row : SQL::getEquip()) {
        if (row["type"].toInt() < EQUIP_TYPE::HK) continue;
        const std::vector<Int> fragments = Strings::splitInts(row["fragments"].toText());
        // The check for an empty list matters, because all_of is true for an empty range and would
        // admit parts that have no fragments.
        if (!fragments.empty() && std::ranges::all_of(fragments, [&](Int code) { return held.contains(code); }))
            parts.insert(row.id());
    }
    return parts;
}

std::string getTypeNameByEquipType(Int slotType) {
    return nameOfSlot(slotType, 2127, EQUIP_TYPE::HK_XK_PJ);
}

std::string getTypePosByEquipType(Int slotType) {
    return nameOfSlot(slotType, 2142, EQUIP_TYPE::XK);
}

std::string getPlaneNameByEquipType(Int slotType) {
    if (slotType == EQUIP_TYPE::ATTACK1) return L(2135) + "/" + L(2137);
    return slotType == EQUIP_TYPE::ATTACK2 ? L(2136) + "/" + L(2138) : L(2141);
}

std::optional<Int> getIndexByType(Int slotType) {
    if (slotType < EQUIP_TYPE::ATTACK1 || slotType > EQUIP_TYPE::HP) return std::nullopt;
    // The two types at offsets 0 and 1 are both attack pieces and share position 1; offset 2 gives
    // position 2, and so on.
    return std::max<Int>(1, slotType - EQUIP_TYPE::ATTACK1);
}

Int getTypeByPosition(Int position, Int planeOrAttackType) {
    // One argument is compared with plane classes and attack types alike, so a code must not mean
    // physical in one set and something else in the other.
    const bool isPhysical = planeOrAttackType == PLANE_TYPE::ZDJ || planeOrAttackType == PLANE_TYPE::YJJ ||
                            planeOrAttackType == ATTACK_TYPE::PHYSICAL;
    // Reverses getIndexByType: only position 1 depends on the kind of attack, and from position 2
    // on the type is the offset from ATTACK1.
    return position == 1 && isPhysical ? EQUIP_TYPE::ATTACK1 : EQUIP_TYPE::ATTACK1 + position;
}

Color getEquipMaterialColor(Int grade) {
    return grade >= ITEM_QUALITY::WHITE && grade <= ITEM_QUALITY::RED ? Colors::ofGrade(grade) : Colors::none;
}

void ExchangeCallback(const Value& result) {
    // A reply without techPoint leaves the present amount as it is.
    PlayerData.techPoint = result["techPoint"].toInt(PlayerData.techPoint);
}

} // namespace sortie::EquipController
