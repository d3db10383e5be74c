/*
 * Finds what in the bag deserves the player's attention and in which order a tab shows its
 * entries. The need and hint checks compare what the tables ask for with the counts in BagData
 * and, for materials, with the planes that PlaneController reports. For the order, sortFields
 * turns an entry into named fields and tabOrder lists the names to compare, so a field that is
 * renamed or added has to match in both.
 */
#include "app/controller/BagController.h"

#include "app/controller/BagRows.h"
#include "app/controller/EquipController.h"
#include "app/controller/PlaneController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/lib/Sort.h"

#include <algorithm>
#include <ranges>

// What in the bag deserves attention: materials in need, red dots and the display order.
namespace sortie::BagController {
namespace {

using Sort::asc;
using Sort::desc;

bool isOpenable(const BagItem& item) {
    // The tools bucket holds other types too, hence the type test. A bag whose lvLimit equals the
    // player's level can be opened.
    if (item.type != TOOL_TYPE::GIFT || item.num <= 0 || isKeptInReserve(item.code)) return false;
    const Row bag = SQL::getGiftBag(item.code);
    return bag && bag["lvLimit"].toInt() <= PlayerData.lv && bag["type"].toInt() != GIFT_TYPE::VOUCHER;
}

bool canCompose(Int fragmentType) {
    return std::ranges::any_of(BagData.planes | std::views::values, [&](const BagItem& item) {
        // Plane and UAV fragments share this bucket; without the type test, a UAV fragment could
        // light the plane hint. Owning exactly needNum is enough.
        if (item.type != fragmentType) return false;
        const Row fragment = getItemRecordFromAllTblByCodeType(item.code, item.type).row;
        return fragment && item.num >= fragment["needNum"].toInt();
    });
}

Value sortFields(const ListedEntry& entry, Int tabType) {
    Value fields{{"id", entry.id},       {"code", entry.code}, {"num", entry.num},
                 {"grade", entry.grade}, {"lv", entry.lv},     {"priority", entry.priority}};
    // These fields cost extra lookups and are compared on the plane fragment tab alone. UAV
    // fragments are ordered by their priority instead.
    if (tabType == TOOL_TYPE::ZJSP) {
        const Row fragment = SQL::getPlaneFragment(entry.code);
        fields.set("composable", fragment && fragment["needNum"].toInt() <= entry.num);
        const Int planeCode = fragment["planeCode"].toInt();
        fields.set("inFormation", PlaneController::isPlaneOn(planeCode));
        fields.set("fetters", PlaneController::getPlaneOpenFetters(planeCode).size());
    }
    return fields;
}

SortOrder tabOrder(Int tabType, bool hasPriorities) {
    if (tabType == TOOL_TYPE::ZJSP) {
        // A fragment that can be composed comes before those that can't, even before one of a
        // higher grade. The id settles what is still equal.
        return SortOrder{desc("composable"), desc("grade"), desc("inFormation"),
                         desc("fetters"),    desc("num"),   asc("id")};
    }
    if (tabType == TOOL_TYPE::EQUIP) return SortOrder{desc("grade"), desc("lv"), desc("num"), asc("id")};
    return hasPriorities ? SortOrder{desc("priority")} : SortOrder{desc("grade"), asc("code")};
}

} // namespace

bool isInNeed(Int code, Int type) {
    if (type == TOOL_TYPE::EQCL) return isEquipMaterialInNeed(code);
    return type == TOOL_TYPE::CL && isUpStarMaterialInNeed(code);
}

bool isEquipMaterialInNeed(Int code) {
    // Adds up the need of all fitted pieces before comparing. Two pieces that ask for 3 each need
    // 6: with 5 owned the material is in need, with 6 it is not.
    Int needed = 0;
    for (const Equipment& piece : PlaneController::getEquipsOnPlanes().equipment)
        needed += EquipController::getEquipmentTransformMaterials(piece.id)[code].needNum;
    return needed > getItemNumInBagData(code, TOOL_TYPE::EQCL);
}

bool isUpStarMaterialInNeed(Int code) {
    Int needed = 0;
    for (const Plane& plane : PlaneController::getOnPlanes()) {
        // A plane whose starTools has the code already adds nothing to the need.
        if (std::ranges::find(plane.starTools, code) != plane.starTools.end()) continue;
        const Row step = SQL::getPlaneRisingStar(plane.code, plane.star, plane.subStar);
        for (const char* column : {"toolCode1", "toolCode2", "toolCode3", "toolCode4"}) {
            // Each column that names the code asks for one piece, so a step that names it twice
            // needs 2.
            if (step[column].optInt() == code) ++needed;
        }
    }
    return needed > getItemNumInBagData(code, TOOL_TYPE::CL);
}

bool checkCityBagHint() {
    return checkItemHint() || checkPlaneFragmentHint() || checkUAVFragmentHint();
}

bool checkItemHint() {
    return std::ranges::any_of(BagData.tools | std::views::values, isOpenable);
}

bool checkPlaneFragmentHint() {
    return canCompose(TOOL_TYPE::ZJSP);
}

bool checkUAVFragmentHint() {
    return canCompose(TOOL_TYPE::UAVSP);
}

std::vector<Int> getCurDataIdList(std::vector<ListedEntry> entries, Int tabType) {
    // The first entry speaks for the whole tab, which is why a tab must not mix entries with and
    // without a priority.
    const bool hasPriorities = !entries.empty() && entries.front().priority;
    Sort::by(entries, tabOrder(tabType, hasPriorities),
             [&](const ListedEntry& entry) { return sortFields(entry, tabType); });
    std::vector<Int> ids;
    for (const ListedEntry& entry : entries) ids.push_back(entry.id);
    return ids;
}

} // namespace sortie::BagController
