/*
 * Turns owned things into refunds along one path: a handler reads ids, checks each item, adds it
 * to an Estimate and takes it from the player, and grantEstimate pays out the sum at the end. Each
 * handler opens its estimate with a catalogue chosen for its kind of goods, and
 * DecomposeController works out what an item adds to it. The checks on an item come before its
 * removal, and the two rebirths charge diamonds after those checks.
 */
#include "app/controller/DecomposeController.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "engine/core/Strings.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Planes.h"

#include <set>

// Decomposing, retiring and rebirth. What comes back is the estimate that the client shows, from the same rules.
namespace sortie::sandbox {
namespace {

using namespace Planes;
using DecomposeController::Estimate;

constexpr Int notOwned = -2008, inFormation = -2011, inUse = -2018, onDuty = -2051, untouched = -2072;

// Repeated ids are dropped and the first order is kept, so "5,7,5" gives 5, 7. Otherwise a handler
// would meet the second 5 after it had already removed that item.
std::vector<Int> idsOf(const Value& text) {
    std::vector<Int> ids;
    std::set<Int> seen;
    for (const Int id : Strings::splitInts(text.toText(), ",")) {
        if (seen.insert(id).second) ids.push_back(id);
    }
    return ids;
}

std::vector<Int> requireIds(const Call& call, std::string_view field) {
    const std::vector<Int> ids = idsOf(call[field]);
    call.require(!ids.empty());
    return ids;
}

// The handlers call this after their last removal, so nothing granted here can be taken as input
// by the same request.
void grantEstimate(Call& call, const Estimate& estimate) {
    for (const Goods& goods : DecomposeController::obtained(estimate)) grant(call, goods);
}

/// A unit in the formation, on a base or on the tarmac cannot go.
void requireIdle(const Call& call, const Plane& unit) {
    // hangerPlace counts as free at 0 and below, while place must be exactly 0.
    call.require(unit.place == 0 && unit.hangerPlace <= 0, inFormation);
    call.require(unit.planeId == 0, inUse);
    call.require(!isOnBaseDuty(call.player, unit.id), onDuty);
}

/// A whole stack of the bag, by its id.
Goods stackOf(const Call& call, std::string_view bucket, Int id, std::initializer_list<Int> types) {
    const Value& stack = call.player[bucket][id];
    const Goods goods{stack["code"].toInt(), stack["type"].toInt(), stack["num"].toInt()};
    // An id that the bucket does not hold reads as num 0, so it is refused here just like an empty
    // stack.
    call.require(goods.num > 0, notOwned);
    call.require(std::ranges::find(types, goods.type) != types.end());
    return goods;
}

void decomposeMaterials(Call& call) {
    Estimate estimate = DecomposeController::catalogue(DecomposeController::G_TYPE_1);
    for (const Int id : requireIds(call, "itemIds")) {
        const Goods material = stackOf(call, "tools", id, {TOOL_TYPE::EQCL});
        DecomposeController::addMaterial(estimate, material);
        // The same Goods feeds the estimate and the spend, so the refund is reckoned on exactly
        // the count that is taken.
        spend(call, material);
    }
    grantEstimate(call, estimate);
}

void decomposeFragments(Call& call) {
    Estimate estimate = DecomposeController::catalogue(DecomposeController::G_TYPE_5);
    Value removed = Value::list();
    for (const Int id : requireIds(call, "itemIds")) {
        const Goods fragment = stackOf(call, "planeFragments", id, {TOOL_TYPE::ZJSP, TOOL_TYPE::UAVSP});
        DecomposeController::addFragment(estimate, fragment);
        spend(call, fragment);
        removed.push(id);
    }
    grantEstimate(call, estimate);
    call.reply.set("deletePlaneFragmentIds", removed);
}

/// Retires planes or UAVs: their ordinary equipment goes with them, their parts, runes and UAVs come free.
void retire(Call& call, bool uavs) {
    Estimate estimate =
        DecomposeController::catalogue(uavs ? DecomposeController::G_TYPE_6 : DecomposeController::G_TYPE_2);
    for (const Int id : requireIds(call, "planeIds")) {
        const Plane leaving = unit(call, id);
        // Refuses a UAV sent to Plane_Retire and a plane sent to Plane_UAVDecompose, since the
        // estimate was opened for only one of the two.
        call.require(leaving.isUAV() == uavs);
        requireIdle(call, leaving);
        if (uavs)
            DecomposeController::addUAV(estimate, leaving);
        else
            DecomposeController::addPlane(estimate, leaving, false);
        removeUnit(call, id);
    }
    grantEstimate(call, estimate);
    call.reply.set("books", call.player["books"]);
    reportWarTeams(call);
}

void retirePlanes(Call& call) {
    retire(call, false);
}

void retireUAVs(Call& call) {
    retire(call, true);
}

/// A plane goes back to the fragments that it was made of, with all that went into it.
void rebirthPlane(Call& call) {
    const Plane reborn = unit(call, call["planeId"].toInt());
    call.require(reborn.isPlane());
    requireIdle(call, reborn);
    spendCurrency(call, ATTR_CODE::DIAMOND, DecomposeController::REBIRTH_PRICE);
    Estimate estimate = DecomposeController::catalogue(DecomposeController::G_TYPE_3);
    // Along with the catalogue, the final true sets a rebirth apart from retire, which passes
    // false.
    DecomposeController::addPlane(estimate, reborn, true);
    removeUnit(call, reborn.id);
    grantEstimate(call, estimate);
    call.reply.merge({{"rebornPlane", Value::list()}, {"books", call.player["books"]}});
    reportWarTeams(call);
}

void rebirthPart(Call& call) {
    const Equipment part = Equipment::from(editEquipment(call, call["componentId"].toInt()));
    call.require(SQL::getEquip(part.code)["type"].toInt() >= EQUIP_TYPE::HK);
    call.require(part.place == 0, inUse);
    // A part at level 1 with no exp and no transformation is turned away before diamonds are
    // spent. One at level 1 with exp 5 passes, as any one of the three is enough.
    call.require(part.lv > 1 || part.exp > 0 || part.transformLv > 0, untouched);
    spendCurrency(call, ATTR_CODE::DIAMOND, DecomposeController::REBIRTH_PRICE);
    Estimate estimate = DecomposeController::catalogue(DecomposeController::G_TYPE_4);
    DecomposeController::addPart(estimate, part);
    call.player.edit("equipments").erase(part.id);
    grantEstimate(call, estimate);
}

void decomposeTactics(Call& call) {
    Estimate estimate = DecomposeController::catalogue(DecomposeController::G_TYPE_8);
    for (const Int id : requireIds(call, "ids")) {
        // This refers into the player's own tactics, so addTactic must read the fields before
        // erase removes the record.
        const Value& tactic = call.player["tactics"][id];
        call.require(tactic.isPresent(), notOwned);
        call.require(tactic["place"].toInt() == 0, inUse);
        // A record without a code falls back to its id as the code.
        DecomposeController::addTactic(estimate, tactic["code"].toInt(id), tactic["lv"].toInt(), tactic["num"].toInt());
        call.player.edit("tactics").erase(id);
    }
    grantEstimate(call, estimate);
    call.reply.set("tactics", call.player["tactics"]);
}

const Feature feature{"Recycling",
                      {{"Equip_MaterialDecompose", decomposeMaterials},
                       {"Plane_Retire", retirePlanes},
                       {"Plane_Reborn", rebirthPlane},
                       {"Equip_Reborn", rebirthPart},
                       {"Plane_FragmentDecompose", decomposeFragments},
                       {"Plane_UAVDecompose", retireUAVs},
                       {"Bag_TacticDecompose", decomposeTactics}}};

} // namespace
} // namespace sortie::sandbox
