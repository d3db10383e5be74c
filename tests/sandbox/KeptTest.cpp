/*
 * Checks that the result of a kept step can stand in for running it again. The first test counts
 * real runs of a small step while the level, the seed and the id counter change. The second
 * compares generated players built with kept results against the same players worked out from
 * nothing. What is kept outlives a single server, so both tests begin by forgetting it.
 */
#include "sandbox/core/Kept.h"

#include "engine/core/Time.h"
#include "sandbox/core/Server.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie::sandbox {
namespace {

// The step's result depends on the level, so it has to be named here; the player's name is left
// out because the step does not use it.
constexpr std::array<const char*, 1> reads{"lv"};
constexpr std::array<const char*, 1> writes{"planes"};

/// Runs a step that takes an id and a random number, on a record of that level, and says whether it ran.
bool fitOut(Server& server, Account& account, Int level, std::uint64_t seed) {
    account.player.set("lv", level);
    // Seeding right before the run gives equal seeds the same draws, whatever was drawn from this
    // server earlier.
    server.random() = Random(seed);
    bool ran = false;
    Call call(server, account, "Test", {});
    Kept::run(call, "test", reads, writes, true, [&](Call& step) {
        ran = true;
        // The plane's key comes from the id counter and its value from the draw times the level,
        // so a change in any of the three shows in the record.
        step.player.edit("planes").set(step.newId(), step.random.between(1, 1000) * level);
    });
    return ran;
}

TEST(SandboxKept, AStepRunsOnceForWhatItReadsAndLeavesTheRecordAsIfItHadRun) {
    Kept::forget();
    Server server({});
    Account first{"1", "1", {{"name", "first"}, {"planes", Value::map()}}, Value::map()};
    Account second{"2", "1", {{"name", "second"}, {"planes", Value::map()}}, Value::map()};
    ASSERT_TRUE(fitOut(server, first, 5, 7));
    // The next draw after a real run. When the step is skipped for the second account, the
    // generator must still be moved on to this point.
    const Int drawnAfterFirst = server.random().between(1, 1000);

    EXPECT_FALSE(fitOut(server, second, 5, 7)) << "a field that it does not read does not matter";
    EXPECT_EQ(second.player["planes"], first.player["planes"]);
    EXPECT_EQ(second.hidden["lastId"], first.hidden["lastId"]);
    EXPECT_EQ(server.random().between(1, 1000), drawnAfterFirst) << "the random numbers go on from where it left them";
    EXPECT_EQ(second.player["name"], "second");

    Account third{"3", "1", {{"planes", Value::map()}}, Value::map()};
    EXPECT_TRUE(fitOut(server, third, 6, 7)) << "another level";
    EXPECT_TRUE(fitOut(server, third, 6, 8)) << "other random numbers";
    EXPECT_TRUE(fitOut(server, third, 6, 8)) << "another id counter, and planes that it reads";
}

TEST(SandboxKept, GeneratedPlayersOfAFreshSandboxAreThoseWorkedOutAnew) {
    constexpr Int indices[] = {0, 7, 49, 120, 199};
    const SandboxedClient tables;
    const auto sandboxAt = [](std::string_view time) {
        auto server = std::make_unique<Server>(Server::Options{});
        server->setNow(Time::parseIso(time).value());
        return server;
    };
    Kept::forget();
    // These players are made at a later time and thrown away; only what was kept from them
    // matters. The next server stands a week earlier, so a kept result that wrongly depended on
    // the time would show.
    for (const Int index : indices) sandboxAt("2026-03-09T18:30")->rival(index);
    std::vector<Value> kept;
    const auto later = sandboxAt("2026-03-02T12:00");
    for (const Int index : indices) kept.push_back(later->rival(index));
    // Without this the last server could reuse the same kept results, and the comparison would
    // prove nothing.
    Kept::forget();
    const auto anew = sandboxAt("2026-03-02T12:00");
    for (std::size_t at = 0; at < std::size(indices); ++at)
        EXPECT_EQ(kept[at], anew->rival(indices[at])) << indices[at];
}

} // namespace
} // namespace sortie::sandbox
