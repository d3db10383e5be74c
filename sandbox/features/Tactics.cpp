/*
 * Places owned tactics in battle slots and raises their levels by spending copies. Both kinds of
 * upgrade go through raise, which also sets the flag that isSlotOpen reads for the last slot. A
 * tactic's slot is stored on the tactic itself as its place, with 0 for unplaced.
 */
#include "app/controller/TacticsController.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"
#include "sandbox/core/Feature.h"

// Setting and upgrading tactics.
namespace sortie::sandbox {
namespace {

constexpr Int notOpen = -2006, notOwned = -2008, lackFragments = -2016;
/// The first tactic to reach this level opens the third slot.
constexpr Int thirdSlotLevel = 5;

// Copies the ids out, so that callers can edit the tactics without changing the collection they
// are looping over.
std::vector<Int> ownedIds(const Call& call) {
    std::vector<Int> ids;
    for (const Value& tactic : call.player["tactics"]) ids.push_back(tactic["id"].toInt());
    return ids;
}

Value& editTactic(Call& call, Int id) {
    call.require(call.player["tactics"][id]["lv"].toInt() > 0, notOwned);
    return call.player.edit("tactics").edit(id);
}

// Slots below the last go by the player's level, and one without an opening level counts as open.
// The last goes by the flag alone, and higher numbers are closed.
bool isSlotOpen(const Call& call, Int slot) {
    if (slot >= TacticState::BATTLE_SLOTS)
        return slot == TacticState::BATTLE_SLOTS && call.player["isOpenTac3"] == true;
    return call.player["lv"].toInt() >= Unlock::getTacticOpenLv(slot).value_or(0);
}

// The list replaces the whole line-up: a tactic left out of it ends unplaced. A zero leaves its
// slot empty but still counts, so 7, 0, 9 puts tactic 7 in slot 1 and tactic 9 in slot 3.
void place(Call& call) {
    for (const Int id : ownedIds(call)) call.player.edit("tactics").edit(id).set("place", 0);
    Int slot = 0;
    for (const Value& id : call["placeList"]) {
        ++slot;
        if (id.toInt() == 0) continue;
        call.require(isSlotOpen(call, slot), notOpen);
        Value& tactic = editTactic(call, id.toInt());
        // All places were cleared above, so a place other than 0 means that the list names this
        // tactic twice.
        call.require(tactic["place"].toInt() == 0);
        tactic.set("place", slot);
    }
}

/// False at the top level and for want of copies.
bool raise(Call& call, Int id) {
    Value& tactic = editTactic(call, id);
    const Int level = tactic["lv"].toInt();
    const Int cost = TacticsController::getUpgradeNeedAmount(SQL::getPlayerSkill(id)["grade"].toInt(), level);
    if (cost == TacticState::TACTIC_UPGRADE_COST_MAX || cost > tactic["num"].toInt()) return false;
    tactic.merge({{"lv", level + 1}, {"num", tactic["num"].toInt() - cost}});
    if (level + 1 >= thirdSlotLevel) {
        call.player.set("isOpenTac3", true);
        call.reply.set("isOpenTac3", true);
    }
    return true;
}

void upgrade(Call& call) {
    call.require(raise(call, call["tacticId"].toInt()), lackFragments);
}

void upgradeAll(Call& call) {
    bool anyRose = false;
    for (const Int id : ownedIds(call)) {
        // At level 0 raise would fail the request as not owned instead of returning false.
        if (call.player["tactics"][id]["lv"].toInt() == 0) continue;
        while (raise(call, id)) anyRose = true;
    }
    call.require(anyRose, lackFragments);
}

void markSeen(Call& call) {
    for (const Int id : ownedIds(call)) call.player.edit("tactics").edit(id).set("isNew", 0);
}

const Feature feature{"Tactics",
                      {{"Bag_TacticPlace", place},
                       {"Bag_TacticUpgrade", upgrade},
                       {"Tactic_UpgradeAll", upgradeAll},
                       {"Bag_TacticToOld", markSeen}}};

} // namespace
} // namespace sortie::sandbox
