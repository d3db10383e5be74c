/*
 * Decides whether a plane or a UAV could take its next step of growth now. The two enhance checks
 * join the single paths by or, and a path typically compares the table row of the next step with
 * the unit's level and the goods held. The star path goes deepest: besides the price, it looks for
 * a tool to fit that is held or can be built, which `isComposable` follows down through the
 * recipes.
 */
#include "app/controller/HangerController.h"

#include "app/controller/BagController.h"
#include "app/controller/GrowthRules.h"
#include "app/controller/PlaneController.h"
#include "app/data/Goods.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"

#include <algorithm>

// The dots of the ways in which a plane or a UAV grows.
namespace sortie::HangerController {
namespace {

using BagController::getToolNumBuyCode;
using GrowthRules::expOfItem;
using GrowthRules::starStep;
using PlaneController::getPlaneNumCanAbsorb;

constexpr Int rerollsWorthADot = 10;

bool isHeld(const Goods& goods) {
    return BagController::getItemNumInBagData(goods.code, goods.type) >= goods.num;
}

/// A point of experience costs one gold.
bool canPayNextLevel(const Plane& unit, Row nextLevel, Int heldExp) {
    // Only the missing part of the level is asked for: 500 less the 120 already gathered leaves
    // 380, in experience and again in gold. The row itself is tested on the next line.
    const Int need = nextLevel["exp"].toInt(1) - unit.exp;
    // A unit stops at the player's level or at the maximum, whichever is lower.
    return nextLevel && unit.lv < std::min(PlayerData.lv, PlaneState::PLANE_MAX_LEVEL) && need <= heldExp &&
           need <= PlayerData.gold;
}

bool canPayStarStep(const Plane& plane, Row step) {
    return PlayerData.gold >= step["gold"].toInt() &&
           getToolNumBuyCode(step["materialCode"].toInt()) >= step["materialNum"].toInt() &&
           getPlaneNumCanAbsorb(plane.code, plane.id) >= step["selfNum"].toInt();
}

/// `underTest` holds the tools whose recipes have led here.
bool isComposable(Int code, std::set<Int> underTest) {
    const Row recipe = SQL::getPlaneRisingStarComponent(code);
    // The set is passed by value, so a tool may appear in two separate branches, but one that
    // turns up beneath itself answers no, which ends a circular recipe. A tool without a recipe
    // can't be made.
    if (!recipe || !underTest.insert(code).second) return false;
    return std::ranges::all_of(GrowthRules::starToolParts(code), [&](const Goods& part) {
        return BagController::getMaterialsNumBuyCode(part.code) >= part.num || isComposable(part.code, underTest);
    });
}

} // namespace

bool checkEnhancePlaneHint(Int planeId) {
    return checkPlaneUpgradeHint(planeId) || checkPlaneReformHint(planeId) || checkPlaneCultivateHint(planeId) ||
           checkPlaneResearchHint(planeId) || checkPlaneUpgradeStarHint(planeId);
}

bool checkPlaneUpgradeHint(Int planeId) {
    constexpr std::array expItems{CNSM_CODE::EXP_S, CNSM_CODE::EXP_M, CNSM_CODE::EXP_L};
    const auto smallest = std::ranges::find_if(expItems, [](Int code) { return getToolNumBuyCode(code) > 0; });
    // The gold must cover at least one of the smallest items held: with only the middle and large
    // ones in stock, one middle item.
    if (smallest == expItems.end() || PlayerData.gold < expOfItem(*smallest)) return false;
    const Plane& plane = PlaneData.find(planeId);
    const Row row = SQL::getPlane(plane.code);
    return row && canPayNextLevel(plane, SQL::getPlaneUpgrade(plane.lv + 1, row["grade"]), BagController::getAllExp());
}

bool checkPlaneReformHint(Int planeId) {
    const Plane& plane = PlaneData.find(planeId);
    const Row row = SQL::getPlane(plane.code);
    if (!row || plane.reformLv >= PlaneController::getMaxReformLv(row["grade"].toInt())) return false;
    const Row next = SQL::getPlaneReform(plane.code, plane.reformLv + 1);
    return next && plane.lv >= next["planeLv"].toInt() &&
           getToolNumBuyCode(next["material"].toInt()) >= next["num"].toInt() &&
           getPlaneNumCanAbsorb(next["materialPlaneCode"].toInt(), planeId) >= next["materialPlaneNum"].toInt();
}

bool checkPlaneCultivateHint(Int planeId) {
    const Plane& plane = PlaneData.find(planeId);
    const Row row = SQL::getPlane(plane.code);
    if (!Unlock::isPlaneCultivate() || !row) return false;
    // Enough for ten rerolls must be in stock; a single one raises no dot.
    if (getToolNumBuyCode(CNSM_CODE::FLUSH) < rerollsWorthADot * PlaneState::PLANE_CULTIVATE_NEED) return false;
    Int kind = PlaneController::FLUSH_HP;
    // The order of this list must match the run of kinds that starts at `FLUSH_HP`, because `kind`
    // moves on by one with each bonus. Swapping two would hold a bonus against another's cap.
    for (const Int bonus : {plane.flushHp, plane.flushAttack, plane.flushPhysicalDefense, plane.flushMagicDefense}) {
        if (bonus < PlaneController::getAttrMax(row["grade"].toInt(), plane.lv, plane.code, kind++)) return true;
    }
    return false;
}

bool checkPlaneResearchHint(Int planeId) {
    const Plane& plane = PlaneData.find(planeId);
    const Row next = SQL::getPlaneResearch(plane.researchLv + 1);
    // One item stands for one point of experience: a level of 300 with 120 gathered takes 180
    // items.
    return Unlock::isComminution() && plane && next &&
           getToolNumBuyCode(next["materialCode"].toInt()) >= next["needExp"].toInt() - plane.researchExp;
}

bool checkPlaneUpgradeStarHint(Int planeId) {
    const Plane& plane = PlaneData.find(planeId);
    const Row step = starStep(plane);
    if (!step || !Unlock::isPlaneUpgradeStar() || plane.lv < step["limitLv"].toInt()) return false;
    // Only the two maxima together mean the end; the highest star still has sub-stars to climb.
    if (plane.star == PlaneState::PLANE_STAR_UP_MAX_LEVEL && plane.subStar == PlaneState::PLANE_STAR_UP_EVERY_LEVEL_MAX)
        return false;
    // There are two ways to a dot: all tools fitted and the price at hand, or a tool still to fit.
    // Being unable to pay doesn't end the check, but the loop gets a no for tools already fitted.
    if (std::ssize(plane.starTools) == PlaneState::MAX_MATERIAL_NUM && canPayStarStep(plane, step)) return true;
    for (Int toolSlot = 1; toolSlot <= PlaneState::MAX_MATERIAL_NUM; ++toolSlot) {
        if (checkPlaneStarEquipHint(planeId, toolSlot)) return true;
    }
    return false;
}

bool checkPlaneStarEquipHint(Int planeId, Int toolSlot) {
    const Plane& plane = PlaneData.find(planeId);
    const std::optional<Int> tool = starStep(plane).cell("toolCode", toolSlot).optInt();
    return tool && std::ranges::count(plane.starTools, *tool) == 0 &&
           getStateAndRecordToolsByCode(*tool) != ToolState::missing;
}

// Held wins over composable. Despite the name, this function itself records nothing.
ToolState getStateAndRecordToolsByCode(Int code) {
    if (BagController::getItemInfoByCodeType(code, TOOL_TYPE::CL)) return ToolState::held;
    // With no materials at all, the recipes needn't be searched.
    return !BagData.materials.empty() && isComponentToolByCode(code) ? ToolState::composable : ToolState::missing;
}

bool isComponentToolByCode(Int code) {
    return isComposable(code, {});
}

bool checkEnhanceUavHint(Int uavId) {
    return checkUAVUpgradeHint(uavId) || checkUAVReformHint(uavId) || checkUAVResearchHint(uavId) ||
           checkUAVUpgradeGradeHint(uavId);
}

bool checkUAVUpgradeHint(Int uavId) {
    Int heldExp = 0;
    for (const Int code : {CNSM_CODE::UAV_EXP_S, CNSM_CODE::UAV_EXP_M, CNSM_CODE::UAV_EXP_L})
        heldExp += expOfItem(code) * getToolNumBuyCode(code);
    const Plane& uav = PlaneData.find(uavId);
    return uav && canPayNextLevel(uav, SQL::getUAVUpgrade(uav.lv + 1), heldExp);
}

bool checkUAVReformHint(Int uavId) {
    const Plane& uav = PlaneData.find(uavId);
    const Row row = SQL::getUAV(uav.code);
    if (!row || uav.reformLv >= PlaneState::MAX_REFORM_LEVEL) return false;
    const Row cost = SQL::getUAVReformCost(row["group"].toInt(), uav.reformLv + 1);
    if (!cost || uav.lv < cost["needLv"].toInt()) return false;
    // The second need is counted in units to absorb, not in bag items like the first.
    const Goods copies = Goods::from(cost["needItem2"]);
    return isHeld(Goods::from(cost["needItem1"])) && getPlaneNumCanAbsorb(copies.code, uavId) >= copies.num;
}

bool checkUAVResearchHint(Int) {
    return false;
}

bool checkUAVUpgradeGradeHint(Int uavId) {
    const Plane& uav = PlaneData.find(uavId);
    const Row next = SQL::getUAVUpgradeGrade(uav.code);
    // A row that lists no goods asks only for the level.
    return next && uav.lv >= next["limitLv"].toInt() && std::ranges::all_of(Goods::parseList(next["consume"]), isHeld);
}

} // namespace sortie::HangerController
