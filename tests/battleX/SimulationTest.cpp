/*
 * Runs the fight simulation without a screen and checks its numbers, records and verdicts. A
 * FightSetup and a seed make a BattleEngine; step() plays one round and returns its record, or
 * null once the fight is over, while clickSkip() plays to the end. Small line-ups of idle units
 * and gunners isolate one rule at a time, with buffs laid straight onto a unit. The last test
 * plays a thousand random fights, adds up their records and checks that skipping, stepping and
 * reading back from JSON give the same report.
 */
#include "app/battleX/BattleAlgorithm.h"
#include "app/battleX/BattleManagerX.h"
#include "app/battleX/FightCodeHelper.h"
#include "app/db/SQL.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"

#include <gtest/gtest.h>

namespace sortie::battle {
namespace {

using namespace Battle;

/// A level-1 unit that does nothing until it is given a skill.
UnitSetup idle(int place, double hp = 1000) {
    // The terms are added to attack and armour in the damage formula, which gives the 130 and the
    // 77 of the sum worked out by hand below.
    UnitSetup unit{.unicode = place, .place = place, .terms = {130, 77}, .maxHp = hp};
    unit.attributes[ATTR_HP] = hp;
    unit.attributes[ATTR_AD] = 100;
    unit.attributes[ATTR_ARM] = 80;
    return unit;
}

// An idle unit with a cannon that fires every 10 rounds and whose shot takes effect one round
// after it was fired.
UnitSetup gunner(int place, EffectInfo damage = {.valueRe = 100}) {
    UnitSetup unit = idle(place);
    unit.cannonInfo = {
        .id = 1, .skillType = SKILL_TYPE_0, .atkDelay = 10, .efcDelay = 1, .targetCamp = 2, .midEffect = damage};
    return unit;
}

/// Lays a buff for certain, with exactly that special value.
void lay(BattleEngine& engine, BattleUnit& unit, EffectInfo effect, double valueSpec = 0) {
    effect.valueRate = 101;
    // Zero stands for no duration given and becomes 50 rounds, longer than the tests that leave it
    // out need.
    if (effect.valueRound == 0) effect.valueRound = 50;
    BattleBuff buff(effect, unit, 0, 0, engine.random());
    // Set after the buff is built, so that these values replace those it was built with. The tests
    // count on a base harm of exactly 91.
    buff.valueSpec = valueSpec;
    buff.baseHarm = 91;
    unit.addon(buff);
}

/// The records of the cannon that is fired in round 1.
std::vector<ReportDefender> firstStrike(BattleEngine& engine) {
    // The first round only fires. The shot lands one round later, so the records are taken from
    // the second step.
    engine.step();
    return engine.step()->listEffect.at(0).defenders;
}

// Plays the given number of rounds and returns the numbers of those in which somebody attacked,
// cannon or tactic alike. The fight must last that long, because step() returns null after its
// end.
std::vector<Int> attackRounds(BattleEngine& engine, int rounds) {
    std::vector<Int> fired;
    while (rounds-- > 0)
        if (const ReportRound* round = engine.step(); !round->listAttack.empty()) fired.push_back(round->round);
    return fired;
}

TEST(Simulation, DamageSpansTheRangeWorkedOutByHand) {
    // (100 + 130)^2 * 0.85 / (230 + (80 + 77) * 1.667) = 91.44, times 0.95 to 1.05, times 1.5 when critical.
    std::set<Int> plain, critical;
    // Enough seeds for the random factor to reach both ends of its range, with a critical rate
    // that fills both sets.
    for (int seed = 0; seed < 400; ++seed) {
        UnitSetup attacker = gunner(1);
        attacker.attributes[ATTR_CRIT] = 5000;
        BattleEngine engine({.players = {attacker}, .enemies = {idle(1)}}, seed);
        const ReportDefender hit = firstStrike(engine).at(0);
        (hit.isCrit == 1 ? critical : plain).insert(-hit.hpchange);
    }
    // Results are rounded down: 86.87 and 96.01 give 86 and 96, and one and a half times as much,
    // 130.3 and 144.02, gives 130 and 144.
    EXPECT_EQ(std::pair(*plain.begin(), *plain.rbegin()), (std::pair<Int, Int>(86, 96)));
    EXPECT_EQ(std::pair(*critical.begin(), *critical.rbegin()), (std::pair<Int, Int>(130, 144)));
}

TEST(Simulation, ShieldsDeathImmunityAndBurning) {
    // The hit points run on through the whole test: 120, less 50 twice, leaves 20; death immunity
    // stops at 1, so only 19 are lost; healing then gives back 119 and ends at the maximum.
    BattleEngine engine({.players = {idle(1, 120)}, .enemies = {idle(1)}}, 1);
    BattleUnit& unit = engine.side(CAMP_PLAYER).all[0];
    lay(engine, unit, {.valueType = SKILL_BUFF_HUDUN1}, 100);
    for (int hit = 0; hit < 2; ++hit) { // an overrun shield absorbs until its tick
        const HpChange change = unit.addHp(-150);
        EXPECT_EQ(std::tuple(change.amount, change.tacEfc, change.hdchange), std::tuple(-50, 41, 100));
    }
    // This round's tick removes the used-up shield, which would otherwise take part of the next
    // blow.
    engine.step();
    lay(engine, unit, {.valueType = SKILL_BUFF_MIANSI});
    const HpChange withstood = unit.addHp(-500);
    EXPECT_EQ(std::tuple(withstood.amount, withstood.tacEfc, withstood.hdchange), std::tuple(-19, 39, 500));
    EXPECT_EQ(unit.addHp(9999).amount, 119);

    lay(engine, unit,
        {.valueType = SKILL_BUFF_FIRING,
         .valueAttr = ATTR_HP,
         .valueRe = 50,
         .valueFix = 10,
         .valueRound = 6,
         .valueDelay = 3,
         .valueEffect = -1});
    std::vector<Int> burns;
    for (int round = 0; round < 6; ++round) burns.push_back(engine.step()->listBuff.at(0).hpchange);
    // Burns every third round for half of the base harm plus 10: 45.5 + 10 is 55.5, recorded as
    // -56. After six rounds the buff has run out.
    EXPECT_EQ(burns, (std::vector<Int>{0, 0, -56, 0, 0, -56}));
    EXPECT_FALSE(unit.hasBuffType(SKILL_BUFF_FIRING));
}

TEST(Simulation, SharedAndReflectedDamageFollowTheStruckUnitsRecord) {
    const FightSetup fight{.players = {gunner(1, {.valueFix = 100})}, .enemies = {idle(1), idle(6), idle(11), idle(2)}};
    BattleEngine sharing(fight, 1);
    lay(sharing, sharing.side(CAMP_ENEMY).all[0], {.valueType = SKILL_BUFF_FENSHANG, .valueRe = 80}, 500);
    const auto shared = firstStrike(sharing);
    // The harm varies with the seed, so it is read back from what the blow took out of the buff's
    // 500.
    const double harm = 500 - sharing.side(CAMP_ENEMY).all[0].getBuffByType(SKILL_BUFF_FENSHANG)->valueSpec;
    // The struck unit comes first and loses nothing; the three others follow and split 80 percent
    // of the harm. A harm of 100 would cost each of them 26.
    ASSERT_EQ(shared.size(), 4);
    EXPECT_EQ(std::tuple(shared[0].unicode, shared[0].hpchange, shared[0].mpchange), std::tuple(1, 0, 1));
    EXPECT_EQ(std::tuple(shared[1].unicode, shared[1].hpchange, shared[1].tacEfc),
              std::tuple(6, -floorToInt(harm * 0.8 / 3), 38));

    BattleEngine reflecting(fight, 1);
    lay(reflecting, reflecting.side(CAMP_ENEMY).all[0], {.valueType = SKILL_BUFF_FANSHANG, .valueRe = 30}, 30);
    // The second record belongs to the attacker. It loses 9, which is 30 percent of the 30 laid as
    // special value.
    const ReportDefender back = firstStrike(reflecting).at(1);
    EXPECT_EQ(std::tuple(back.camp, back.hpchange, back.tacEfc), std::tuple(CAMP_PLAYER, -9, 40));
}

TEST(Simulation, BerserkShortensTheCannonPeriodButNeverToZero) {
    // The period of 10 is divided by the rate: 200 percent makes it 5. A rate of 50 does not
    // stretch it to 20, and 5000 would make it 0.2, which is held at one round.
    const std::pair<double, std::vector<Int>> cases[] = {
        {200, {1, 6, 11}}, {50, {1, 11}}, {5000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}}};
    for (const auto& [rate, rounds] : cases) {
        // A target of 1000 hit points could fall within eleven shots and end the fight early.
        BattleEngine engine({.players = {gunner(1)}, .enemies = {idle(1, 1e6)}}, 1);
        lay(engine, engine.side(CAMP_PLAYER).all[0], {.valueType = SKILL_BUFF_KUANGBAO, .valueRe = rate});
        EXPECT_EQ(attackRounds(engine, 11), rounds) << rate;
    }
}

TEST(Simulation, UnitsStepTowardsEnemiesAndABossCoversItsCross) {
    UnitSetup boss = idle(PLACE_BOSS);
    boss.type = TARGET_TYPE_3;
    BattleEngine engine({.players = {gunner(5), gunner(4), gunner(9), gunner(14)}, .enemies = {boss}}, 1);
    // The unit at place 4 finds the boss, although the boss stands at PLACE_BOSS.
    EXPECT_EQ(findCannonTarget(engine.side(CAMP_PLAYER).all[1], engine.side(CAMP_ENEMY).grid, 4)->unicode(),
              PLACE_BOSS);
    // The boss is listed once, so a blow over an area does not strike it several times.
    EXPECT_EQ(getHarmTargetsInRange(engine.side(CAMP_ENEMY).grid, engine.side(CAMP_ENEMY).all[0], HARM_RANGE_4).size(),
              1);
    EXPECT_EQ(engine.step()->listMove.at(0).place, 5); // the full column beside it is in the way

    UnitSetup healer = idle(3);
    healer.cannonInfo = {.skillType = SKILL_TYPE_4};
    BattleEngine walk({.players = {gunner(1)}, .enemies = {healer}}, 1);
    // Moves of both camps are gathered, so the list also shows that the healer stays where it is.
    // The gunner goes from 1 to 2 to 3, one place at a time and four rounds apart, until it faces
    // the healer.
    std::vector<std::pair<Int, Int>> moves;
    for (int round = 1; round <= 12; ++round)
        for (const ReportMove& move : walk.step()->listMove) moves.emplace_back(round, move.place);
    EXPECT_EQ(moves, (std::vector<std::pair<Int, Int>>{{1, 2}, {5, 3}}));
}

TEST(Simulation, TheUavBonusFollowsThePlaceAndEndsWithTheUav) {
    UnitSetup uav = idle(8);
    // The key is the place that receives the bonus, here 13, where the idle unit stands.
    uav.uavBuffMap = {{13, {.valueAttr = ATTR_ATK, .valueFix = 63}}};
    BattleEngine engine({.players = {idle(13), uav}, .enemies = {idle(3)}}, 1);
    Side& side = engine.side(CAMP_PLAYER);
    // The bonus is in force from here on. It raises the attack the unit has, 100 + 63, and does
    // not give it an AP it lacks.
    engine.startForward();
    EXPECT_EQ(side.all[0].getRunAttr(ATTR_AD), 163);
    EXPECT_EQ(side.all[0].getRunAttr(ATTR_AP), 0);
    side.all[1].addHp(-1000);
    EXPECT_EQ(side.all[0].getRunAttr(ATTR_AD), 100);
    engine.clickSkip();
    engine.clickSkip(); // a second skip adds nothing
    const Report& report = *engine.getReport();
    // Nobody can attack, so the fight runs out of rounds and counts as lost. The fallen UAV is not
    // among the dead, but its 1000 hit points are in the harm.
    EXPECT_EQ(std::tuple(report.result, report.totalRound, report.playerDeadNum, report.playerHarm),
              std::tuple(444, 599, 0, 1000));

    // Every place named by the table has to lie on the grid.
    for (const Row& row : SQL::getUAV())
        for (const auto& [place, bonus] : Catalogue::uavBuffMap(row.id(), 1, 5))
            EXPECT_TRUE(place >= 1 && place <= FORMATION_NUM);
}

TEST(Simulation, OnlyATapSpendsABoughtUse) {
    FightSetup fight{.players = {idle(1)}, .enemies = {idle(1), idle(6)}};
    // The trailing 3 is the level: 100 plus twice 50 makes 200 harm, so a struck unit is left with
    // 800.
    fight.tactics[1] = {{.id = 9,
                         .skillType = SKILL_TYPE_8,
                         .iconType = ICON_TYPE_4,
                         .atkDelay = 2,
                         .efcDelay = 0,
                         .initDelay = 1,
                         .limit = 1,
                         .targetCamp = 2,
                         .targetNum = 2,
                         .choiceType = TARGET_CHOICE_81,
                         .midEffect = {.valueFix = 100, .lvUp = 50}},
                        3};
    BattleEngine engine(fight, 1);
    // The single use goes in round 31, and nothing follows up to round 40.
    EXPECT_EQ(attackRounds(engine, 40), std::vector<Int>{31});
    EXPECT_EQ(engine.side(CAMP_ENEMY).all[0].getRunAttr(ATTR_HP), 800); // auto-cast takes the front unit
    engine.tactic(2)->buyUse();
    // The bought use is there during these five rounds, but auto-cast leaves it alone.
    EXPECT_TRUE(attackRounds(engine, 5).empty());
    engine.setAuto(false);
    // With auto off, the tap spends the use at once, in round 46, and on the unit it names instead
    // of the front one.
    engine.tactic(2)->cast(6);
    EXPECT_EQ(attackRounds(engine, 5), std::vector<Int>{46});
    EXPECT_EQ(engine.side(CAMP_ENEMY).all[1].getRunAttr(ATTR_HP), 800);
}

TEST(Simulation, TheReportCarriesNamesAsTheServerSendsThemSoEveryReaderDecodesThemAlike) {
    // The last two names hold characters that decoding would change if they were sent as they are:
    // %41 would turn into A.
    for (const std::string name : {"Vera", "A+B%41 C", "100%"}) {
        const BattleEngine engine(BattleManagerX::withPlayer(BATTLE_MODE_INSTNCE, {.name = name}, ROUND_ARENA), 1);
        EXPECT_EQ(Codec::urlDecode(engine.getReport()->myInfo.name), name);
    }
}

TEST(FightCodeHelper, TowerRules) {
    // Each pair is the harm taken and the hit points left. 1599 of 3000 are left, or 53.3 percent,
    // so a limit of 53 is met and 54 is not. Two units have at least 59 percent, only one has 60,
    // and one has fallen.
    Report won{.result = 888, .totalRound = 100, .playerHarmList = {{1, {401, 599}}, {2, {0, 1000}}, {3, {1000, 0}}}};
    // A fight lost on time can still pass a rule about holding out: 299 rounds satisfy 300 but not
    // 301.
    const Report timedOut{.result = 444, .totalRound = 299};
    // With no units there is no share to speak of, and even a limit of 0 is not met.
    const Report empty{.result = 888};
    // A rule that the client does not know leaves the fight's own result.
    const std::tuple<Int, const char*, const Report&, Int> cases[] = {
        {1, "1|53", won, 888},  {1, "1|54", won, 444},       {1, "2|2,59", won, 888},     {1, "2|2,60", won, 444},
        {1, "1|0", empty, 444}, {2, "2|300", timedOut, 888}, {2, "2|301", timedOut, 444}, {2, "1|300", timedOut, 444},
        {3, "1", won, 888},     {3, "0", won, 444},          {4, "1", won, 888},          {0, "1", timedOut, 444},
        {1, "3|1", won, 888},
    };
    for (const auto& [type, rule, report, verdict] : cases)
        EXPECT_EQ(FightCodeHelper::towerResult(type, rule, report), verdict) << type << " " << rule;
}

// Builds a fight from nothing but the generator, so the same sequence of draws gives the same
// fights. Half are against an instance, the others between two random line-ups.
FightSetup randomFight(Random& random) {
    const auto randomRow = [&](const Table& table) {
        return *std::next(table.begin(), random.between(0, table.count() - 1));
    };
    const auto lineUp = [&] {
        std::vector<int> places{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        // Taking the places from a shuffled list keeps two planes from sharing one.
        random.shuffle(places);
        Value planes;
        // Counts down from 0 to 7 planes, so a side can be empty. Only a full line-up of seven
        // holds a UAV, as id 7.
        for (Int id = random.between(0, 7); id > 0; --id) {
            const bool isUav = id == 7;
            planes.push({{"id", id},
                         {"code", randomRow(isUav ? SQL::getUAV() : SQL::getPlane()).id()},
                         {"type", isUav ? 40 : 10},
                         {"place", places[id]},
                         {"hangerPlace", id},
                         {"lv", random.between(1, 30)},
                         {"researchLv", 1},
                         {"hp", random.between(1, 2000)},
                         {"attack", 300},
                         {"physicalAttack", 300},
                         {"magicAttack", 300},
                         {"crit", 2000},
                         {"dodge", 1000}});
        }
        return planes;
    };
    BattleManagerX::Player player{.uid = 900, .planes = lineUp()};
    for (int place = 1; place <= TACTIC_NUM; ++place)
        player.battleTactics.push({{"id", randomRow(SQL::getPlayerSkill()).id()}, {"lv", 3}, {"place", place}});
    if (random.chance(0.5))
        return BattleManagerX::enterPVE(BATTLE_MODE_INSTNCE, player, 100000 + random.between(1, 80));
    FightSetup fight = BattleManagerX::withPlayer(BATTLE_MODE_ARENA, player, ROUND_ARENA);
    fight.enemies = BattleManagerX::initPlayerList(lineUp());
    return fight;
}

/// Adds up a report's changes as the playback does, and compares with its totals.
void expectRecordsAddUp(const Report& report) {
    // hp starts at each unit's opening hit points and follows the records; records counts those
    // that may have been rounded.
    std::map<std::pair<Int, Int>, Int> hp, records;
    for (const auto* units : {&report.playerList, &report.enemyList})
        for (const auto& [place, unit] : *units) hp[{unit.camp, unit.unicode}] = unit.hp;
    const auto apply = [&](const auto& record) {
        // at() throws if a record names a unit that is in neither list, which fails the test.
        hp.at({record.camp, record.unicode}) += record.hpchange;
        // Each such record can be off by less than one hit point, so it widens the tolerance by
        // one. A unit without them has to match exactly.
        records[{record.camp, record.unicode}] += record.tacEfc >= SKILL_BUFF_MIANSI;
    };
    for (const ReportRound& round : report.roundList) {
        std::ranges::for_each(round.listBuff, apply);
        for (const ReportEffect& effect : round.listEffect) std::ranges::for_each(effect.defenders, apply);
    }
    // Only shields leave fractions, which a record rounds down.
    for (const auto& [unit, left] : hp) {
        const auto& harmList = unit.first == CAMP_PLAYER ? report.playerHarmList : report.enemyHarmList;
        EXPECT_NEAR(left, harmList.at(unit.second).leftHp, records[unit]);
    }
}

TEST(Simulation, AThousandRandomLineUpsRunToTheirEndAndReplayAlike) {
    // The fixed seed gives the same thousand fights on every run, so a failure can be repeated.
    Random random(7);
    int wins = 0;
    for (int seed = 0; seed < 1000; ++seed) {
        const FightSetup fight = randomFight(random);
        BattleEngine skipped(fight, seed);
        skipped.startForward();
        skipped.clickSkip();
        wins += skipped.getReport()->won();
        expectRecordsAddUp(*skipped.getReport());
        // Seeds 0, 100 and so on up to 900 are played a second time, round by round.
        if (seed % 100 != 0) continue;

        BattleEngine watched(fight, seed);
        watched.startForward();
        // A skipped fight casts its tactics by itself, so the watched one needs auto on to come
        // out the same.
        watched.setAuto(true);
        while (watched.step()) {
        }
        const std::string json = Json::encode(watched.getReport()->toValue());
        EXPECT_EQ(json, Json::encode(skipped.getReport()->toValue()));
        // Reading the report back and writing it again must lose nothing.
        EXPECT_EQ(json, Json::encode(Report::fromValue(Json::decode(json)).toValue()));
    }
    // Guards against a simulation in which nearly every fight ends the same way, which the checks
    // above would not notice.
    EXPECT_TRUE(wins > 100 && wins < 900) << wins;
}

} // namespace
} // namespace sortie::battle
