/*
 * Decides whether a hangar slot, or something its plane wears, deserves a red dot. The city's dot
 * asks each slot, a slot asks its buttons, and the rune and equipment buttons find the slot's
 * plane and ask each of its positions; the first yes ends the search. A worn piece goes through
 * `findWorn`, which pairs it with its plane and table row, and then to the rules for parts or for
 * ordinary pieces.
 */
#include "app/controller/HangerController.h"

#include "app/controller/BagController.h"
#include "app/controller/EquipController.h"
#include "app/controller/FormationController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/RuneController.h"
#include "app/controller/TacticsController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"

#include <algorithm>

// The dots of the hangar slots, and of what their planes wear.
namespace sortie::HangerController {
namespace {

/// The strengthen dot rests once a piece has reached the last multiple of this below its cap.
constexpr Int strengthenStride = 10;

/// Whether a rule holds for any number from 1 to `count`.
bool anyUpTo(Int count, const auto& holds) {
    for (Int number = 1; number <= count; ++number) {
        if (holds(number)) return true;
    }
    return false;
}

// A UAV, or a plane outside the formation, is passed over, so a slot that holds nothing else gets
// a no.
bool anyPlaneOfSlot(Int slot, const auto& holds) {
    return std::ranges::any_of(PlaneData.planes, [&](const auto& entry) {
        const Plane& plane = entry.second;
        return plane.isPlane() && plane.place > 0 && plane.hangerPlace == slot && holds(plane.id);
    });
}

bool hasRuneToFit(const Plane& plane, Int runeSlot, const RuneController::Details& runes) {
    const Int current = plane.runeAt(runeSlot);
    if (plane.place <= 0 || (current == 0 && !RuneController::isOpenRunePositon(runeSlot))) return false;
    for (const auto& [type, group] : runes.byType) {
        const auto isOfGroup = [&](const auto& slot) { return group.contains(slot.second); };
        // A filled slot looks only at the type of its own rune, which also means that
        // `group.at(current)` below finds its entry. An empty slot passes over each type that the
        // plane already wears, so no type is proposed twice.
        if (current != 0 ? !group.contains(current) : std::ranges::any_of(plane.book, isOfGroup)) continue;
        for (const auto& [id, quality] : group) {
            if (!runes.fitted.contains(id) && (current == 0 || quality > group.at(current))) return true;
        }
    }
    return false;
}

/// A piece on a plane of the formation.
struct Worn {
    // Both references point to data kept elsewhere, so a `Worn` is for use within one check and
    // not for keeping.
    const Plane& plane;
    const Equipment& piece;
    Int slotType;
    Int grade;

    bool isPart() const { return slotType == EQUIP_TYPE::HK || slotType == EQUIP_TYPE::XK; }
};

std::optional<Worn> findWorn(Int planeId, Int equipId) {
    const Plane& plane = PlaneData.find(planeId);
    const Equipment* piece = EquipController::getEquipInfoById(equipId);
    const Row row = piece ? SQL::getEquip(piece->code) : Row();
    if (!row || plane.place <= 0) return std::nullopt;
    return Worn{plane, *piece, row["type"].toInt(), row["grade"].toInt()};
}

bool canStrengthenEquipment(const Worn& worn) {
    const Int cap = EquipController::getEquipmentMaxLv(worn.plane.lv, worn.plane.grade);
    // Integer division below rounds the cap down to a multiple of ten. With a cap of 47 the limit
    // is 40: a piece at 39 can still earn a dot, one at 40 can't. A cap below 10 gives 0.
    return Unlock::isStrength() && worn.piece.lv < cap / strengthenStride * strengthenStride &&
           EquipController::getEquipUpgradCostGold(worn.slotType, worn.piece.lv + 1) <= PlayerData.gold;
}

bool canStrengthenPart(const Worn& worn) {
    if (!Unlock::isRaider() || worn.piece.lv >= getPartMaxLv(worn.grade, worn.plane.lv)) return false;
    std::vector<ExpItem> items;
    for (const Int code : {EQ_CODE_FITTING_EXP_S, EQ_CODE_FITTING_EXP_L})
        items.push_back({SQL::getEquip(code)["componentExp"].toInt(), BagController::getEquipNumByCode(code)});
    const Int need = EquipController::getNeedExpToNextLevel(worn.grade, worn.piece.lv) - worn.piece.exp;
    // The total includes any overshoot, and gold is due for all of it. If 250 is needed and only
    // items of 100 are held, three are chosen and 300 gold must be there. With too few items the
    // total stays below the need.
    const Int reached = getTotalExpByExpItemList(items, need);
    return need <= reached && reached <= PlayerData.gold;
}

bool canReformEquipment(const Worn& worn) {
    if (!Unlock::isEquipChange() || !SQL::getEquipTransformProcess(worn.piece.transformLv)) return false;
    const Row next = EquipController::getNextTransform(worn.piece, worn.plane);
    const auto isHeld = [](const auto& material) { return material.second.ownNum >= material.second.needNum; };
    return next && next["gold"].toInt() <= PlayerData.gold &&
           std::ranges::all_of(EquipController::getTransformMaterials(next), isHeld);
}

bool canReformPart(const Worn& worn) {
    const Row next = SQL::getEquipResearch(worn.piece.transformLv + 1);
    return Unlock::isPeiJianChange() && next && next["equipLevel"].toInt() <= worn.piece.lv &&
           next["gold"].toInt() <= PlayerData.gold &&
           BagController::getToolNumBuyCode(next["materialCode"].toInt()) >= next["materialNum"].toInt() &&
           BagController::getEquip1LevelNumBuyCode(worn.piece.id, worn.piece.code) >= next["costSelfNum"].toInt();
}

Int totalOf(const std::vector<ExpItem>& items) {
    Int total = 0;
    for (const ExpItem& item : items) total += item.useNum * item.exp;
    return total;
}

} // namespace

bool checkCityHangarHint() {
    return anyUpTo(PlaneState::MAX_BATTLE_NUM, checkHangerPlane) || TacticsController::checkTacticsHint();
}

bool checkHangerPlane(Int slot) {
    return checkPlaneOnHint(slot) || checkPlaneRuneBtnHint(slot) || checkPlaneEquipBtnHint(slot) ||
           checkPlaneEnhanceBtnHint(slot);
}

// Any owned unit whose `hangerPlace` is this slot makes it taken. After that there must be room in
// the team, an open slot and more units owned than flying: 3 flying of 4 owned gives a dot, 3 of 3
// does not.
bool checkPlaneOnHint(Int slot) {
    if (std::ranges::any_of(PlaneData.planes, [&](const auto& entry) { return entry.second.hangerPlace == slot; }))
        return false;
    const Int flying = PlaneController::getPlaneInTeamNum();
    return flying < PlaneState::MAX_BATTLE_NUM && FormationController::isOpenedPlaneOn(slot) &&
           flying < std::ssize(PlaneData.planes);
}

bool checkPlaneRuneBtnHint(Int slot) {
    return Unlock::isPlaneRune() && anyPlaneOfSlot(slot, [](Int planeId) {
               const RuneController::Details runes = RuneController::getDetailsList();
               return anyUpTo(RuneState::MAX_POS,
                              [&](Int runeSlot) { return hasRuneToFit(PlaneData.find(planeId), runeSlot, runes); });
           });
}

// The strengthening unlock governs this whole button, even the dots for empty positions and for
// reforms.
bool checkPlaneEquipBtnHint(Int slot) {
    return Unlock::isStrength() && anyPlaneOfSlot(slot, [](Int planeId) {
               return anyUpTo(PlaneState::MAX_EQUIP_NUM,
                              [&](Int position) { return checkPlaneEquipHint(planeId, position); });
           });
}

bool checkPlaneEnhanceBtnHint(Int slot) {
    return anyPlaneOfSlot(slot, checkEnhancePlaneHint);
}

bool checkPlaneRuneHint(Int planeId, Int runeSlot) {
    return hasRuneToFit(PlaneData.find(planeId), runeSlot, RuneController::getDetailsList());
}

bool checkPlaneEquipHint(Int planeId, Int position) {
    const Plane& plane = PlaneData.find(planeId);
    if (plane.place <= 0) return false;
    const Int kind = plane.isUAV() ? plane.attackType : SQL::getPlane(plane.code)["type"].toInt();
    const Int slotType = EquipController::getTypeByPosition(position, kind);
    const Int equipId = plane.equipAt(slotType);
    if (equipId == 0) return EquipController::getEquipGradeInfoList().contains(slotType);
    return checkEquipReplaceHint(planeId, equipId) || checkEquipStrengthHint(planeId, equipId) ||
           checkEquipTransformHint(planeId, equipId);
}

// Only parts are compared; an ordinary piece never gets this dot.
bool checkEquipReplaceHint(Int planeId, Int equipId) {
    const auto worn = findWorn(planeId, equipId);
    if (!worn || !worn->isPart()) return false;
    const std::set<Int> freeGrades = EquipController::getEquipGradeInfoList()[worn->slotType];
    // The set is sorted, so its last element is the highest free grade: with 2 and 4 free, a part
    // of grade 3 earns a dot and one of grade 4 doesn't. An empty set has no last element to read,
    // hence the first test.
    return !freeGrades.empty() && *freeGrades.rbegin() > worn->grade;
}

bool checkEquipStrengthHint(Int planeId, Int equipId) {
    const auto worn = findWorn(planeId, equipId);
    return worn && (worn->isPart() ? canStrengthenPart(*worn) : canStrengthenEquipment(*worn));
}

bool checkEquipTransformHint(Int planeId, Int equipId) {
    const auto worn = findWorn(planeId, equipId);
    return worn && (worn->isPart() ? canReformPart(*worn) : canReformEquipment(*worn));
}

std::optional<EquipPosition> isExistEquipThisPosition(Int position, Int planeOrAttackType, Int planeId) {
    const Plane& plane = PlaneData.find(planeId);
    if (!plane) return std::nullopt;
    const Int slotType = EquipController::getTypeByPosition(position, planeOrAttackType);
    const Int equipId = plane.equipAt(slotType);
    return EquipPosition{slotType, position, equipId != 0 ? slotType : 0, equipId};
}

Int getPartMaxLv(Int partGrade, Int planeLv) {
    // The two functions take their arguments in opposite order.
    return EquipController::getComponentMaxLv(planeLv, partGrade);
}

// Takes the largest items first without passing the target, then adds one item if that falls
// short. Target 260 with one item of 1000, five of 100 and three of 10: the first pass takes two
// of 100 and three of 10, which is 230. The smallest item to spare is then a third 100, the tens
// are dropped, and 300 is returned.
Int getTotalExpByExpItemList(std::vector<ExpItem>& items, Int target) {
    std::ranges::stable_sort(items, std::greater(), &ExpItem::exp);
    Int total = 0;
    for (ExpItem& item : items) {
        // An item worth nothing is kept out of the division, and a target of 0 or less chooses
        // nothing.
        item.useNum = item.exp > 0 ? std::max<Int>(0, std::min(item.num, (target - total) / item.exp)) : 0;
        total += item.useNum * item.exp;
    }
    if (total >= target) return total;

    // One more of the smallest item to spare overshoots, and makes all smaller ones needless.
    const auto spare = std::find_if(items.rbegin(), items.rend(),
                                    [](const ExpItem& item) { return item.exp > 0 && item.useNum < item.num; });
    // Every item of worth is used up and the target is still not reached, so callers must compare
    // the result with it.
    if (spare == items.rend()) return total;
    // What is still missing is less than one of this item, or the first pass would have taken
    // another.
    ++spare->useNum;
    std::for_each(items.rbegin(), spare, [](ExpItem& smaller) { smaller.useNum = 0; });
    return totalOf(items);
}

} // namespace sortie::HangerController
