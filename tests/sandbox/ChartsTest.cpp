#include "engine/core/Time.h"
#include "sandbox/core/Rivals.h"
#include "sandbox/core/Server.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie::sandbox {
namespace {

/// The rankings of a sandbox at that time, as the veteran asks for them.
std::vector<Value> rankingsAt(Server& server, std::string_view time) {
    server.setNow(Time::parseIso(time).value());
    Account& veteran = server.account(std::string(Server::veteranUid), "1");
    std::vector<Value> lists;
    for (const char* message : {"Charts_Rank1", "Charts_Rank2", "Charts_Rank3"})
        lists.push_back(server.answer(veteran, message, Value::map())["rankList"]);
    return lists;
}

TEST(SandboxCharts, GeneratedPlayersAreListedAsTheirRecordsStandInAnotherSandboxAtAnotherTime) {
    const SandboxedClient tables;
    Server earlier({});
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
    EXPECT_GE(rivals, 49);
    for (const Value& row : lists[1]) {
        const auto index = Rivals::indexOf(row["uid"].toText());
        if (!index) continue;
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

} // namespace
} // namespace sortie::sandbox
