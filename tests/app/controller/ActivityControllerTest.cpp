/*
 * Loads hand-written server tables into the activity data and checks what the controllers make of
 * them: which activities and tabs remain, which dots light, how days and windows are counted and
 * how goals read. The tables go in through `formatActInfo`, `formatActShow` and `deliver`, or
 * straight into the global data. `PlayerData.KAV_SERVER_TIME` is the clock, in milliseconds, and a
 * test moves time by assigning it. As this data is global, set what a check rests on before
 * asking.
 */
#include "app/controller/ActivityController.h"

#include "app/controller/BuyOilController.h"
#include "app/controller/DailyActController.h"
#include "app/controller/OneTimeGiftController.h"
#include "app/data/PlayerData.h"
#include "app/db/SQL.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/scene/Stage.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/Replies.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using namespace ActivityController;
using Ids = std::vector<Int>;

// The text must parse, as the result is taken unchecked.
Int at(std::string_view iso) {
    return *Time::parseIso(iso);
}

// One activity in the form the server sends. Parent 0 makes it a root, and the default span covers
// the clock of 500 that some tests set.
Value node(std::string_view serverClass, Int parentId, TimePair time = {0, 1000}, Value actData = {}) {
    return {{"class", serverClass},
            {"parentId", parentId},
            {"timePair", {{"beginTime", time.beginTime}, {"endTime", time.endTime}}},
            {"actData", actData}};
}

TEST(ActivityTree, TheCurrentLeafRunsNowOrEndedLastOrBeginsFirst) {
    const struct {
        std::vector<TimePair> leaves; // ids from 9, so that 10 must not sort before it
        ActId current;
    } cases[] = {
        {{}, {}},
        {{{900, 950}}, 9},
        {{{0, 100}, {0, 200}, {600, 700}}, 10},
        {{{800, 900}, {600, 900}}, 10},
        {{{0, 499}, {500, 500}, {0, 900}}, 10},
        {{{0, 900}, {0, 900}}, 9},
    };
    // At 500, a span that has ended wins over one yet to begin: of 0 to 100, 0 to 200 and 600 to
    // 700, the second is current, id 10. Both ends belong to a span, so 500 to 500 runs while 0 to
    // 499 is over. When several run, the lowest id is taken.
    PlayerData.KAV_SERVER_TIME = 500;
    for (const auto& [leaves, current] : cases) {
        // The leaves hang under 2, so a search from 1 has to go down two levels.
        Value tree{{"1", node("Top", 0)}, {"2", node("Middle", 1)}};
        Int id = 9;
        for (const TimePair time : leaves) tree.set(id++, node("Leaf", 2, time));
        formatActInfo(tree);
        EXPECT_EQ(getCurAct(1, "Leaf"), current);
        // An activity that has the asked class itself is its own answer, even with no leaf below
        // it.
        EXPECT_EQ(getCurAct(1, "Top"), 1);
    }
}

TEST(ActivityTree, AMissingParentOrACycleEndsTheWalk) {
    CapturedLog log;
    // 1 and 2 name each other as parent, and 3 names one that is not in the table. None of them
    // reaches a root, so only 4 is listed by class. A walk up that merely followed the links would
    // never leave 1 and 2.
    formatActInfo({{"1", node("A", 2)}, {"2", node("B", 1)}, {"3", node("A", 77)}, {"4", node("A", 0)}});
    EXPECT_EQ(getActsByClass("A"), Ids{4});
    // Going down from 2 still finds 1, and must end there although 2 is in turn a child of 1.
    EXPECT_EQ(getLeafActs(2, "A"), Ids{1});
    EXPECT_EQ(getActInfo(77), nullptr);
    EXPECT_TRUE(log.mentions("77"));
}

TEST(ActivityTree, OnlyTheCurrentChildOfASerialContainerStaysAndTakesUpdates) {
    formatActInfo(
        {{"1", node("SerialActContainer", 0, {}, {{"curSerial", 2}}).set("children", {{"2", "A"}, {"3", "A"}})},
         {"2", node("A", 1)},
         {"3", node("A", 1)},
         {"4", node("B", 2)}});
    // The detail of a serial container maps each serial to an activity id, which may come as text.
    // `curSerial` 2 picks "3", so 2 is removed, and 4 goes with it as its child.
    ActivityData.actDetail = {{"1", {{"1", 2}, {"2", "3"}}}};
    removeUneffectiveActs();
    EXPECT_EQ(getActsByClass("A"), Ids{3});
    EXPECT_EQ(getActInfo(4), nullptr);

    Stage stage;
    HeardNotices notices{"UPDATE_ACT_DATA"};
    // The reply has data for 2 and 3. The part for 2 must not bring the removed activity back, 3
    // takes its own, and one notice goes out for the whole reply.
    deliver("Sign_SignIn", {{"updateActData", {{"2", {{"n", 1}}}, {"3", {{"n", 5}}}}}});
    EXPECT_EQ(getActInfo(2), nullptr);
    EXPECT_EQ(getActData(3)["n"], 5);
    EXPECT_EQ(notices.take().size(), 1u);
}

TEST(ActivityTree, TabsKeepTheirOrderAndNamesWhenMidnightDropsSome) {
    Value tree, shows;
    Int id = 0;
    for (const Int sort : {3, -1, 1, -5, 2, 4, 0}) {
        shows.set(++id,
                  {{"classification", 2}, {"sort", sort}, {"name", "A%2BB"}, {"alias", "tab" + std::to_string(id)}});
        // Tab 6 gets no activity at all, and the one of tab 5 begins only at 600. Both are listed
        // at first, and the check made at 500 drops them.
        if (id != 6) tree.set(id, node("A", 0, {id == 5 ? 600 : 0, 1000}));
    }
    formatActInfo(tree);
    formatActShow(shows);
    // A tab of sort 0 comes after the positive ones and before the negative ones.
    EXPECT_EQ(getTabs(2), (Ids{3, 5, 1, 6, 7, 4, 2}));

    PlayerData.KAV_SERVER_TIME = 500;
    // Erased so that the last expectation can show that `checkActivity` enters it again.
    ActivityData.redHintMap.erase(1);
    checkActivity();
    EXPECT_EQ(getTabs(2), (Ids{3, 1, 7, 4, 2}));
    // The name is decoded once, %2B to a plus. A second decoding would turn the plus into a space.
    EXPECT_EQ(getActShow(1)->name, "A+B");
    EXPECT_EQ(getActIdByAlias("tab5"), std::nullopt);
    EXPECT_TRUE(ActivityData.redHintMap.contains(1));
}

TEST(ActivityDots, EachKindOfPageHasItsRule) {
    // `reward` shows in the hint of the whole classification and not in `isRedHint`; the two red
    // ones do the reverse. `redUntilSeen` depends on the entry in `redHintMap` and goes out with
    // it, while `red` follows from the data and stays.
    enum Dot { none, red, redUntilSeen, reward };
    const struct {
        const char* page;
        const char* serverClass;
        // In the goal data a -1 lights the dot, while -2 and 7 do not. On the login pages
        // `rewardGot` goes by day and not by entry: its 1 covers entry 7, whose day is 1, and
        // entry 8 waits for day 3. For `vipFree`, false lights the dot and 0 does not.
        const char* data;
        // The festival exchange still lights with one exchange made and limits of [1,2], so the 2
        // counts there. In the score store the first limit decides: [1,2] lights and [0,2] does
        // not.
        const char* detail;
        Dot dot;
    } cases[] = {
        {"ActSign", "SignAct", R"({"lastSignTime":0})", "{}", red},
        {"ActSign", "SignAct", R"({"lastSignTime":216000000})", "{}", none},
        {"ActLvGift", "RewardAct", R"({"rewardGot":{"1":1}})", R"({"1":{"level":5},"2":{"level":10}})", reward},
        {"ActLvGift", "RewardAct", R"({"rewardGot":{"1":1}})", R"({"1":{"level":5},"2":{"level":11}})", none},
        {"ActDiscount", "ExchangeAct", R"({"exchangeTimes":[]})", R"({"1":{"limit":1}})", redUntilSeen},
        {"ActDiscount", "ExchangeAct", R"({"exchangeTimes":{"1":1}})", R"({"1":{"limit":1}})", none},
        {"ActFestivalExchange", "ExchangeAct", R"({"exchangeTimes":{"1":1}})",
         R"({"1":{"price":30,"limitPerDay":[1,2]}})", red},
        {"ActFestivalExchange", "ExchangeAct", "{}", R"({"1":{"price":31,"limitPerDay":[1,2]}})", none},
        {"RechargeScoreStore", "ChargeScoreExchange", R"({"score":9})", R"({"1":{"price":9,"limitPerDay":[1,2]}})",
         redUntilSeen},
        {"RechargeScoreStore", "ChargeScoreExchange", R"({"score":9})", R"({"1":{"price":9,"limitPerDay":[0,2]}})",
         none},
        {"ActFixed", "SimpleGoalAct", R"({"checkData":{"1":-2,"2":-1}})", "{}", reward},
        {"ActCharge", "SimpleGoalAct", R"({"checkData":{"1":-2,"2":7}})", "{}", none},
        {"ActSerialCharge", "SerialGoalActResetAll", R"({"rewardData":{"2":{"3":-1}}})", "{}", reward},
        {"Fund", "FundAct", R"({"isBoughtFund":0})", R"({"1":{"type":1,"condition":10}})", redUntilSeen},
        {"Fund", "FundAct", R"({"isBoughtFund":1})", R"({"1":{"type":1,"condition":10}})", reward},
        {"Fund", "FundAct", R"({"isBoughtFund":1})", R"({"1":{"type":2,"condition":50}})", reward},
        {"Fund", "FundAct", R"({"isBoughtFund":1,"fundReward":{"1":1}})", R"({"1":{"type":2,"condition":50}})", none},
        {"ActOil", "OilAct", R"({"sendOilFirstTime":0})", "{}", reward},
        {"HalfMonthReward", "LoginAct", R"({"loginDays":2,"rewardGot":{"1":1}})", R"({"7":{"day":1},"8":{"day":3}})",
         none},
        {"NewPlayerReward", "LoginAct", R"({"loginDays":2,"rewardGot":{"1":1}})", R"({"2":{"day":2}})", reward},
        {"OnlineReward", "OnlineAct", R"({"lastOnlineRewardGetTime":215940000})", R"({"1":{"delayTime":1}})", reward},
        {"OnlineReward", "OnlineAct", R"({"lastOnlineRewardGetTime":215940001})", R"({"1":{"delayTime":1}})", none},
        {"OnlineReward", "OnlineAct", R"({"getOnlineRewardTimes":1})", R"({"1":{"delayTime":1}})", none},
        {"ActServerRank", "RankAct", R"({"subtype":7,"rewardGot":0})", "{}", reward},
        {"ActServerRank", "RankAct", R"({"subtype":9,"rewardGot":0})", "{}", none},
        {"ActChargeSpecial", "ChargeSpecialAct", R"({"totalTimes":1})", R"([{"limitTimes":5},{"limitTimes":2}])",
         redUntilSeen},
        {"ActChargeSpecial", "ChargeSpecialAct", R"({"totalTimes":2})", R"([{"limitTimes":5},{"limitTimes":2}])", none},
        {"ActTurntable", "LotteryWithoutReplacement", R"({"lotteryTimes":1})", "{}", red},
        {"BlackTech", "BlackTech", R"({"techCard":1,"techScore":5,"techRewards":{"1":-2}})",
         R"({"2":[{"needScore":5}]})", red},
        {"HackerAttack", "HackerAttack", R"({"hackerTimes":4})", R"({"2":[{"needScore":5}]})", redUntilSeen},
        {"ActFestival", "RewardAct", "{}", R"({"1":{}})", reward},
        {"ActFestivalRewardWithDay", "RewardAct", "{}", R"({"3":{}})", reward},
        {"ActFestivalRewardWithDay", "RewardAct", R"({"rewardGot":{"3":1}})", R"({"2":{},"3":{}})", none},
        {"ActDoubleGain", "DoubleGainAct", "{}", "{}", redUntilSeen},
        {"ActVipWelfare", "VipWelfareAct", R"({"vipFree":false})", "{}", reward},
        {"ActVipWelfare", "VipWelfareAct", R"({"vipFree":0})", "{}", none},
        {"ActVipWelfare", "WrongClass", "{}", "{}", none},
        {"ActSign", "WrongClass", "{}", "{}", none},
        {"ActDrawPlane", "DrawPlaneAct", "{}", "{}", none},
    };
    // The online reward falls due at this very millisecond: 215940000 plus a delay of one minute,
    // 60000, is 216000000, and a start one later is not ready. It is also the third day since the
    // activity began, and the festival by day looks at entry 3 alone, so an unclaimed 2 lights
    // nothing.
    PlayerData.KAV_SERVER_TIME = at("1970-01-03T12:00"); // 216000000
    // Just enough for the level gift of 10 and the fund's condition of type 1, and one short of
    // the gift of 11.
    PlayerData.lv = 10;
    PlayerData.vipLv = 1;
    // Pays a price of 30 exactly, and not one of 31.
    PlayerData.festivalCoin = 30;
    // Meets the fund's condition of type 2, which goes by purchases and not by level.
    FundData.boughtTimes = 50;
    for (const auto& [page, serverClass, data, detail, dot] : cases) {
        SCOPED_TRACE(std::string(page) + data + detail);
        // Id 1 is the key in all three tables, which joins the activity to its page and its
        // detail.
        formatActInfo({{"1", node(serverClass, 0, {0, at("1970-02-01")}, Json::decode(data))}});
        formatActShow({{"1", {{"clientClass", page}, {"classification", 1}}}});
        ActivityData.actDetail = {{"1", Json::decode(detail)}};
        EXPECT_EQ(checkHomeActivityRewardHintByClassification(1), dot == reward);
        EXPECT_EQ(isRedHint(1), dot == red || dot == redUntilSeen);
        // Takes away the entry that a dot shown until seen depends on, so that only a lasting one
        // is still lit.
        ActivityData.redHintMap.clear();
        EXPECT_EQ(isRedHint(1), dot == red);
    }
}

TEST(ActivityDots, ARewardGetSiblingSetsTheClaimWindow) {
    formatActInfo({{"1", node("Top", 0).set("children", {{"2", "SimpleGoalAct"}, {"3", "RewardGet"}})},
                   {"2", node("SimpleGoalAct", 1, {0, 100}, {{"checkData", {{"1", -1}}}})},
                   {"3", node("RewardGet", 1, {200, 300})}});
    // The goal's own span, 0 to 100, does not count for the claim: at 50 it runs with a reward
    // waiting, yet nothing lights. The sibling's span decides, with 200 and 300 both inside it.
    for (const auto& [now, lit] : {std::pair{50, false}, {200, true}, {300, true}, {301, false}}) {
        PlayerData.KAV_SERVER_TIME = now;
        EXPECT_EQ(checkSimpleGoalActReward(1), lit) << now;
    }
}

TEST(ActivityTime, DaysAreCountedOnTheCalendarForAnySpan) {
    // Both end days count, whatever the hour, so one minute across New Year makes 2. The last case
    // is 1 day of 2023, the 366 of the leap year 2024 and 1 of 2025, in all 368.
    const std::tuple<const char*, const char*, Int> cases[] = {{"2024-05-01T00:00", "2024-05-01T23:59", 1},
                                                               {"2023-12-31T23:59", "2024-01-01T00:00", 2},
                                                               {"2024-01-01", "2024-12-31", 366},
                                                               {"2023-12-31", "2025-01-01", 368}};
    for (const auto& [from, to, days] : cases) EXPECT_EQ(DailyActController::getOpenSerDays(at(from), at(to)), days);
}

TEST(ActivityTime, TheDayGiftsTurnAtMidnightInUtcPlusEight) {
    // 15:30Z is 23:30 in UTC+8, so the second day is 30 minutes off. The result is in seconds,
    // 1800, although the clock runs in milliseconds.
    PlayerData.firstLoadTime = PlayerData.KAV_SERVER_TIME = at("2026-03-02T15:30Z");
    EXPECT_EQ(getLeftTimeToXthDay(2), 1800);
    EXPECT_FALSE(checkSecondDayReward());
    PlayerData.KAV_SERVER_TIME = at("2026-03-02T16:00Z");
    // The text "0" must count as not yet claimed, as the number would.
    PlayerData.isGetNthDayReward = {{"2", "0"}};
    EXPECT_TRUE(checkSecondDayReward());
    EXPECT_FALSE(checkFourthDayReward());
    deliver("Activity_NthDayReward", {{"isGetNthDayReward", {{"2", 1}}}});
    EXPECT_FALSE(checkSecondDayReward());
}

TEST(FreeOil, WindowsOpenAtMealTimesAndCanBeMadeUp) {
    formatActInfo({{"1", node("OilAct", 0, {}, {{"sendOilFirstTime", 0}, {"sendOilSecondTime", 0}})}});
    // A window is closed at its end: at 14:00 sharp the first can no longer be used and is listed
    // as missed, and at 20:00 the second joins it, the latest first.
    const std::tuple<std::string, bool, Ids> cases[] = {{"11:59", false, {}},
                                                        {"13:59", true, {}},
                                                        {"14:00", false, {1}},
                                                        {"19:00", true, {1}},
                                                        {"20:00", false, {2, 1}}};
    for (const auto& [clock, isOpen, missed] : cases) {
        PlayerData.KAV_SERVER_TIME = at("2026-03-02T" + clock);
        EXPECT_EQ(BuyOilController::isCanGetOil(0, 1), isOpen) << clock;
        EXPECT_EQ(BuyOilController::getOvertimeList(1), missed) << clock;
    }
}

TEST(OneTimeGifts, AreListedByDeadlineUntilItHasPassed) {
    const auto offer = [](Int state, Int deadline) { return Value{{"state", state}, {"deadline", deadline}}; };
    // Gift 2 has the latest deadline but the state -2, and is not listed. The id of the new gift
    // comes as text and is kept as a number.
    deliver("Sign_SignIn",
            {{"newOneTimeGift", "3"},
             {"oneTimeGiftActivate", {{"1", offer(-1, 3500)}, {"2", offer(-2, 9000)}, {"3", offer(-1, 2000)}}}});
    EXPECT_EQ(ActivityData.activateOneTimeGift, 3);
    PlayerData.KAV_SERVER_TIME = 2000;
    EXPECT_EQ(OneTimeGiftController::getIdList(), (Ids{3, 1}));
    // The 2 is a place in the list, counted from 1, and not an id: it means gift 1, with 3500 -
    // 2000 = 1500 milliseconds left, or 1.5 seconds. Gift 2 would have 7.
    EXPECT_EQ(OneTimeGiftController::getLeftTime(2), 1.5);
    EXPECT_EQ(OneTimeGiftController::getGiftIcon(1), "item84/170703.png");
    PlayerData.KAV_SERVER_TIME = 2001;
    // Gift 3 was still listed at its deadline of 2000 and leaves one millisecond later.
    EXPECT_EQ(OneTimeGiftController::getIdList(), Ids{1});
}

TEST(ActivityTexts, AGoalNamesItsProductOrTheLargestThingItsStageEnds) {
    EXPECT_EQ(getGoalDes(GoalData::CONSUME_DIAMOND, 500), "Spend 500 diamonds");
    EXPECT_EQ(getGoalDes(GoalData::RECHARGE_ID, "gold_30"), "Buy the Pouch of Diamonds");
    // All three stages lie on this row's map. 100003 is inside a section and is named with its
    // number, 100010 ends that section and is named by it, and 100040 ends the map, so the map's
    // name is enough.
    const Row stage = SQL::getInstanceWave(100003);
    const std::string map = "Clear campaign stage " + SQL::F(stage["mapName"]);
    const std::string section = map + " " + SQL::F(stage["sectionName"]);
    EXPECT_EQ(getGoalDes(GoalData::INSTANCE_PASS_CODE, 100003), section + " - 3");
    EXPECT_EQ(getGoalDes(GoalData::INSTANCE_PASS_CODE, 100010), section);
    EXPECT_EQ(getGoalDes(GoalData::INSTANCE_PASS_CODE, 100040), map);
}

} // namespace
} // namespace sortie
