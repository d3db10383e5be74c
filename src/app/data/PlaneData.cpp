/*
 * Turns server records into typed planes and UAVs and back, and answers lookups on the owned ones.
 * Two tables pair record keys with members of Plane; merge() and toValue() both walk them, so
 * reading and writing use the same names. from() is a merge() into a default plane, which lets one
 * routine serve full records and partial updates alike. A third table gives attributes their text
 * and their display order.
 */
#include "app/data/PlaneData.h"

#include "app/lib/Text.h"
#include "app/sdk/StateRegistry.h"

#include <algorithm>

namespace sortie {

PlaneState PlaneData;

namespace {

// PlaneData is defined above this entry, and objects of one source file are initialised in order,
// so the state already exists when it is registered.
const StateEntry entry{"PlaneData", PlaneData};

/// A field of the plane record and the member it fills.
template <class Member>
struct Field {
    std::string_view name;
    Member Plane::*member;
};

// A number missing from this table is neither read by merge() nor written by toValue(). The names
// are the record's keys and must match them exactly.
constexpr Field<Int> numberFields[] = {
    {"id", &Plane::id},
    {"code", &Plane::code},
    {"type", &Plane::type},
    {"grade", &Plane::grade},
    {"lv", &Plane::lv},
    {"exp", &Plane::exp},
    {"reformLv", &Plane::reformLv},
    {"researchLv", &Plane::researchLv},
    {"researchExp", &Plane::researchExp},
    {"place", &Plane::place},
    {"subtype", &Plane::subtype},
    {"hangerPlace", &Plane::hangerPlace},
    {"useResearchMaterialNum", &Plane::useResearchMaterialNum},
    {"star", &Plane::star},
    {"subStar", &Plane::subStar},
    {"flushHp", &Plane::flushHp},
    {"flushAttack", &Plane::flushAttack},
    {"flushPhysicalDefense", &Plane::flushPhysicalDefense},
    {"flushMagicDefense", &Plane::flushMagicDefense},
    {"flushHpTemp", &Plane::flushHpTemp},
    {"flushAttackTemp", &Plane::flushAttackTemp},
    {"flushPhysicalDefenseTemp", &Plane::flushPhysicalDefenseTemp},
    {"flushMagicDefenseTemp", &Plane::flushMagicDefenseTemp},
    {"planeId", &Plane::planeId},
    {"attackType", &Plane::attackType},
    {"attack", &Plane::attack},
    {"force", &Plane::force},
    {"hp", &Plane::hp},
    {"physicalAttack", &Plane::physicalAttack},
    {"magicAttack", &Plane::magicAttack},
    {"physicalDefense", &Plane::physicalDefense},
    {"magicDefense", &Plane::magicDefense},
    {"crit", &Plane::crit},
    {"critResis", &Plane::critResis},
    {"critHarm", &Plane::critHarm},
    {"hit", &Plane::hit},
    {"dodge", &Plane::dodge},
    {"harmIncrease", &Plane::harmIncrease},
    {"harmDecrease", &Plane::harmDecrease},
};

// Kept apart from the numbers because these are maps, which merge() replaces whole instead of
// number by number.
constexpr Field<std::map<Int, Int>> slotFields[] = {
    {"equip", &Plane::equip},
    {"book", &Plane::book},
    {"uavHelper", &Plane::uavHelper},
};

// Zero ids are dropped, so a slot that is present is a filled one: {1: 501, 2: 0} becomes {1:
// 501}, and idAt() then gives 0 for slot 2.
std::map<Int, Int> readSlots(const Value& slots) {
    std::map<Int, Int> ids;
    for (const auto& [key, id] : slots.entries()) {
        if (id.toInt() != 0) ids[key.toInt()] = id.toInt();
    }
    return ids;
}

// Uses find() because operator[] would insert an entry and cannot be called on a const map.
Int idAt(const std::map<Int, Int>& slots, Int key) {
    const auto found = slots.find(key);
    return found == slots.end() ? 0 : found->second;
}

/// An attribute and the text that names it.
struct NamedAttribute {
    Int attribute;
    Int name;
};

/// In display order.
constexpr NamedAttribute namedAttributes[] = {
    {PLANE_ATTR::ATTACK, 14022},       {PLANE_ATTR::PHYSICAL_ATTACK, 2109},
    {PLANE_ATTR::MAGIC_ATTACK, 2110},  {PLANE_ATTR::PHYSICAL_DEFENSE, 2111},
    {PLANE_ATTR::MAGIC_DEFENSE, 2112}, {PLANE_ATTR::HP, 2113},
    {PLANE_ATTR::CRIT, 2115},          {PLANE_ATTR::CRIT_RESIS, 2116},
    {PLANE_ATTR::HIT, 2118},           {PLANE_ATTR::DODGE, 21221},
    {PLANE_ATTR::DEFNESE, 1010},
};

// Gives the end of the table, not null, for an attribute that is not listed. Compare with the end
// before reading through the pointer.
const NamedAttribute* findNamed(Int attribute) {
    return std::ranges::find(namedAttributes, attribute, &NamedAttribute::attribute);
}

} // namespace

Plane Plane::from(const Value& record) {
    Plane plane;
    plane.merge(record);
    return plane;
}

void Plane::merge(const Value& record) {
    // Ids are taken as they come; levels and values are kept where arithmetic on them cannot overflow.
    for (const auto& [name, member] : numberFields) {
        // The present value is the fallback, so a partial record changes just the numbers it
        // carries, and from() keeps defaults such as level 1.
        const Int number = record[name].toInt(this->*member);
        this->*member = name == "id" || name == "planeId" ? number : clampMagnitude(number);
    }
    for (const auto& [name, member] : slotFields) {
        // The map sent takes the place of the old one; slots it leaves out become empty. Without
        // the has() test, a record lacking the key would clear the slots.
        if (record.has(name)) this->*member = readSlots(record[name]);
    }
    if (record.has("starTools")) starTools = record["starTools"].toInts();
    if (record.has("useFlushMaterials")) useFlushMaterials = record["useFlushMaterials"];
    // Must follow the number loop, since it needs the merged type, attackType and attack. A UAV's
    // single attack goes to one side and the other gets 0: attack 120 with PHYSICAL gives 120 and
    // 0, with another type 0 and 120. This overwrites whatever the record held for the two.
    if (isUAV()) {
        physicalAttack = attackType == ATTACK_TYPE::PHYSICAL ? attack : 0;
        magicAttack = attack - physicalAttack;
    }
}

Value Plane::toValue() const {
    Value record{{"starTools", Value::listOf(starTools)}, {"useFlushMaterials", useFlushMaterials}};
    for (const auto& [name, member] : numberFields) record.set(name, this->*member);
    for (const auto& [name, member] : slotFields) record.set(name, Value::mapOf(this->*member));
    return record;
}

Int Plane::equipAt(Int slotType) const {
    return idAt(equip, slotType);
}
Int Plane::runeAt(Int slot) const {
    return idAt(book, slot);
}
Int Plane::uavAt(Int position) const {
    return idAt(uavHelper, position);
}

std::string PlaneState::ATTR_NAME_TBL(Int attribute) {
    const NamedAttribute* found = findNamed(attribute);
    return found == std::end(namedAttributes) ? "" : L(found->name);
}

Int PlaneState::ATTR_SORT_TBL(Int attribute) {
    // The distance from the start of the table plus 1: ATTACK gives 1, DEFNESE 11, and an unlisted
    // attribute 12, behind the rest.
    return findNamed(attribute) - std::begin(namedAttributes) + 1;
}

const Plane& PlaneState::find(Int id) const {
    // One shared empty plane, static so that the returned reference outlives the call. Its id is
    // 0, so it tests false.
    static const Plane none;
    const auto found = planes.find(id);
    return found == planes.end() ? none : found->second;
}

} // namespace sortie
