/*
 * Drives login, refresh, logout, the recurring user timer and the heartbeat through a
 * SandboxedClient and reads the outcome from the global data records. Replies reach those records
 * either by a request to the sandbox server or by handing a prepared reply to deliver. Time passes
 * through client.advance, and two tests also write PlayerData.KAV_SERVER_TIME to make the clock
 * jump. A day change and the refresh that follows it are separate events, counted by two hooks, so
 * the order and the gap between them can be checked.
 */
#include "app/controller/UserController.h"
#include "app/controller/BagController.h"
#include "app/data/BuyQuickData.h"
#include "app/data/GMData.h"
#include "app/data/LoginStep.h"
#include "app/data/PlayerData.h"
#include "app/data/SoldierRankData.h"
#include "app/lib/extend/Clock.h"
#include "app/sdk/Config.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

// The hooks below capture nothing, so their counts live at namespace scope and outlast a single
// test. A test that reads a count zeroes it first.
int dayChanges = 0;
int refreshes = 0;
const DayChangeHook countDayChanges{[] { ++dayChanges; }};
const LoginStep countRefreshes{LoginOrder::session, [](const LoginReply& login) { refreshes += login.isRefresh; }};

TEST(Login, FillsTheStateAndALogoutLeavesNothingOfIt) {
    SandboxedClient client;
    client.logIn("900");
    EXPECT_EQ(PlayerData.name, "Nightjar");
    EXPECT_EQ(PlayerData.oil, PlayerData.maxOil);
    EXPECT_GT(BagController::getAllExp(), 0);
    EXPECT_GT(SoldierRankData.militaryUpgradeTimes, 0);
    EXPECT_TRUE(GMController::isOpenRecharge());
    EXPECT_NE(Config.SESSION, 0);
    // Set by hand so that the next account's login has something to wipe; a leftover true would
    // show in the check after it.
    PlayerData.viewedVip = true;

    UserController::resetAllData();
    // Gives anything still scheduled after the logout fifteen seconds to run before the state is
    // checked.
    client.advance(15);
    EXPECT_FALSE(Clock::isKeyExist("UserController"));
    EXPECT_FALSE(GMController::isOpenRecharge());

    client.logIn("5");
    EXPECT_EQ(PlayerData.uid, "5");
    EXPECT_EQ(PlayerData.lv, 1);
    EXPECT_FALSE(PlayerData.viewedVip);
    EXPECT_TRUE(BagData.headFrames.empty());
    EXPECT_EQ(SoldierRankData.militaryUpgradeTimes, 0);
}

TEST(Login, ARefreshLeavesIdentityAndBagAlone) {
    SandboxedClient client;
    client.logIn("900");
    const std::size_t tools = BagData.tools.size();
    // Changes the server's account, which the client sees at the next refresh. Name and tools must
    // then be ignored, while gold and buyOilTimes are taken over.
    client.account().player.merge({{"name", "Other"}, {"tools", Value::map()}, {"gold", 7}, {"buyOilTimes", 2}});
    client.ask("User_RefreshData");
    EXPECT_EQ(PlayerData.name, "Nightjar");
    EXPECT_EQ(BagData.tools.size(), tools);
    EXPECT_EQ(PlayerData.gold, 7);
    EXPECT_EQ(BuyQuickData.buyOilTimes, 2);
}

TEST(Login, SurvivesAnyOneFieldMissingOrOfTheWrongKind) {
    SandboxedClient client;
    client.logIn("5");
    const Value reply = client.ask("User_Login");
    const CapturedLog log;
    // The loop expects nothing of the state in between: surviving means that no delivery throws or
    // crashes. The intact reply at the end shows that a normal login still works afterwards.
    for (const Value& wrong : {Value(), Value("text"), Value(-1), Value(true), Value::list({Value::list(), "x", 3})}) {
        // Value(reply) is a fresh copy for each delivery, so one field is spoiled at a time and
        // the next round starts from the intact reply.
        for (const auto& [field, value] : reply.entries()) deliver("User_Login", Value(reply).set(field.text(), wrong));
        for (const auto& [field, value] : reply["player"].entries()) {
            Value broken = reply;
            broken.edit("player").set(field.text(), wrong);
            deliver("User_Login", broken);
        }
    }
    deliver("User_Login", reply);
    EXPECT_EQ(PlayerData.name, "Pilot5");
}

// Replaces the numbers at any depth by the extreme. The keys are collected first, so that no walk
// over entries() is under way while edit changes the same container.
void stretch(Value& value, const Value& extreme) {
    if (value.isNumber()) value = extreme;
    if (!value.isContainer()) return;
    std::vector<std::string> keys;
    for (const auto& [key, member] : value.entries()) keys.push_back(key.toText());
    for (const std::string& key : keys) stretch(value.edit(key), extreme);
}

TEST(Login, NumbersAtTheEndsOfTheRangeAreClampedAndTheClockStaysPlausible) {
    SandboxedClient client;
    client.logIn("5");
    const CapturedLog log;
    for (const Value& extreme : {Value(INT64_MAX), Value(INT64_MIN), Value(1e300), Value(-1e300)}) {
        SCOPED_TRACE(Json::encode(extreme));
        const Int clock = PlayerData.KAV_SERVER_TIME;
        client.net->faults = [&](const HttpRequest&) {
            // Rewrites the body as text, so the extremes pass through the client's own decoding.
            // serverTime lies beside content, not inside it, and has to be set separately.
            return sandbox::InProcessNet::Fault{.mangle = [&](HttpResponse& response) {
                Value reply = Json::decode(response.body);
                stretch(reply.edit("content"), extreme);
                response.body = Json::encode(reply.set("serverTime", extreme));
            }};
        };
        client.ask("User_RefreshData");
        client.advance(3);
        // Whatever time the server claims, the clock may move on by the three seconds that passed,
        // with one second of tolerance.
        EXPECT_NEAR(PlayerData.KAV_SERVER_TIME, clock + 3 * Time::msPerSecond, Time::msPerSecond);
        for (const Int amount : {PlayerData.energy, PlayerData.oil, PlayerData.force, PlayerData.diamond})
            EXPECT_TRUE(amount >= 0 && amount <= largestAmount) << amount;
    }
}

TEST(Login, OnlyTheNumberOneSwitchesAFeatureOn) {
    // The text "1" and the value true do not count as the number 1, and a feature missing from the
    // list, as for isOpenOneYuan, is off.
    GMData.openContentList = {{"cdKey", 1}, {"qq", "1"}, {"weChat", true}};
    EXPECT_TRUE(GMController::isOpenCDKey());
    EXPECT_FALSE(GMController::isOpenQQ() || GMController::isOpenWeChat() || GMController::isOpenOneYuan());
}

TEST(UserTimer, OilAndEnergyComeBackInStepWithTheServer) {
    SandboxedClient client;
    client.logIn("5");
    // Two oil short of 120 and one energy short of 30. The first oil is back between 355 and 365
    // seconds, and after 355 + 10 + 1440 = 1805 seconds both are full and the recovery times read
    // 0.
    client.account().player.merge({{"oil", 118}, {"energy", 29}});
    client.ask("User_RefreshData");
    client.advance(355);
    EXPECT_EQ(PlayerData.oil, 118);
    client.advance(10);
    EXPECT_EQ(PlayerData.oil, 119);
    client.advance(1440);
    EXPECT_EQ((std::vector{PlayerData.oil, PlayerData.oilRecoverTime, PlayerData.oilFullTime, PlayerData.energy,
                           PlayerData.cardFullTime}),
              (std::vector<Int>{120, 0, 0, 30, 0}));
    // Asks for the server's own figures: 120 + 30 = 150 shows that it counted the same recovery.
    client.ask("User_RefreshData");
    EXPECT_EQ(PlayerData.oil + PlayerData.energy, 150);
}

TEST(UserTimer, DailyCountsResetAfterLocalMidnight) {
    for (const char* zone : {"UTC0", "IST-5:30", "PST8"}) {
        // Set before the client exists, because its start time is meant as local time. In such
        // zone strings the sign counts westwards: IST-5:30 is ahead of UTC, PST8 behind it.
        Time::setZone(zone);
        SandboxedClient client("2026-03-02T23:59:00");
        dayChanges = refreshes = 0;
        client.logIn("5");
        client.ask("BuyQuick_BuyOil", {{"code", 2200001}, {"num", 1}});
        client.advance(55);
        EXPECT_EQ(BuyQuickData.buyOilTimes, 1);
        EXPECT_EQ(dayChanges, 0) << zone;
        // 55 + 10 seconds from 23:59:00 is 00:00:05: the day change has been noticed, but the
        // refresh that clears the daily counts is still waiting. It has arrived 310 seconds later.
        client.advance(10);
        EXPECT_EQ(dayChanges, 1) << zone;
        EXPECT_EQ(refreshes, 0);
        client.advance(310);
        EXPECT_EQ(refreshes, 1) << zone;
        EXPECT_EQ(BuyQuickData.buyOilTimes, 0);
    }
}

TEST(UserTimer, AClockThatJumpsOverMidnightNeitherLosesNorDoublesTheDayChange) {
    SandboxedClient client("2026-03-02T23:59:00");
    dayChanges = refreshes = 0;
    client.logIn("5");
    client.advance(2); // the socket login's reply sets the clock too
    const Int evening = PlayerData.KAV_SERVER_TIME;
    PlayerData.KAV_SERVER_TIME = evening + 5 * Time::msPerMinute;
    client.advance(1);
    EXPECT_EQ(dayChanges, 1);
    // Back before midnight, so the 400 seconds that follow cross the same midnight again. The day
    // change must not be counted twice, and its one refresh must still come.
    PlayerData.KAV_SERVER_TIME = evening;
    client.advance(400);
    EXPECT_EQ(dayChanges, 1);
    EXPECT_EQ(refreshes, 1);
}

TEST(UserTimer, ALogoutCancelsTheWaitingRefresh) {
    SandboxedClient client("2026-03-02T23:59:59");
    refreshes = 0;
    client.logIn("5");
    PlayerData.KAV_SERVER_TIME += Time::msPerMinute;
    // Called by hand so that the jump past midnight is noticed before the logout, which then has a
    // waiting refresh to cancel. The 320 seconds outlast the wait seen in the midnight test.
    UserController::UserTimer();
    UserController::resetAllData();
    client.advance(320);
    EXPECT_EQ(refreshes, 0);
}

TEST(Heartbeat, GoesOutAtOnceAndThenEveryThirtySeconds) {
    SandboxedClient client;
    client.logIn("5");
    client.advance(2);
    EXPECT_EQ(client.server().heartbeats, 1);
    // The first beat went out within two seconds; sixty more bring two further ones, so 3 in all.
    client.advance(60);
    EXPECT_EQ(client.server().heartbeats, 3);
}

} // namespace
} // namespace sortie
