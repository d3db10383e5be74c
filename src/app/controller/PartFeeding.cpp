/*
 * Plans which spare parts to feed to one part, and predicts the outcome before anything is sent.
 * The constructor copies the part, sorts the usable bag entries, splits stacks into single units
 * and makes a first selection. From then on `toggle` changes the selection, and `_addExp` has to
 * stay equal to the sum of the selected units, since the level, the bar and the limits are all
 * worked out from it. `mergeRequestData` finally folds the units back into counts by id.
 */
#include "app/controller/PartFeeding.h"

#include "app/controller/EquipController.h"
#include "app/controller/SortController.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"

#include <algorithm>
#include <fmt/format.h>

namespace sortie {
namespace {

using EquipController::getGrade;

// The experience of all finished levels plus what is stored towards the next.
Int totalExpOf(const Equipment& part) {
    return PartFeeding::expToReach(getGrade(part), part.lv) + part.exp;
}

} // namespace

PartFeeding::PartFeeding(const Equipment& part, Int maxLv, const std::set<Int>& grades, const Bucket<Equipment>& bag)
    : _part(part), _maxLv(maxLv), _room(roomOf(part, maxLv)) {
    std::vector<Equipment> entries;
    for (const auto& [id, entry] : bag)
        if (id != part.id && isMaterial(entry)) entries.push_back(entry);
    Sort::by(entries, SortController::partStrengthenSortList, [&](const Equipment& entry) {
        return Value{{"isChosenGrade", grades.contains(getGrade(entry))},
                     {"isExpItem", entry.code == EQ_CODE_FITTING_EXP_S || entry.code == EQ_CODE_FITTING_EXP_L},
                     {"grade", getGrade(entry)},
                     {"lv", entry.lv},
                     {"id", entry.id}};
    });
    // A stack of five becomes five materials with the same id, so that each unit can be chosen
    // separately.
    for (const Equipment& entry : entries)
        _materials.insert(_materials.end(), entry.num, {entry.id, entry.code, getGrade(entry), entry.lv, expOf(entry)});

    for (PartMaterial& material : _materials) {
        // The cap is tested before a unit is added, so the last one may overshoot it. With 100
        // needed and units of 60, the sums tested are 0, 60 and 120, and two are taken.
        material.isSelected = grades.contains(material.grade) && _addExp < _room.enoughExp;
        if (material.isSelected) _addExp += material.addExp;
    }
}

std::vector<PartMaterial> PartFeeding::selected() const {
    std::vector<PartMaterial> chosen;
    std::ranges::copy_if(_materials, std::back_inserter(chosen), &PartMaterial::isSelected);
    return chosen;
}

bool PartFeeding::toggle(std::size_t index) {
    PartMaterial& material = _materials.at(index);
    // Releasing is always allowed. Taking is refused once the selection exceeds what the cap
    // needs, or if this unit would push it past the maximum.
    if (!material.isSelected && (_addExp > _room.enoughExp || _addExp + material.addExp > _room.maxExp)) return false;
    material.isSelected = !material.isSelected;
    _addExp += material.isSelected ? material.addExp : -material.addExp;
    return true;
}

Int PartFeeding::levelsAdded() const {
    return levelAfter(_part, _addExp, _maxLv) - _part.lv;
}

bool PartFeeding::isPrecious() const {
    return std::ranges::any_of(_materials, [](const PartMaterial& material) {
        return material.isSelected && material.grade > ITEM_QUALITY::BLUE && material.code != EQ_CODE_FITTING_EXP_L;
    });
}

PartFeeding::ExpBar PartFeeding::expBar() const {
    const Int needed = EquipController::getNeedExpToNextLevel(getGrade(_part), _part.lv);
    // Leaving here also keeps `percentOf` from dividing by zero.
    if (_part.lv >= BagState::COMPONENT_UPGRADE_MAX || needed <= 0) return {};
    // With 30 stored, 90 added and 120 needed, the bar shows 25 and 100 percent and reads
    // "120/120". The percentage stops at 100, but the text shows the full sum.
    const Int fed = _part.exp + _addExp;
    const auto percentOf = [needed](Int exp) {
        return exp >= needed ? 100.f : 100.f * static_cast<float>(exp) / static_cast<float>(needed);
    };
    return {percentOf(_part.exp), percentOf(fed), fmt::format("{}/{}", fed, needed)};
}

std::string PartFeeding::mergeRequestData() const {
    std::map<Int, Int> counts;
    // Units with ids 7, 9 and 7 become "7,2|9,1"; the map merges equal ids and puts them in rising
    // order.
    for (const PartMaterial& material : selected()) ++counts[material.id];
    std::string pairs;
    for (const auto& [id, count] : counts) pairs += fmt::format("{}{},{}", pairs.empty() ? "" : "|", id, count);
    return pairs;
}

PartFeeding::Room PartFeeding::roomOf(const Equipment& part, Int maxLv) {
    const Int grade = getGrade(part), gathered = totalExpOf(part);
    // Both limits are what is still missing, since the part's gathered experience is taken off.
    // The first ends at the start of `maxLv`, the second at the start of the level after it.
    return {maxLv > 1 ? expToReach(grade, maxLv) - gathered : 0, expToReach(grade, maxLv + 1) - gathered};
}

bool PartFeeding::isMaterial(const Equipment& entry) {
    return entry.place == 0 && entry.transformLv == 0 && EquipController::isComponent(entry.code);
}

Int PartFeeding::expOf(const Equipment& entry) {
    return totalExpOf(entry) + SQL::getEquip(entry.code)["componentExp"].toInt();
}

Int PartFeeding::levelAfter(const Equipment& part, Int addExp, Int maxLv) {
    Int level = part.lv;
    // Each level is paid for from the stored and added experience together. With 10 stored, 100
    // added and steps of 50 and 80, 60 remain after the first step and the part rises one level. A
    // step of 0 means there is no further level.
    for (Int exp = part.exp + addExp; level < maxLv; ++level) {
        const Int needed = EquipController::getNeedExpToNextLevel(getGrade(part), level);
        if (needed == 0 || needed > exp) break;
        exp -= needed;
    }
    return level;
}

Int PartFeeding::expToReach(Int grade, Int level) {
    // The table's row for a level holds the total up to its end, so the start of level 5 is read
    // from row 4, and level 1 starts at 0.
    return level > 1 ? SQL::getComponentExp(RowId::joined({grade, level - 1}))["totalExp"].toInt() : 0;
}

} // namespace sortie
