/*
 * Each handler takes a copy of the unit through Planes::unit, checks it against the rules in
 * GrowthRules, spends the costs and writes the result with Planes::editUnit. The copy doesn't
 * follow those writes, so later steps still work from the values before the change. Rerolls take
 * two calls, one that draws changes and stores them beside the bonuses and one that applies them.
 * Stars take several: tools are fitted to the current step, and rising then empties the fitted
 * list.
 */
#include "app/controller/GrowthRules.h"
#include "app/controller/HangerController.h"
#include "app/controller/PlaneController.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"
#include "engine/core/Strings.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Planes.h"

#include <algorithm>

// Levelling of planes and UAVs, and a plane's reform, rerolls, research and stars.
namespace sortie::sandbox {
namespace {

using namespace GrowthRules;

constexpr Int aboveOwnLevel = -2013;
constexpr Int planeLevelTooLow = -2014;
constexpr Int starToolsMissing = -2023;
constexpr Int noStarToolHeld = -2024;

/// The plane that the request names, if the player's level has opened that way of growing it.
Plane requestedPlane(const Call& call, Unlock::Gate gate) {
    const Plane plane = Planes::unit(call, call["planeId"].toInt());
    // UAVs are refused here, so the ways of growing that go through this method are for planes
    // only. Levelling uses unitToLevel, which takes both.
    call.require(plane.isPlane());
    call.require(call.player["lv"].toInt() >= Unlock::Level{gate.row}(), levelTooLow);
    return plane;
}

void spendAll(Call& call, const std::vector<Goods>& costs) {
    for (const Goods& cost : costs) spend(call, cost);
}

// ---- Levels

Int levelCap(const Call& call) {
    // A unit can't outgrow its player: at player level 20 the cap is 20, unless PLANE_MAX_LEVEL is
    // lower.
    return std::min(call.player["lv"].toInt(), PlaneState::PLANE_MAX_LEVEL);
}

Plane unitToLevel(const Call& call) {
    const Plane unit = Planes::unit(call, call["planeId"].toInt());
    call.require(unit.lv < levelCap(call), aboveOwnLevel);
    return unit;
}

/// Uses up experience items, and returns what they give.
Int feed(Call& call, Int code, Int count) {
    spend(call, Goods{code, TOOL_TYPE::COST, count});
    // Each point of experience also costs one gold: three items worth 100 each give 300 experience
    // and take 300 gold.
    const Int exp = expOfItem(code) * count;
    spendCurrency(call, ATTR_CODE::GOLD, exp);
    return exp;
}

void gainUnitExp(Call& call, const Plane& unit, Int exp) {
    const auto reached = PlaneController::addPlaneXp(levelCap(call), unit.grade, unit.lv, unit.exp, exp, unit.isUAV());
    Planes::editUnit(call, unit.id).set("lv", reached.level).set("exp", reached.exp);
}

void upgrade(Call& call) {
    const Plane unit = unitToLevel(call);
    // The request names an entry in the player's tools, not an item code. The code found there
    // must be one of the unit's experience items, or any other tool could be fed to it.
    const Int code = call.player["tools"][call["toolId"].toInt()]["code"].toInt(), count = call["toolNum"].toInt();
    call.require(count > 0 && std::ranges::count(expItemsOf(unit), code) > 0);
    gainUnitExp(call, unit, feed(call, code, count));
}

/// Goes to the highest level that the items and the gold reach.
void upgradeTop(Call& call) {
    const Plane unit = unitToLevel(call);
    std::vector<HangerController::ExpItem> stock, chosen;
    for (const Int code : expItemsOf(unit))
        stock.push_back({.exp = expOfItem(code), .num = owned(call, code, TOOL_TYPE::COST), .code = code});
    // Experience already held counts towards the next level. With 30 held and steps of 100 and
    // 150, the sum is 70 for the first level and 220 for the second.
    Int missing = -unit.exp;
    for (Int level = unit.lv + 1; level <= levelCap(call); ++level) {
        missing += expToReach(unit, level);
        // Each level is worked out from the untouched stock, since the call below marks in the
        // list how many of each item to use.
        auto pick = stock;
        const Int exp = HangerController::getTotalExpByExpItemList(pick, missing);
        // The experience is compared with the gold because feed charges one for one. On leaving,
        // `chosen` still holds the pick for the last level within reach; if there was none it is
        // empty, and the call fails below, even when only gold was short.
        if (exp < missing || exp > call.player["gold"].toInt()) break;
        chosen = pick;
    }
    call.require(!chosen.empty(), notEnoughItems);
    Int exp = 0;
    for (const auto& item : chosen)
        if (item.useNum > 0) exp += feed(call, item.code, item.useNum);
    gainUnitExp(call, unit, exp);
}

// ---- Reform

void reform(Call& call) {
    const Plane plane = requestedPlane(call, Unlock::isPlaneReform);
    // Looked up before the level is raised, so the materials spent at the end are those of this
    // step and not of the one after.
    const Row next = nextReform(plane);
    call.require(bool(next), atHighestLevel);
    call.require(plane.lv >= next["planeLv"].toInt(), planeLevelTooLow);
    // Raised first, so that the plane can't pass for one of its own spare copies.
    Planes::editUnit(call, plane.id).add("reformLv", 1);
    spendAll(call, getMaterialList(next));
}

// ---- Reroll

constexpr std::array<std::string_view, 4> bonusFields{"flushHp", "flushAttack", "flushPhysicalDefense",
                                                      "flushMagicDefense"};

// The field that holds a drawn change until confirmReroll applies it.
std::string changeField(std::size_t attribute) {
    return std::string(bonusFields[attribute]) + "Temp";
}

/// Draws from bands of the form "weight,lowest,highest;...", whose weights add up to 100.
Int drawChange(Call& call, const std::string& bands) {
    // The roll is lowered by each weight until it reaches 0 or less. With "70,1,5;30,-5,-1" a roll
    // of 85 leaves 15 after the first band and -15 after the second, so the change is drawn from
    // -5 to -1.
    Int roll = call.random.between(1, 100);
    for (const std::string& text : Strings::split(bands, ";")) {
        const std::vector<Int> band = Strings::splitInts(text);
        if (band.size() == 3 && (roll -= band[0]) <= 0) return call.random.between(band[1], band[2]);
    }
    return 0;
}

void reroll(Call& call) {
    const Plane plane = requestedPlane(call, Unlock::isPlaneCultivate);
    const Row mode = SQL::getPlaneFlush(call["flushType"]);
    const Int times = call["times"].toInt();
    call.require(mode && std::ranges::count(REROLL_COUNTS, times) > 0);
    call.require(call.player["vipLv"].toInt() >= rerollVipLevel(times), vipTooLow);
    for (const Goods& cost : rerollCosts(mode.id(), times)) {
        spend(call, cost);
        Planes::editUnit(call, plane.id).edit("useFlushMaterials").add(std::to_string(cost.code), cost.num);
    }
    const auto bonuses = rerollBonuses(plane), caps = rerollCaps(plane);
    for (std::size_t index = 0; index < bonuses.size(); ++index) {
        Int bonus = bonuses[index];
        for (Int draw = 0; draw < times; ++draw) bonus += drawChange(call, mode[ATTRIBUTE_COLUMNS[index]].toText());
        // The limits apply to the sum of the draws, not to each one. A bonus of 95 with a cap of
        // 100 and draws of 3 and 4 comes to 102, is cut to 100, and stores a change of 5. A change
        // not yet confirmed is overwritten.
        const Int change = std::clamp<Int>(bonus, 0, caps[index]) - bonuses[index];
        Planes::editUnit(call, plane.id).set(changeField(index), change);
    }
    call.happened(Event::planeTraining, times);
}

void confirmReroll(Call& call) {
    const Plane plane = requestedPlane(call, Unlock::isPlaneCultivate);
    const auto bonuses = rerollBonuses(plane), changes = rerollChanges(plane), caps = rerollCaps(plane);
    for (std::size_t index = 0; index < bonuses.size(); ++index) {
        // The sum is held within the caps as they are now, which may differ from those at the time
        // of the draw. Clearing the change keeps a second confirmation from adding it again.
        Planes::editUnit(call, plane.id)
            .set(bonusFields[index], std::clamp<Int>(bonuses[index] + changes[index], 0, caps[index]))
            .set(changeField(index), 0);
    }
}

// ---- Research

/// Each item is a point of progress. `num` 0 goes on until the level rises or the items run out.
void research(Call& call) {
    const Plane plane = requestedPlane(call, Unlock::isComminution);
    const Row next = SQL::getPlaneResearch(plane.researchLv + 1);
    call.require(bool(next), atHighestLevel);
    const Goods cost = researchCost(next);
    Int exp = plane.researchExp, attempts = 0;
    bool risen = false;
    // At least one attempt is made and paid for. The chance comes from the progress before the
    // attempt, and reaching needExp raises the level without a roll.
    do {
        spend(call, cost);
        ++attempts;
        const Int chance = getLvUpRate(next, exp).percent;
        exp += cost.num;
        risen = exp >= next["needExp"].toInt() || call.random.between(1, 100) <= chance;
    } while (!risen && call["num"] == 0 && owned(call, cost.code, cost.type) >= cost.num);

    Value& record = Planes::editUnit(call, plane.id);
    // Progress beyond the need is dropped: with needExp 10, progress 8 and a cost of 3 items, the
    // level rises at 11 and starts again from 0. `risen` adds 1 or 0 to the level.
    record.set("researchExp", risen ? 0 : exp).set("researchLv", plane.researchLv + risen);
    record.add("useResearchMaterialNum", attempts * cost.num);
    call.player.add("guidePlaneResearchTimes", 1);
    call.reply.set("researchNum", attempts).set("consumeNum", attempts * cost.num);
}

// ---- Stars

/// The step's tool of a slot, or 0 when it has none or that is fitted already.
Int unfittedTool(const Plane& plane, Int slot) {
    const Int code = starStep(plane).cell("toolCode", slot).toInt();
    return std::ranges::count(plane.starTools, code) > 0 ? 0 : code;
}

void fitTool(Call& call, const Plane& plane, Int code) {
    spend(call, Goods{code, TOOL_TYPE::CL, 1});
    Planes::editUnit(call, plane.id).edit("starTools").push(std::to_string(code));
}

void putOnTool(Call& call) {
    const Plane plane = requestedPlane(call, Unlock::isPlaneUpgradeStar);
    const Int code = unfittedTool(plane, call["position"].toInt());
    call.require(code != 0);
    fitTool(call, plane, code);
}

void putOnAllTools(Call& call) {
    const Plane plane = requestedPlane(call, Unlock::isPlaneUpgradeStar);
    bool fittedAny = false;
    for (Int slot = 1; slot <= PlaneState::MAX_MATERIAL_NUM; ++slot) {
        const Int code = unfittedTool(plane, slot);
        // A tool that the player doesn't hold is passed over, so the call fits what it can and
        // fails only when it fitted nothing.
        if (code == 0 || owned(call, code, TOOL_TYPE::CL) == 0) continue;
        fitTool(call, plane, code);
        fittedAny = true;
    }
    call.require(fittedAny, noStarToolHeld);
}

void composeTool(Call& call) {
    const Row recipe = SQL::getPlaneRisingStarComponent(call["itemCode"]);
    call.require(bool(recipe));
    spendAll(call, starToolParts(recipe.id()));
    spendCurrency(call, ATTR_CODE::GOLD, recipe["gold"].toInt());
    give(call, {recipe.id(), TOOL_TYPE::CL, 1});
}

void rise(Call& call) {
    const Plane plane = requestedPlane(call, Unlock::isPlaneUpgradeStar);
    const Row step = starStep(plane), next = nextStarStep(plane);
    call.require(step && next, atHighestLevel);
    call.require(plane.lv >= step["limitLv"].toInt(), planeLevelTooLow);
    // A slot for which the step has no tool also gives 0, so steps with fewer tools pass.
    for (Int slot = 1; slot <= PlaneState::MAX_MATERIAL_NUM; ++slot)
        call.require(unfittedTool(plane, slot) == 0, starToolsMissing);
    spendAll(call, starCosts(step));
    Value& record = Planes::editUnit(call, plane.id);
    // The fitted tools belong to the step just left. If they stayed, unfittedTool would take the
    // same code in the new step for one already fitted.
    record.set("star", next["star"]).set("subStar", next["subStar"]).set("starTools", Value::list());
}

void create(Call& call) {
    // A lesson on research is skipped once the player has researched by himself.
    call.player.set("guidePlaneResearchTimes", 0);
}

const Feature feature{"Growth",
                      {{"Plane_Upgrade", upgrade},
                       {"Plane_UpgradeTop", upgradeTop},
                       {"Plane_Reform", reform},
                       {"Plane_Flush", reroll},
                       {"Plane_FlushConfirm", confirmReroll},
                       {"Plane_Research", research},
                       {"Plane_RisingPutOnTool", putOnTool},
                       {"Plane_RisingPutOnAllTools", putOnAllTools},
                       {"Plane_RisingItemComponent", composeTool},
                       {"Plane_Rising", rise}},
                      {.create = create}};

} // namespace
} // namespace sortie::sandbox
