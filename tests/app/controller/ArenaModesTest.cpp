/*
 * Exercises the rules of the competitive modes by calling the controllers directly and comparing
 * the results with fixed tables. The controllers read shared global state such as PlayerData,
 * WorldBossData and CompeteStageData, so a test first writes the uid, clock or records that its
 * rule depends on. No fixture resets that state between tests; some first assertions, as in the
 * tournament and siege tests, need the data still at its defaults. Records are built as JSON-like
 * values and pass through the same parsing as the rest of the data.
 */
#include "app/controller/ArenaController.h"
#include "app/controller/ArenaWorldWarController.h"
#include "app/controller/BesiegeController.h"
#include "app/controller/CompeteStageController.h"
#include "app/controller/SpyActionController.h"
#include "app/controller/WorldBossController.h"
#include "app/data/ArenaData.h"
#include "app/data/ArenaWorldWarData.h"
#include "app/data/PlayerData.h"
#include "app/data/SpyActionData.h"
#include "app/data/WorldBossData.h"
#include "app/db/SQL.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace sortie {
namespace {

using Pairs = std::initializer_list<std::pair<Int, Int>>;

// Moves the server clock that the countdowns and weekly phases are measured against. The parse
// result is dereferenced at once, so the text must be a valid ISO moment.
void setClock(std::string_view moment) {
    PlayerData.KAV_SERVER_TIME = *Time::parseIso(moment);
}

TEST(ArenaRules, IncomeFollowsTheRankBands) {
    // The pairs sit on both sides of the band edges: rank 5 earns 50 and 6 earns 40, 300 earns 20
    // and 301 earns 10. Rank 0 gets the same 5 coins as the far end of the ladder.
    for (const auto& [rank, coins] :
         Pairs{{1, 80}, {5, 50}, {6, 40}, {20, 40}, {21, 30}, {300, 20}, {301, 10}, {1001, 5}, {0, 5}, {2000000, 5}})
        EXPECT_EQ(ArenaController::getRewardPerHourByRankNum(rank), coins) << rank;
    // A day is 24 of the hourly rewards: 80 * 24 = 1920.
    EXPECT_EQ(ArenaController::getRewardPerDayByRankNum(1), 1920);
}

TEST(ArenaRules, RecordsMarkTheChangeOfRankAndOnlyAFlagOf1IsAWin) {
    using enum ArenaController::RankMove::Mark;
    PlayerData.uid = "900";
    struct Case {
        const char* uid;
        Int isWin;
        Int rankChange;
        ArenaController::RankMove::Mark mark;
        Int places;
    };
    // Under another uid a record can mark a rise, and that takes a win with a negative change: 1
    // and -3 give three places up. Under the player's own uid it can mark a fall, on anything but
    // a win. The zero cases differ: a win with 0 is unchanged, but an own loss with 0 is still a
    // fall, of 0 places.
    for (const Case& c :
         {Case{"77", 1, -3, rise, 3}, Case{"77", 1, 0, unchanged, 0}, Case{"77", 0, -3, unchanged, 0},
          Case{"77", 2, -3, unchanged, 0}, Case{"900", 1, 5, unchanged, 0}, Case{"900", 0, -5, unchanged, 0},
          Case{"900", 0, 5, fall, 5}, Case{"900", 0, 0, fall, 0}, Case{"900", 2, 5, fall, 5}}) {
        const FightRecord record =
            FightRecord::from({{"uid", c.uid}, {"isWin", c.isWin}, {"rankChange", c.rankChange}});
        // A flag of 2 must not count as a win, so the field cannot be read as plain truthiness.
        EXPECT_EQ(record.isWin, c.isWin == 1) << c.isWin;
        const ArenaController::RankMove move = ArenaController::rankMoveOf(record);
        EXPECT_EQ(move.mark, c.mark) << c.uid << " " << c.isWin << " " << c.rankChange;
        EXPECT_EQ(move.places, c.places) << c.uid << " " << c.isWin << " " << c.rankChange;
    }
}

TEST(WorldBossRules, RewardsPricesAndRows) {
    // Rank 1000 is the last one paid; 1001 and the unranked 0 earn nothing.
    for (const auto& [rank, coins] : Pairs{{1, 1500}, {3, 1200}, {1000, 50}, {1001, 0}, {0, 0}})
        EXPECT_EQ(WorldBossController::getWorldBossReward(rank), coins) << rank;
    // The price goes by fights already paid for: it stays at 10 up to two and becomes 15 at three.
    for (const auto& [paid, diamonds] : Pairs{{0, 10}, {2, 10}, {3, 15}, {30, 50}})
        EXPECT_EQ(WorldBossController::getPaidFightCost(paid), diamonds) << paid;
    EXPECT_EQ(WorldBossController::getBossRow(38).id(), 38);
    // Number 112 resolves to row 110 instead of to an empty row.
    EXPECT_EQ(WorldBossController::getBossRow(112).id(), 110);
}

TEST(WorldBossRules, Countdowns) {
    // Both countdowns run two hours from their own start time. From 10:00 they end at 12:00, so
    // one second is left at 11:59:59.
    WorldBossData.boss.limitTime = WorldBossData.lastRecordBossTime = *Time::parseIso("2026-03-02T10:00");
    setClock("2026-03-02T11:59:59");
    EXPECT_EQ(WorldBossController::getLimitSecondsLeft(), 1);
    EXPECT_EQ(WorldBossController::getRecoverySecondsLeft(), 1);
    PlayerData.KAV_SERVER_TIME += 1500;
    // Once the deadline has passed the result is -1, which callers can tell from a countdown that
    // stands at 0.
    EXPECT_EQ(WorldBossController::getLimitSecondsLeft(), -1);
}

TEST(WorldWarRules, TheWeek) {
    using namespace ArenaWorldWarController;
    // The flags are, in order, compete stage, guessing, choosing a position and final fight.
    // 2026-03-01 is a Sunday: guessing ends at 17:00 exactly as the final and the choice of
    // position begin, and the choice closes at 19:00. Monday at 17:30 shows that the hour alone
    // opens nothing.
    const std::pair<const char*, std::array<bool, 4>> cases[] = {
        {"2026-02-28T23:59", {false, false, false, false}}, {"2026-03-01T16:59", {true, true, false, false}},
        {"2026-03-01T17:00", {true, false, true, true}},    {"2026-03-01T19:00", {true, false, false, true}},
        {"2026-03-02T17:30", {false, false, false, false}},
    };
    for (const auto& [moment, phases] : cases) {
        setClock(moment);
        EXPECT_EQ((std::array{isCompeteStage(), isCanGuess(), isCanChoosePos(), isFinalFight()}), phases) << moment;
    }
    EXPECT_EQ(getFroupName(0), "");
    EXPECT_EQ(getFroupName(4), "Diamond League");
}

/// Finalists of group 1 from their starting slots and placings. The slot serves as uid and as replay code.
std::vector<WorldWarFinalist> finalists(Pairs slotsAndRanks) {
    std::vector<WorldWarFinalist> result;
    for (const auto& [pos, rank] : slotsAndRanks)
        result.push_back(
            WorldWarFinalist::from({{"uid", pos}, {"group", 1}, {"pos", pos}, {"rank", rank}, {"report", pos}}));
    return result;
}

/// "SLOT:UID " for each filled slot above the starting ones.
std::string winners(Pairs slotsAndRanks) {
    std::string text;
    // The expected texts list slots in ascending order, so this relies on formatFinalData
    // returning a container that iterates by slot.
    for (const auto& [slot, finalist] : ArenaWorldWarState::formatFinalData(finalists(slotsAndRanks)))
        if (slot > ArenaWorldWarState::STARTING_SLOTS) text += std::to_string(slot) + ":" + finalist.player.uid + " ";
    return text;
}

// Slots 1 to 16 are the start, 17 to 24 hold the winners of the first round, then 25 to 28, 29 and
// 30, and 31 for the champion. A placing tells how far a finalist climbed: 16 not at all, 8 one
// slot, 4 two.
TEST(WorldWarRules, FinalistsClimbAsFarAsTheyWon) {
    EXPECT_EQ(winners({{1, 16}, {9, 16}}), "");
    // Slots 1 and 9 meet in 17 and both claim it with rank 8. The lower starting slot gets it,
    // whatever the input order.
    EXPECT_EQ(winners({{9, 8}, {1, 8}}), "17:1 ");
    EXPECT_EQ(winners({{5, 3}}), "19:5 26:5 ");
    EXPECT_EQ(winners({{3, 3}}), "18:3 27:3 29:3 ");
    // The champion from 12 passes through 22, 27, 29 and 31, while the runner-up from 16 stops at
    // 30 after 24 and 28.
    EXPECT_EQ(winners({{1, 4}, {9, 16}, {2, 8}, {12, 1}, {16, 2}}),
              "17:1 21:2 22:12 24:16 25:1 27:12 28:16 29:12 30:16 31:12 ");
    // Starting slots outside 1 to 16 are ignored, even with rank 1.
    EXPECT_EQ(winners({{0, 1}, {99, 1}}), "");
}

TEST(WorldWarRules, AReplayIsTheLosers) {
    ArenaWorldWarData.formatGuessList(finalists({{1, 4}, {9, 16}, {2, 8}, {12, 1}, {16, 2}, {7, 8}, {15, 8}}));
    // The code equals the loser's starting slot, so the table names who lost each match. In 25
    // finalist 1 beat 2, then lost to 12 in 29. In 20 both 7 and 15 hold rank 8; 7 takes the slot,
    // which leaves 15 as the loser.
    for (const auto& [slot, loser] : Pairs{{17, 9}, {25, 2}, {29, 1}, {31, 16}, {20, 15}})
        EXPECT_EQ(ArenaWorldWarData.getProcessCode(1, slot), Value(loser)) << slot;
    // Slot 1 is a start and has no match, 21 has just finalist 2 and no opponent, 18 has nobody,
    // and 32 lies past the final.
    for (const Int slot : {1, 21, 18, 32}) EXPECT_TRUE(ArenaWorldWarData.getProcessCode(1, slot).isAbsent()) << slot;
    EXPECT_TRUE(ArenaWorldWarData.getProcessCode(5, 17).isAbsent());
}

TEST(WorldWarRules, LaddersAndRewardsGoByGroup) {
    const auto ladders = ArenaWorldWarState::formatRankListData(readRecords<WorldWarRank>(Json::decode(
        R"([{"uid":"a","group":2,"score":5,"time":9}, {"uid":"b","group":2,"score":7,"time":1},
            {"uid":"c","group":2,"score":7,"time":2}, {"uid":"d","group":5,"score":9}])")));
    // Four ladders come back although the records name just two groups.
    ASSERT_EQ(ladders.size(), 4u);
    std::string order;
    for (const WorldWarRank& rank : ladders.at(2)) order += rank.userInfo.uid;
    // The higher score leads, and of two equal scores the later time does: c and b both have 7,
    // but c has time 2 against 1.
    EXPECT_EQ(order, "cba");

    const auto& bands = ArenaWorldWarData.getRewardByGroup(2);
    ASSERT_EQ(bands.size(), 8u);
    EXPECT_EQ(bands.front().reward, Goods::parseList("100001,1,180;100025,1,9000;170217,17,8"));
}

// Builds a siege enemy as a reply carries it. Health is JSON text inside the record, one figure
// per unit; the default leaves 100 in all. Group 77 serves the tests as a group without a team.
Value besieged(std::string_view uid, std::string_view found, Int group = 2,
               std::string_view health = R"({"1":100,"2":0})") {
    return {{"uid", uid}, {"group", group}, {"lv", 5}, {"enemy", health}, {"findTime", found}};
}

TEST(BesiegeRules, ATeamIsItsLeaderAndEscorts) {
    const BesiegeTeam* team = BesiegeController::getEnemyData(2, 5);
    ASSERT_TRUE(team);
    Int health = 0;
    // An id is group * 1000000 + member * 1000 + level: 2 * 1000000 + 1 * 1000 + 5 = 2001005 is
    // the leader, and members 2 and 3 are its escorts. Level 1005 would add up to 2002005, an
    // escort's id, so it has to be turned down.
    for (const Int id : {2001005, 2002005, 2003005}) health += SQL::getBesiegeEnemy(id)["hp"].toInt();
    EXPECT_EQ(team->teamInfo.hp, health);
    EXPECT_EQ(team->unitAt(SQL::getBesiegeEnemy(2002005)["place"].toInt()).id(), 2002005);
    EXPECT_FALSE(BesiegeController::getEnemyData(2, 1005)) << "would read the escort as a leader";
}

TEST(BesiegeRules, OwnFindComesFirstAndUnknownTeamsAreLeftOut) {
    // A zone other than UTC makes a mix-up visible: the seconds below come out right only if the
    // clock and the find times are read on the same basis.
    Time::setZone("CST-8");
    PlayerData.uid = "me";
    setClock("2026-03-02T12:30");
    BesiegeController::getBesiegeList(
        Value::list({besieged("late", "2026-03-02 12:10:00Z"), besieged("unknown", "2026-03-02 12:00:00Z", 77),
                     besieged("me", "2026-03-02 12:20:05Z"), besieged("gone", "2026-03-02 11:00:00Z", 1, "{}")}));
    std::string list;
    for (const BesiegeEntry& entry : BesiegeData.besiegeList)
        list += fmt::format("{} {} {}, ", entry.fromUid, entry.restHp, BesiegeController::getRestSeconds(entry));
    // An enemy stays for 3600 seconds: found at 12:10:00 and seen at 12:30 it has 2400 left, and
    // an overdue one shows 0 instead of a negative number. The own find leads, and a dead enemy is
    // still listed.
    EXPECT_EQ(list, "me 100 3005, gone 0 0, late 100 2400, ");
}

TEST(BesiegeRules, OnlyAKnownEnemyRaisesTheAlarmAndItsDeathClearsTheDot) {
    PlayerData.uid = "me";
    BesiegeController::noteFoundEnemy({});
    BesiegeController::noteFoundEnemy(besieged("me", "", 77));
    EXPECT_FALSE(BesiegeData.isTrigger || BesiegeData.RedPoint_Trigger || BesiegeData.curEnemyData);

    BesiegeController::noteFoundEnemy(besieged("me", ""));
    EXPECT_TRUE(BesiegeData.isTrigger && BesiegeData.RedPoint_Trigger && BesiegeData.curEnemyData);
    // A health list of [0] means dead. On a friend's enemy that leaves the red dot alone; on the
    // player's own it clears it.
    BesiegeController::getCurEnemyData(besieged("friend", "", 2, "[0]"));
    EXPECT_TRUE(BesiegeData.RedPoint_Trigger);
    BesiegeController::getCurEnemyData(besieged("me", "", 2, "[0]"));
    EXPECT_FALSE(BesiegeData.RedPoint_Trigger);
    BesiegeController::getCurEnemyData(besieged("me", "", 77));
    EXPECT_FALSE(BesiegeData.curEnemyData);
}

TEST(BesiegeRules, RewardsAndRankBands) {
    // The presence of a key marks a reward as collected, so 1 counts despite its value of 0. The
    // unknown 999 is dropped, which leaves 1 and 3 collected and 2 as the first open one.
    BesiegeController::getHonorRewardList({{"3", 1}, {"1", 0}, {"999", 1}});
    ASSERT_EQ(BesiegeData.rewardGot.size(), 2u);
    EXPECT_EQ(BesiegeData.rewardGot.back().id, 3);
    EXPECT_EQ(BesiegeData.rewardNotGot.front().id, 2);

    // The columns are rank, own band and band to aim for. The goal is one band better than the
    // own, except that band 1 keeps itself; a rank outside the bands, 0 or 301, has own band 0 and
    // goal 9.
    for (const auto& [rank, mine, goal] :
         {std::array<Int, 3>{0, 0, 9}, {301, 0, 9}, {1, 1, 1}, {4, 4, 3}, {15, 6, 5}}) {
        const auto info = BesiegeController::getRankRewardInfo(rank);
        EXPECT_EQ(std::pair(info.myIndex, info.expectIndex), std::pair(mine, goal)) << rank;
    }
}

TEST(TournamentRules, AveragesAndTheGroupShownFirst) {
    using namespace CompeteStageController;
    PlayerData.uid = "me";
    auto& groups = CompeteStageData.groupInfo;
    // The second number counts the slots with no force. The average leaves those out and rounds
    // up: (100 + 101) / 2 = 100.5 becomes 101, with 6 slots still empty.
    EXPECT_EQ(calAveForce(groups[0]), (GroupForce{0, 8}));
    groups[0][0].holder.force = 100;
    groups[0][5].holder.force = 101;
    EXPECT_EQ(calAveForce(groups[0]), (GroupForce{101, 6}));

    for (auto& group : groups)
        for (TournamentSlot& slot : group) slot.holder.force = slot.groupId == 3 || slot.groupId == 4 ? 850 : 900;
    // Groups 3 and 4 tie for the weakest average and the lower id wins. A group with an empty slot
    // then goes before a weaker full one, and the group that holds the player goes before both.
    EXPECT_EQ(findGroupId(), 3);
    CompeteStageData.findSlot(7, 8)->holder.force = 0;
    EXPECT_EQ(findGroupId(), 7);
    EXPECT_TRUE(isCanFight());
    CompeteStageData.findSlot(8, 3)->holder.uid = "me";
    EXPECT_EQ(findGroupId(), 8);
    EXPECT_FALSE(isCanFight());
}

TEST(TournamentRules, TheEvening) {
    using enum CompeteStageController::Phase;
    // Each phase includes its first minute: betting runs from 20:15 through 20:44, and 20:45
    // already shows the bracket.
    for (const auto& [time, phase] : {std::pair{"18:59", waiting},
                                      {"19:00", fights},
                                      {"20:00", closed},
                                      {"20:14", closed},
                                      {"20:15", betting},
                                      {"20:44", betting},
                                      {"20:45", bracket},
                                      {"23:10", bracket}})
        EXPECT_EQ(CompeteStageController::phaseAt(*Time::parseIso(std::string("2026-03-02T") + time)), phase) << time;
}

TEST(SpyTowerRules, SuspectsRewardsAndStingers) {
    using namespace SpyActionController;
    Rows rows = SQL::getSpyActionByMap(4);
    ASSERT_GT(rows.size(), 1u);
    const Row first = rows.front();
    // Reversing the rows shows that the suspects do not depend on the order passed in; the first
    // row is copied out beforehand because the reversal works in place.
    std::ranges::reverse(rows);
    EXPECT_EQ(getRoleTable(rows).front().name, SQL::getSpyActionRole(first["roleId"])["name"].toText());
    EXPECT_EQ(getOptionResult(4, 1), first);
    EXPECT_EQ(getStageCount(), 50);
    EXPECT_FALSE(getOptionResult(1, 6));

    EXPECT_EQ(getReward(getOptionResult(1, 1)), Goods::parseList("100002,1,8000"));
    for (const Row row : rows)
        EXPECT_EQ(getReward(row, "all").size(), getReward(row).size() + getReward(row, "extraReward").size());
    EXPECT_TRUE(getReward(first, "score").empty());
    EXPECT_EQ(getRankReward().front().reward, Goods::parseList("100015,1,5000"));

    SpyActionData.spyActionStinger = {{1, 2}, {2, 0}, {3, 9}, {999, 1}};
    EXPECT_EQ(getSpyStingerInfo(1).typeDes, "Dogfight");
    EXPECT_TRUE(getSpyStingerInfo(1).isVisible);
    // A stinger shows only for a known stage with a known type: 2 and 3 carry the types 0 and 9, 4
    // has no entry, and 999 lies beyond the 50 stages.
    for (const Int stage : {2, 3, 4, 999}) EXPECT_FALSE(getSpyStingerInfo(stage).isVisible) << stage;
}

} // namespace
} // namespace sortie
