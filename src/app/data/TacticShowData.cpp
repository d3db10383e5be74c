/*
 * Builds the records for the fixed demonstration fight of each tactic. A table of Demo entries,
 * made once, gives both lineups and the tactic, and the three public functions look up the same
 * index in it and turn their part into Values. Call them with one index to get the parts of one
 * fight.
 */
#include "app/data/TacticShowData.h"

#include "engine/core/Log.h"

#include <vector>

namespace sortie::TacticShowData {
namespace {

// Used by a unit that gives no value of its own. Some units in the table set 10 or 150 instead.
constexpr Int usualMagicAttack = 38;

/// A plane of a tactic's demonstration fight.
struct Unit {
    // The lineups below fill these members by position, so their order must not change. In
    // {raider, 3, 200, {}, 30, 150} the empty braces skip initHp, 30 is mp and 150 is magicAttack.
    Int code, place, hp;
    std::optional<Int> initHp = {}, mp = {};
    Int magicAttack = usualMagicAttack;
};
using Lineup = std::vector<Unit>;

/// The demonstration fight of one tactic: who fights, and when it is cast.
struct Demo {
    Int tactic, lv;
    Int delay; ///< Rounds before the first cast.
    Lineup planes, enemies;
};

constexpr Int fighter = 101014101, bomber = 101024206, tanker = 101044110, raider = 101014404;
constexpr Int targetHulk = 111014107, decoyHulk = 111014108;

/// A copy of the unit on each of the places.
Lineup spread(Unit unit, std::initializer_list<Int> places) {
    // The unit came in by value, so it can serve as a template: its place is overwritten on each
    // turn and a copy goes into the lineup.
    Lineup lineup;
    for (const Int place : places) {
        unit.place = place;
        lineup.push_back(unit);
    }
    return lineup;
}

// The 0 is only a filler for the place, which spread replaces. The same goes for targets, decoys
// and wounded.
Lineup wing(std::initializer_list<Int> places) {
    return spread({bomber, 0, 999}, places);
}

Lineup targets(Int hp, std::initializer_list<Int> places) {
    return spread({targetHulk, 0, hp}, places);
}

Lineup decoys(Int hp, std::initializer_list<Int> places) {
    return spread({decoyHulk, 0, hp}, places);
}

// Each plane has 300 hp but starts with initHp of it, and with 35 mp.
Lineup wounded(Int initHp, std::initializer_list<Int> places) {
    return spread({bomber, 0, 300, initHp, 35}, places);
}

std::vector<Demo> allDemos() {
    // Its planes start at different levels of damage, from 50 of 999 hp to 450. Two of them also
    // have a magicAttack of 10 in place of the usual 38.
    const Lineup damagedWing{{fighter, 2, 999, 110},  {101014102, 3, 999, 100, {}, 10}, {101014103, 4, 999, 100},
                             {101014104, 7, 999, 50}, {tanker, 8, 999, 450, {}, 10},    {101014105, 9, 999, 50}};
    const Lineup hardHitters{
        {raider, 3, 200, {}, 30, 150}, {decoyHulk, 7, 200, {}, 30, 150}, {targetHulk, 9, 200, {}, 30, 150}};
    return {
        {20015, 20, 10, wing({7, 9}), targets(200, {2, 4, 7, 9, 12, 14})},
        {20025, 20, 10, wing({3, 13}), targets(10000, {8})},
        {20035, 20, 10, wing({7, 9}), targets(1000, {7, 9})},
        {20045, 20, 10, wing({2, 4, 7, 9}), targets(200, {2, 4, 7, 9, 12, 14})},
        {20055, 20, 10, wing({2, 4, 7, 9}), targets(200, {2, 4, 7, 9, 12, 14})},
        {20065, 20, 10, damagedWing, decoys(200, {2, 3, 4, 7, 8, 9})},
        {20075, 20, 10, wing({3, 13}), targets(1500, {8})},
        {20085, 20, 10, wing({8}), decoys(300, {8})},
        {20095, 20, 10, wing({3, 7, 8, 9}), hardHitters},
        {20105, 20, 15, wounded(80, {2, 4}), decoys(150, {7, 9})},
        {20115, 20, 10, wounded(50, {8}), decoys(150, {8})},
        {20125, 20, 15, wounded(50, {2, 4}), decoys(150, {7, 9})},
        {20135, 20, 15, wounded(50, {3, 13}), decoys(300, {3})},
        {20145, 1, 10, wounded(50, {2, 4}), decoys(150, {7, 9})},
        {20155, 1, 15, wounded(50, {3, 13}), decoys(300, {3})},
    };
}

// The position in the table is the public index: 1 gives tactic 20015, 15 gives 20155, and 0 or 16
// gives nullptr. An entry put in the middle would shift all later ones. The table is static, so
// the pointer stays valid after the return.
const Demo* demoAt(Int index) {
    static const std::vector<Demo> demos = allDemos();
    return index >= 1 && index <= std::ssize(demos) ? &demos[index - 1] : nullptr;
}

Value recordOf(const Unit& unit) {
    Value record{{"code", unit.code},
                 {"place", unit.place},
                 {"hp", unit.hp},
                 {"magicAttack", unit.magicAttack},
                 {"lv", 5},
                 {"force", 3056},
                 {"physicalAttack", 0},
                 {"physicalDefense", 18},
                 {"magicDefense", 50},
                 {"crit", 1},
                 {"critResis", 1},
                 {"critHarm", 15000},
                 {"hit", 2},
                 {"dodge", 1},
                 {"harmIncrease", 0},
                 {"harmDecrease", 0},
                 {"anger", 1},
                 {"everyRoundAnger", 0}};
    // A key is written only when the unit has a value, so a plane without initHp or mp has no such
    // key rather than a 0.
    if (unit.initHp) record.set("initHp", *unit.initHp);
    if (unit.mp) record.set("mp", *unit.mp);
    return record;
}

// Ids count from 1 in each lineup, so both sides have an id 1. For two units, a firstHangerPlace
// of 1 gives the hanger places 1 and 2, and 2 gives 2 and 3.
Value recordsOf(const Lineup& lineup, Int firstHangerPlace) {
    Value records = Value::list();
    for (Int k = 0; k < std::ssize(lineup); ++k)
        records.push(recordOf(lineup[k]).set("id", k + 1).set("hangerPlace", firstHangerPlace + k));
    return records;
}

} // namespace

// Hanger places start at 1 here, which is what makes the first plane the main one.
Value getBattlePlanes(Int index) {
    const Demo* demo = demoAt(index);
    return demo ? recordsOf(demo->planes, 1) : Value::list();
}

// Starting at 2 leaves hanger place 1 empty, so no enemy becomes a main plane.
Value getMonsters(Int index) {
    const Demo* demo = demoAt(index);
    return demo ? recordsOf(demo->enemies, 2) : Value::list();
}

// The list holds one tactic at most, cast first after the delay of its demo.
Value getBattleTactics(Int index) {
    Log::debug("tactic demonstration {}", index);
    Value tactics = Value::list();
    if (const Demo* demo = demoAt(index))
        tactics.push({{"place", 1}, {"id", demo->tactic}, {"lv", demo->lv}, {"initDelay", demo->delay}});
    return tactics;
}

} // namespace sortie::TacticShowData
