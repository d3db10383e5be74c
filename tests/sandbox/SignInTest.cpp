/*
 * Signs in over three days and claims totals in between, to show that a day counts once and that a
 * tier needs both enough stamps and the tier before it.
 */
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

constexpr Int ok = 1000, alreadyClaimed = -2030, conditionNotMet = -2072, notReached = -3128;
constexpr Int signIn = 100, signTotals = 101;
// In seconds, the unit that client.advance takes.
constexpr double day = 24 * 3600;

TEST(SandboxSignIn, OneStampADayAndTiersInOrderOnceReached) {
    SandboxedClient client;
    client.logIn("900");
    const auto sign = [&] { return client.ask("Sign_SignIn", {{"actId", signIn}}); };
    const auto claim = [&](Int tier) {
        return client.ask("Sign_TotalSign", {{"index", tier}, {"actId", signTotals}})["feedback"];
    };
    EXPECT_TRUE(sign().has("addItems"));
    EXPECT_EQ(sign()["feedback"], alreadyClaimed) << "the same day";
    EXPECT_EQ(claim(1), notReached) << "one day of three";
    EXPECT_EQ(claim(2), conditionNotMet) << "tiers go in order";
    // Two more days bring the stamps to the three that tier 1 needs. Once it is claimed, tier 2
    // lacks only stamps, so its refusal changes from conditionNotMet to notReached.
    for (int more = 0; more < 2; ++more) {
        client.advance(day);
        EXPECT_TRUE(sign().has("addItems"));
    }
    EXPECT_EQ(claim(1), ok);
    EXPECT_EQ(claim(1), alreadyClaimed);
    EXPECT_EQ(claim(2), notReached);
}

} // namespace
} // namespace sortie
