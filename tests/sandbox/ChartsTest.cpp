/*
 * Checks the three rankings against the records they are drawn from. The first test asks a bare
 * server for all lists and compares the generated players' rows with the records that server
 * holds, after another server has run at an earlier date. The second plays elite fights through a
 * client and follows their gold stars into the player's total, his row and the order of the list.
 * Rows that belong to no generated player are skipped where records are compared.
 */
#include "app/data/WarData.h"
#include "app/db/SQL.h"
#include "app/manager/core/Unlock.h"
#include "engine/core/Time.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie::sandbox {
namespace {

/// The rankings of a sandbox at that time, as the veteran asks for them.
std::vector<Value> rankingsAt(Server& server, std::string_view time) {
    // The clock is set before the account is fetched and the lists are asked for, so all three
    // belong to the same moment.
    server.setNow(Time::parseIso(time).value());
    Account& veteran = server.account(std::string(Server::veteranUid), "1");
    std::vector<Value> lists;
    for (const char* message : {"Charts_Rank1", "Charts_Rank2", "Charts_Rank3"})
        lists.push_back(server.answer(veteran, message, Value::map())["rankList"]);
    return lists;
}

TEST(SandboxCharts, GeneratedPlayersAreListedAsTheirRecordsStandInAnotherSandboxAtAnotherTime) {
    // Never asked for anything, but kept alive while the two servers below are used directly.
    const SandboxedClient tables;
    Server earlier({});
    // The result is dropped on purpose: the run is there so that anything carried from one sandbox
    // into the next would show up as a mismatch below.
    rankingsAt(earlier, "2026-03-09T18:30");
    Server later({});
    const std::vector<Value> lists = rankingsAt(later, "2026-05-21T07:10");
    int rivals = 0;
    for (const Value& row : lists[0]) {
        const auto index = Rivals::indexOf(row["uid"].toText());
        if (!index) continue;
        ++rivals;
        const Value& record = later.rival(*index);
        for (const char* field : {"name", "lv", "image", "frame", "vipLv"})
            EXPECT_EQ(row[field], record[field]) << field;
        EXPECT_EQ(row["totalAttack"], record["force"]);
    }
    // Without a lower bound the loop could skip all its rows and still pass.
    EXPECT_GE(rivals, 49);
    for (const Value& row : lists[1]) {
        const auto index = Rivals::indexOf(row["uid"].toText());
        if (!index) continue;
        // A player's plane ranking goes by his strongest plane, so the row must equal the maximum
        // over the record's planes.
        Int best = 0;
        for (const Value& plane : later.rival(*index)["planes"]) best = std::max(best, plane["force"].toInt());
        EXPECT_EQ(row["planeAttack"].toInt(), best);
    }
    for (const Value& row : lists[2]) {
        const auto index = Rivals::indexOf(row["uid"].toText());
        if (!index) continue;
        const Value& record = later.rival(*index);
        EXPECT_EQ(row["whiteAllStars"].toInt(), record["whiteAllStars"].toInt());
        EXPECT_EQ(row["goldenAllStars"].toInt(), record["goldenAllStars"].toInt());
    }
}

/// Elite wins count as gold stars, in the player's own totals and in the rows; the stars ranking orders by all stars.
TEST(SandboxCharts, EliteWinsCountAsGoldStarsAndTheStarsRankingOrdersByAllOfThem) {
    SandboxedClient client;
    client.logIn("900");
    const auto goldStars = [&] { return client.ask("Charts_Rank3")["goldenAllStars"].toInt(); };
    EXPECT_EQ(goldStars(), 40 * WarState::WAVE_STAR_MAX) << "the veteran's forty elite stages at three stars";
    // Returns nothing because ASSERT_EQ needs a void function; a failure there leaves this lambda,
    // not the test.
    const auto eliteFight = [&](Int stars) {
        const Value fight{
            {"code", 100041}, {"times", 1}, {"isWin", WarState::FIGHT_RESULT_WIN}, {"rounds", 3}, {"star", stars}};
        ASSERT_EQ(client.ask("War_DungeonStart", fight)["fightWin"], 1);
    };
    // Only a better result adds stars. From 120, a first win at two stars gives 122, a replay at
    // one star changes nothing, and three stars add the missing one for 123.
    for (const auto& [stars, total] : {std::pair{2, 122}, {1, 122}, {3, 123}}) {
        eliteFight(stars);
        EXPECT_EQ(goldStars(), total) << stars << " stars";
    }
    const Value rows = client.ask("Charts_Rank3")["rankList"];
    const auto own = std::ranges::find_if(rows, [&](const Value& row) { return row["uid"] == client.account().uid; });
    ASSERT_NE(own, rows.end());
    EXPECT_EQ((*own)["goldenAllStars"], 123);

    // Every generated player's gold stars are those of the elite stages behind it, and they order the list.
    const Int eliteLevel = SQL::getUnlock(Unlock::isElite.row)["lv"].toInt();
    Int withGold = 0;
    for (Int index = 0; index < Server::rivalCount; ++index) {
        const Value& rival = client.server().rival(index);
        // The highest code is the stage still to be fought, so its distance from the first code is
        // the number of stages already won.
        const Int stages = rival["highestDungeonCode"].toInt() - WarState::FIRST_STAGE_CODE;
        const Int sections =
            (rival["highestInstanceCode"].toInt() - WarState::FIRST_STAGE_CODE) / WarState::WAVE_NUM_MAX;
        const Int gold = rival["goldenAllStars"].toInt();
        EXPECT_TRUE(stages >= 0 && stages <= sections) << index;
        // A won stage holds at least one star and at most WAVE_STAR_MAX, which bounds the total
        // from both sides.
        EXPECT_TRUE(gold >= stages && gold <= stages * WarState::WAVE_STAR_MAX) << index;
        if (rival["lv"].toInt() < eliteLevel) {
            EXPECT_EQ(gold, 0) << index;
        }
        withGold += gold > 0;
    }
    EXPECT_GT(withGold, Server::rivalCount / 2);
    Int whiteOutOfOrder = 0;
    // Lists are indexed from 1 here: the first pair is rows[1] and rows[2], and the last position
    // equals the size.
    for (Int position = 2; position <= static_cast<Int>(rows.size()); ++position) {
        const Value &above = rows[position - 1], &below = rows[position];
        EXPECT_GE(above["whiteAllStars"].toInt() + above["goldenAllStars"].toInt(),
                  below["whiteAllStars"].toInt() + below["goldenAllStars"].toInt())
            << position;
        // Counts neighbours that white stars alone would put the other way round. If there were
        // none, the order would not show that gold stars matter.
        whiteOutOfOrder += above["whiteAllStars"].toInt() < below["whiteAllStars"].toInt();
    }
    EXPECT_GT(whiteOutOfOrder, 0) << "gold stars take some players past others with more white stars";
}

} // namespace
} // namespace sortie::sandbox
