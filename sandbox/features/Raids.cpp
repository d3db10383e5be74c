/*
 * Lets a player raid commanders for fragments and build parts from them. search draws three
 * targets and stores them with the wanted fragment in hidden.raid; fightBegin accepts a raid only
 * against that record and hands it to fight or sweep. fightOnce needs no search and goes after the
 * missing fragments of one part. All three ways end in settleRaid, which takes the energy, counts
 * wins in hidden.raid and gives the loot. compose then trades one of each fragment for the part.
 */
#include "app/data/RaiderData.h"
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"
#include "engine/core/Strings.h"
#include "sandbox/core/Fights.h"
#include "sandbox/core/Goods.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Player.h"
#include "sandbox/features/RewardCards.h"

#include <algorithm>

// Raids for the fragments of parts. `hidden.raid` holds the last search.
namespace sortie::sandbox {
namespace {

constexpr Int lackFragments = -3126;
constexpr Int goldPerLevel = 40, expPerRaid = 4;
// Bounds the loop of fightOnce for a player whose energy would last longer.
constexpr Int mostRaidsAtOneTap = 50;
constexpr Int beginnerLevelPercent = 30;

/// One of the three targets of a search: the weaker it is, the less it tends to drop.
struct Slot {
    std::string_view field;
    // Share of the player's own level at which the target is looked for.
    Int levelPercent;
    // Chances in percent that a won raid takes the fragment; search picks one of the two by an
    // even draw.
    Int lowRate, highRate;
    // Only a target with this flag may be swept; the others have to be fought one at a time.
    bool isRobot;
};
constexpr Slot slots[] = {
    {"fighter1", 50, RaiderState::ROB_DROP_LOW_RATE, RaiderState::ROB_DROP_MID_RATE, true},
    {"fighter2", 70, RaiderState::ROB_DROP_MID_RATE, RaiderState::ROB_DROP_BETTER_RATE, true},
    {"fighter3", 85, RaiderState::ROB_DROP_BETTER_RATE, RaiderState::ROB_DROP_HIGH_RATE, false},
};

Goods fragment(Int code) {
    return {code, TOOL_TYPE::ZBSP, 1};
}

std::vector<Int> fragmentsOf(const Value& partCode) {
    return Strings::splitInts(SQL::getEquip(partCode)["fragments"].toText());
}

Int energy(const Call& call) {
    return owned(call, ATTR_CODE::SPY, TOOL_TYPE::ATTR);
}

// ---- Searching

Value firstPlanes(const Value& rival) {
    Value planes = Value::list();
    for (const Value& plane : rival["planes"]) {
        // Planes whose code is not in the plane table are passed over and do not count towards the
        // two.
        if (!SQL::getPlane(plane["code"]) || planes.size() == 2) continue;
        Value brief;
        for (const char* field : {"code", "lv", "star", "reformLv", "hangerPlace"}) brief.set(field, plane[field]);
        planes.push(brief);
    }
    return planes;
}

void search(Call& call) {
    const Int level = call.player["lv"].toInt();
    call.require(level >= SQL::getUnlock(Unlock::isRaider.row)["lv"].toInt(), levelTooLow);
    call.require(bool(SQL::getEquipFragment(call["equipFragmentCode"])));

    // Until his first won raid, a beginner meets only commanders well below him, so that his lesson's raid can be won.
    const bool isBeginner = call.hidden["raid"]["wins"].toInt() == 0;
    Value targets;
    for (const Slot& slot : slots) {
        constexpr Int spread = 4;
        // A player of level 40 looks near levels 20, 28 and 34, but near level 12 for all three
        // slots while he is a beginner.
        const Int percent = isBeginner ? beginnerLevelPercent : slot.levelPercent;
        Int index = Rivals::nearLevel(level * percent / 100) + call.random.between(0, spread);
        // Targets are keyed by uid, so a commander drawn twice would overwrite his first entry.
        // The loop below steps down to a free index, and from a taken 0 it jumps to 3, from where
        // it can step down again; with at most two indices taken it always finds one.
        index = std::min<Int>(index, Server::rivalCount - 1);
        while (targets.has(Rivals::uid(index))) index += index > 0 ? -1 : std::ssize(slots);
        const Value& rival = call.server.rival(index);
        const Int rate = call.random.chance(.5) ? slot.lowRate : slot.highRate;
        // The rate is kept on the server because fightBegin reads it from here and not from the
        // request.
        targets.set(Rivals::uid(index), {{"rate", rate}, {"isRobot", slot.isRobot}});
        call.reply.set(slot.field, {{"uid", Rivals::uid(index)},
                                    {"name", rival["name"]},
                                    {"force", rival["force"]},
                                    {"rate", rate},
                                    {"isRobot", slot.isRobot},
                                    {"planes", firstPlanes(rival)}});
    }
    // Merging replaces the last search but leaves the wins counter beside it, on which the
    // beginner's treatment and the certain first fragment depend.
    call.hidden.edit("raid").merge({{"code", call["equipFragmentCode"]}, {"targets", targets}});
}

// ---- Raiding

/// Pays for one raid and hands out what it brings. A player's first win always takes the fragment.
Value settleRaid(Call& call, Int code, Int rate, bool isWon) {
    // A lost raid costs the same energy as a won one and is reported as an event too; only the
    // loot depends on the result.
    call.require(energy(call) >= RaiderState::ROB_ENERGY_COST, RaiderState::ROB_LACK_ENERGY);
    spendCurrency(call, ATTR_CODE::SPY, RaiderState::ROB_ENERGY_COST);
    call.happened(Event::raid);
    if (!isWon) return {{"fightWin", WarState::FIGHT_RESULT_LOSE}, {"robSuccess", 0}, {"gotExp", 0}, {"gotGold", 0}};

    // The counter returns its new value, so the first win ends the condition before any chance is
    // drawn. Later wins use the rate: 35 means a chance of .35.
    const bool isTaken = call.hidden.edit("raid").add("wins", 1) == 1 || call.random.chance(rate / 100.);
    // Level 40 brings 1600 gold. The level is read before gainExp, so a level gained by this raid
    // does not raise its own gold.
    const Int gold = call.player["lv"].toInt() * goldPerLevel;
    if (isTaken) give(call, fragment(code));
    give(call, {ATTR_CODE::GOLD, TOOL_TYPE::ATTR, gold});
    gainExp(call, expPerRaid);
    return {{"fightWin", WarState::FIGHT_RESULT_WIN},
            {"robSuccess", isTaken ? 1 : 0},
            {"gotExp", expPerRaid},
            {"gotGold", gold}};
}

Value openBox(Call& call) {
    // The prize is drawn and given at once, unlike after a won fight, where the cards are only
    // offered.
    const Goods prize = drawRewardCard(call);
    give(call, prize);
    return prize.toValue();
}

void fight(Call& call, Int code, Int rate) {
    const Value& rival = call.server.findPlayer(call["fid"].toText(), call.account.sid);
    const battle::Report report = Fights::resolve(call, Fights::between(call.player, rival));
    call.reply.edit("robResultList")
        .push(settleRaid(call, code, rate, report.result == 1).set("process", report.toValue()));
    if (report.result == 1) offerRewardCards(call);
}

/// Stops at the first raid that takes the fragment.
void sweep(Call& call, Int code, Int rate) {
    // No battle is played: every raid of a sweep counts as won.
    for (Int done = 1; done <= RaiderState::ROB_SWEEP_TIMES_MAX; ++done) {
        Value raid = settleRaid(call, code, rate, true);
        raid.edit("openBoxList").push({{"openItem", openBox(call)}});
        call.reply.edit("robResultList").push(raid);
        // Running out of energy between raids ends the sweep quietly, with the results so far in
        // the reply. Only the first raid can be refused for lack of it, in settleRaid.
        if (raid["robSuccess"] == 1 || energy(call) < RaiderState::ROB_ENERGY_COST) return;
    }
}

void fightBegin(Call& call) {
    const Int code = call["code"].toInt();
    const Value target = call.hidden["raid"]["targets"][call["fid"].toText()];
    // The fragment must be the one last searched for and the target one of that search, so neither
    // can be chosen freely by the request.
    call.require(target && call.hidden["raid"]["code"] == code && (!call["isSweep"] || target["isRobot"]));
    // Level and experience are noted before the raid, because a win changes them.
    call.reply.merge({{"oldLv", call.player["lv"]}, {"oldExp", call.player["exp"]}, {"itemCode", code}});
    (call["isSweep"] ? sweep : fight)(call, code, target["rate"].toInt());
}

/// Raids until the part is complete or the energy is spent.
void fightOnce(Call& call) {
    const std::vector<Int> fragments = fragmentsOf(call["equipcode"]);
    const auto isMissing = [&call](Int code) { return owned(call, code, TOOL_TYPE::ZBSP) == 0; };
    // This also refuses a code that has no fragments, as nothing can then be missing.
    call.require(std::ranges::any_of(fragments, isMissing));
    for (Int done = 0; done < mostRaidsAtOneTap; ++done) {
        // Looked up anew each round, since the raid before may have filled the gap.
        const auto wanted = std::ranges::find_if(fragments, isMissing);
        // The first round skips the energy check on purpose of the refusal in settleRaid; later
        // rounds just stop and keep what was won.
        if (wanted == fragments.end() || (done > 0 && energy(call) < RaiderState::ROB_ENERGY_COST)) return;
        const Value raid = settleRaid(call, *wanted, RaiderState::ROB_DROP_MID_RATE, true);
        Value items = Value::list({openBox(call)});
        if (raid["robSuccess"] == 1) items.push(fragment(*wanted).toValue());
        call.reply.edit("robList").push({{"exp", raid["gotExp"]}, {"gold", raid["gotGold"]}, {"rewordItem", items}});
    }
}

// ---- Composing

void listFragments(Call& call) {
    call.reply.set("equipFragments", call.player["equipFragments"]);
}

void compose(Call& call) {
    const std::vector<Int> fragments = fragmentsOf(call["equipCode"]);
    // Without this a code that has no fragments would be composed for nothing.
    call.require(!fragments.empty());
    for (const Int code : fragments)
        if (owned(call, code, TOOL_TYPE::ZBSP) == 0)
            call.refuse(lackFragments, {{"equipFragments", call.player["equipFragments"]}});
    // Nothing is spent until every fragment has been found, so a refusal names the lack before any
    // piece is taken.
    for (const Int code : fragments) spendUnreported(call, fragment(code));
    give(call, {call["equipCode"].toInt(), TOOL_TYPE::EQUIP, 1});
}

/// One part that is ready to be composed, and several that lack pieces.
void stockVeteran(Call& call) {
    // All fragments of this part are given. From the four parts below, codes divisible by 3 are
    // held back, so of three consecutive codes two are given.
    constexpr Int completePart = 11116401;
    for (const Int code : fragmentsOf(completePart)) give(call, fragment(code));
    for (const Int part : {11116601, 11116501, 11117501, 11117401})
        for (const Int code : fragmentsOf(part))
            if (code % 3 != 0) give(call, fragment(code));
}

const Feature feature{"Raids",
                      {
                          {"Equip_GetEquipments", listFragments},
                          {"Raider_GetList", search},
                          {"Raider_FightBegin", fightBegin},
                          {"Raider_FightOnce", fightOnce},
                          {"Raider_Compose", compose},
                      },
                      {.veteran = stockVeteran}};

} // namespace
} // namespace sortie::sandbox
