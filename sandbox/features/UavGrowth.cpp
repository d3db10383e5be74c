/*
 * Raises a UAV in three separate ways, each opened by its own player level, which requestedUAV
 * checks. Reform and grade are one step per request, paid in the materials that the step's row
 * lists. Research turns modules and gold into experience through feedModules, either for one kind
 * and number that the client names or for a mix worked out by researchTop.
 */
#include "app/controller/HangerController.h"
#include "app/controller/PlaneController.h"
#include "app/controller/UavRules.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Planes.h"

#include <algorithm>

// A UAV's reform, research and grade.
namespace sortie::sandbox {
namespace {

using namespace UavRules;

constexpr Int unitLevelTooLow = -2014;

/// The UAV that the request names, if the player's level has opened that way of growing it.
Plane requestedUAV(const Call& call, std::string_view key, Unlock::Gate gate) {
    const Plane uav = Planes::unit(call, call[key].toInt());
    call.require(uav.isUAV());
    call.require(call.player["lv"].toInt() >= Unlock::Level{gate.row}(), levelTooLow);
    return uav;
}

void reform(Call& call) {
    const Plane uav = requestedUAV(call, "uavId", Unlock::isUAVReform);
    const Row next = nextReform(uav);
    call.require(bool(next), atHighestLevel);
    call.require(uav.lv >= next["needLv"].toInt(), unitLevelTooLow);
    // Raised first, so that the UAV can't pass for one of its own spare copies.
    Planes::editUnit(call, uav.id).add("reformLv", 1);
    for (const Goods& cost : getMaterialList(next)) spend(call, cost);
}

void upgradeGrade(Call& call) {
    const Plane uav = requestedUAV(call, "id", Unlock::isUAVUpgradeGrade);
    const Row step = SQL::getUAVUpgradeGrade(uav.code);
    call.require(bool(step), atHighestLevel);
    call.require(uav.lv >= step["limitLv"].toInt(), unitLevelTooLow);
    for (const Goods& cost : Goods::parseList(step["consume"])) spend(call, cost);
    // Only the code and the grade change on the record, so the UAV keeps its id, level, reform and
    // research.
    const Row next = SQL::getUAV(step["nextCode"].toInt());
    Planes::editUnit(call, uav.id).set("code", next.id()).set("grade", next["grade"]);
}

Plane uavToResearch(const Call& call) {
    const Plane uav = requestedUAV(call, "id", Unlock::isUAVResearch);
    call.require(uav.researchLv < MAX_RESEARCH_LEVEL, atHighestLevel);
    return uav;
}

// Gold is charged one for one with the experience gained: 3 modules worth 100 each would cost 300
// gold. The UAV is read anew on each call, because researchTop calls this once per kind of module
// and each call must build on the level and experience left by the one before.
void feedModules(Call& call, Int uavId, Int code, Int count) {
    const Int exp = GrowthRules::expOfItem(code) * count;
    spend(call, Goods{code, TOOL_TYPE::COST, count});
    spendCurrency(call, ATTR_CODE::GOLD, exp);
    const Plane uav = Planes::unit(call, uavId);
    const auto reached = PlaneController::addUAVResearchExp(uav.researchLv, uav.researchExp, exp);
    Planes::editUnit(call, uavId).set("researchLv", reached.level).set("researchExp", reached.exp);
}

void research(Call& call) {
    const Int code = call.player["tools"][call["toolId"].toInt()]["code"].toInt(), count = call["toolNum"].toInt();
    // The client names an entry of its tools, so the code found there must be one of the research
    // modules before it is spent as such.
    call.require(count > 0 && std::ranges::count(RESEARCH_MODULES, code) > 0);
    feedModules(call, uavToResearch(call).id, code, count);
}

/// Goes to the highest level that the modules and the gold reach.
void researchTop(Call& call) {
    const Plane uav = uavToResearch(call);
    std::vector<HangerController::ExpItem> stock, chosen;
    for (const Int code : RESEARCH_MODULES)
        stock.push_back({.exp = GrowthRules::expOfItem(code), .num = owned(call, code, TOOL_TYPE::COST), .code = code});
    // Experience already gained counts towards the next level. With 30 in hand and levels that
    // need 100 and then 150, missing becomes 70 and then 220.
    Int missing = -uav.researchExp;
    for (Int level = uav.researchLv + 1; level <= MAX_RESEARCH_LEVEL; ++level) {
        missing += researchExpToReach(level);
        // Each level is worked out from the full stock on a fresh copy, whose useNum values then
        // say how many of each module to feed.
        auto pick = stock;
        const Int exp = HangerController::getTotalExpByExpItemList(pick, missing);
        // Too few modules or too little gold ends the search, and chosen keeps the mix for the
        // last level that could be reached.
        if (exp < missing || exp > call.player["gold"].toInt()) break;
        chosen = pick;
    }
    // Nothing chosen means that not even the next level is within reach, whether for want of
    // modules or of gold.
    call.require(!chosen.empty(), notEnoughItems);
    for (const auto& item : chosen)
        if (item.useNum > 0) feedModules(call, uav.id, item.code, item.useNum);
}

const Feature feature{"UavGrowth",
                      {{"Plane_UAVReform", reform},
                       {"Plane_UAVUpgradeGrade", upgradeGrade},
                       {"Plane_UAVResearch", research},
                       {"Plane_UAVResearchTop", researchTop}}};

} // namespace
} // namespace sortie::sandbox
