/*
 * Checks festival gifts, the coin exchange and the level race by comparing feedback codes as
 * claims are repeated and days pass. Small lambdas resend the same request, so a changed answer
 * comes from the account's state or the clock. Logging in again on the same client switches the
 * account, which lets one test compare a new player with the veteran.
 */
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// Feedback codes of the replies, named so that the checks below read as outcomes.
constexpr Int ok = 1000, badRequest = -1, alreadyClaimed = -2030, conditionNotMet = -2072, noPurchasesLeft = -2036,
              notReached = -3128;
constexpr Int giftBox = 500, dailyGift = 510, souvenirs = 520, levelRace = 401;
// Row codes of the souvenir exchange; aceFragments is the last row, so one more names a row that
// does not exist.
constexpr Int oilDrums = 1, coupons = 4, aceFragments = 5;
constexpr double day = 24 * 3600;

Value exchange(SandboxedClient& client, Int code, Int num) {
    return client.ask("Activity_FestivalExchange", {{"code", code}, {"num", num}, {"actId", souvenirs}});
}

TEST(SandboxFestival, GiftsClaimOnceAndTheDailyGiftOnceADay) {
    SandboxedClient client;
    client.logIn("5150");
    const auto box = [&](Int actId) {
        return client.ask("Activity_FestivalReward", {{"code", 1}, {"actId", actId}})["feedback"];
    };
    // Keeps the whole reply, because the second day's check also needs the items given.
    const auto daily = [&] { return client.ask("Activity_FestivalRewardWithDay", {{"actId", dailyGift}}); };
    EXPECT_EQ(box(dailyGift), badRequest) << "the daily gift is no gift box";
    EXPECT_EQ(box(giftBox), ok);
    EXPECT_EQ(box(giftBox), alreadyClaimed);
    EXPECT_EQ(daily()["feedback"], ok);
    EXPECT_EQ(daily()["feedback"], alreadyClaimed) << "the same day";
    client.advance(day);
    const Value second = daily();
    EXPECT_EQ(second["feedback"], ok);
    EXPECT_EQ(second["addItems"].at(0)["num"], 40) << "the second day's row";
}

TEST(SandboxFestival, ExchangesSpendCoinsWithinTheDailyLimit) {
    SandboxedClient client;
    client.logIn("5151");
    EXPECT_NE(exchange(client, aceFragments, 1)["feedback"], ok) << "no coins yet";
    // The gift box supplies the coins: the exchange fails before it is claimed and succeeds after.
    client.ask("Activity_FestivalReward", {{"code", 1}, {"actId", giftBox}});
    const Value bought = exchange(client, oilDrums, 2);
    EXPECT_EQ(bought["feedback"], ok);
    EXPECT_EQ(bought["festivalCoin"], 70);
    EXPECT_EQ(exchange(client, oilDrums, 0)["feedback"], badRequest);
    EXPECT_EQ(exchange(client, aceFragments + 1, 1)["feedback"], badRequest) << "no such row";

    client.logIn("900");
    // The first purchase tells the veteran's balance after paying, so the second must lower it by
    // exactly one price, 120. The third meets the daily limit.
    const Int coins =
        client.ask("Activity_FestivalExchange", {{"code", coupons}, {"num", 1}, {"actId", souvenirs}})["festivalCoin"]
            .toInt();
    EXPECT_EQ(exchange(client, coupons, 1)["festivalCoin"], coins - 120);
    EXPECT_EQ(exchange(client, coupons, 1)["feedback"], noPurchasesLeft) << "two a day";
    client.advance(day);
    EXPECT_EQ(exchange(client, coupons, 1)["feedback"], ok) << "a new day";
}

TEST(SandboxServerRank, PrizesAreClaimedOnceAfterTheRaceByThePlaced) {
    SandboxedClient client;
    client.logIn("900");
    const auto info = [&] { return client.ask("Activity_ActRankGetInfo", {{"actId", levelRace}}); };
    const auto claim = [&] { return client.ask("Activity_ActRankGetReward", {{"actId", levelRace}})["feedback"]; };
    const Value racing = info();
    EXPECT_EQ(racing["myRank"], 36);
    // isGot goes through three states: -1 while the race runs, 0 when the prize can be claimed, 1
    // once it has been.
    EXPECT_EQ(racing["myInfo"]["isGot"], -1);
    EXPECT_EQ(racing["rankList"].size(), 50);
    EXPECT_EQ(claim(), notReached) << "while the race runs";

    // Five days on the race is over and rank 36, within the fifty, earns a prize.
    client.advance(5 * day);
    EXPECT_EQ(info()["myInfo"]["isGot"], 0);
    EXPECT_EQ(claim(), ok);
    EXPECT_EQ(claim(), alreadyClaimed);
    EXPECT_EQ(info()["myInfo"]["isGot"], 1);

    client.logIn("5152");
    // Rank 0 means not placed. This claim gets a different code from one made too early.
    EXPECT_EQ(info()["myRank"], 0);
    EXPECT_EQ(claim(), conditionNotMet) << "outside the fifty";
}

} // namespace
} // namespace sortie
