/*
 * Plays a newly registered account through its first days and checks which gifts, tasks, offers
 * and boxes pay, when, and how often. Each test sends requests through its own client and compares
 * feedback codes, moving the sandbox clock forward between them. The requests depend on their
 * order, since what one claims or buys decides the code that the next one gets. Where a reply
 * alone does not prove a payment, the account's record is read or edited directly.
 */
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

constexpr Int ok = 1000, levelTooLow = -2004, alreadyClaimed = -2030, notReady = -2031, soldOut = -2035,
              eventOver = -2040, conditionNotMet = -2072;
constexpr double day = 24 * 3600;
// Tasks of the first week, by id: day, page, row.
constexpr Int logInDay1 = 10111, logInDay2 = 20111, offerDay1 = 10411, grandPrize = 70000;

// The fallback handed to toInt is ok, so a reply without a feedback field counts as a success.
Int feedback(const Value& reply) {
    return reply["feedback"].toInt(ok);
}

// Registered at 12:00 UTC, which is 20:00 UTC+8: the second day starts four hours later.
TEST(SandboxDayGifts, EachDayGiftWaitsForItsDayAndIsTakenOnce) {
    SandboxedClient client;
    client.logIn("4300");
    const auto take = [&](Int giftDay, Int index = 0) {
        return client.ask("Activity_NthDayReward", {{"day", giftDay}, {"index", index}});
    };
    // Day 2 has not begun either, yet the level is what is reported: it is checked before the day.
    EXPECT_EQ(feedback(take(2)), levelTooLow);
    client.account().player.set("lv", 5);
    EXPECT_EQ(feedback(take(2)), notReady);
    client.advance(4 * 3600 + 1);
    // The index counts from zero, so 4 is the first one past the four planes. The refusal uses
    // nothing up, as the next call still gets its plane.
    EXPECT_EQ(feedback(take(2, 4)), -1) << "there are four planes to choose from";
    const Value plane = take(2, 1);
    ASSERT_EQ(feedback(plane), ok);
    EXPECT_EQ(plane["planeList"].size(), 1u);
    EXPECT_EQ(plane["isGetNthDayReward"]["2"].toInt(), 1);
    EXPECT_EQ(feedback(take(2, 1)), alreadyClaimed);
    EXPECT_EQ(feedback(take(4)), notReady);
    // The clock stood one second into day 2, so two more days bring it one second into day 4.
    client.advance(2 * day);
    const Value part = take(4);
    ASSERT_EQ(feedback(part), ok);
    EXPECT_EQ(part["addItems"].size(), 1u);
}

TEST(SandboxSevenDays, TasksOffersAndBoxesPayOnceAndOnlyOnTheirDays) {
    SandboxedClient client;
    client.logIn("4301");
    const auto claim = [&](Int task, Int index = 0) {
        return client.ask("SevenAct_Get", {{"code", task}, {"index", index}});
    };
    const Value claimed = claim(logInDay1);
    ASSERT_EQ(feedback(claimed), ok);
    EXPECT_EQ(claimed["updateSevenActs"][std::to_string(logInDay1)].toInt(), -2);
    EXPECT_EQ(claimed["completedSevenActs"].size(), 1u);
    EXPECT_EQ(feedback(claim(logInDay1)), alreadyClaimed);
    EXPECT_EQ(feedback(claim(logInDay2)), notReady);
    EXPECT_EQ(feedback(claim(grandPrize)), notReady);

    // The balance is read first because only the difference counts: the offer must cost exactly
    // 100.
    const Int diamonds = client.account().player["diamond"].toInt();
    const Value bought = claim(offerDay1);
    ASSERT_EQ(feedback(bought), ok);
    EXPECT_EQ(client.account().player["diamond"].toInt(), diamonds - 100);
    EXPECT_EQ(bought["leftGiftNums"][std::to_string(offerDay1)].toInt(), 0);
    EXPECT_EQ(bought["completedSevenActs"].size(), 1u) << "an offer is no task";
    EXPECT_EQ(feedback(claim(offerDay1)), soldOut);

    const auto openBox = [&](Int box) { return feedback(client.ask("SevenAct_GetBoxGift", {{"index", box}})); };
    EXPECT_EQ(openBox(1), conditionNotMet);
    // One completed task was too few for the first box. Twenty more entries are written straight
    // into the record, which spares the test from claiming twenty real tasks.
    for (Int task = 1; task <= 20; ++task) client.account().player.edit("completedSevenActs").set(task, 1);
    EXPECT_EQ(openBox(1), ok);
    EXPECT_EQ(openBox(1), alreadyClaimed);

    // Six days after 20:00 on day 1 it is 20:00 on day 7, when the grand prize opens. The index
    // sent counts from zero and planeGetIndex from one, so 2 comes back as 3.
    client.advance(6 * day);
    const Value prize = claim(grandPrize, 2);
    ASSERT_EQ(feedback(prize), ok);
    EXPECT_EQ(prize["planeGetIndex"].toInt(), 3);
    EXPECT_EQ(prize["planeList"].size(), 1u);
    EXPECT_EQ(feedback(claim(grandPrize, 2)), alreadyClaimed);

    client.advance(2 * day);
    // It is day 9 now. A task that was left unclaimed and a box that was opened both answer
    // eventOver, so the end of the event is checked before either state.
    EXPECT_EQ(feedback(claim(logInDay2)), eventOver);
    EXPECT_EQ(openBox(1), eventOver);
}

} // namespace
} // namespace sortie
