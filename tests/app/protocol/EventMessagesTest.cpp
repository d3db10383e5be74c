/*
 * Plays the event, task, fund, shop and recharge features through the client and the sandbox
 * server and reads the outcome from the client's controllers and data objects. A test moves things
 * on by running a step on the server's side, by setting the clock forward and refreshing, or by
 * delivering a reply it has written itself. Account and client data last for the whole test, so
 * counts, claims and days build on one another and the steps can't be reordered freely.
 */
#include "app/controller/ActivityController.h"
#include "app/controller/BagController.h"
#include "app/controller/DailyTaskController.h"
#include "app/controller/FundController.h"
#include "app/controller/MysShopController.h"
#include "app/controller/TaskMainController.h"
#include "app/data/DailyTaskData.h"
#include "app/data/PlayerData.h"
#include "app/data/SevenActData.h"
#include "app/data/StoreData.h"
#include "app/data/TaskMainData.h"
#include "app/db/SQL.h"
#include "app/manager/Requests.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/Player.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using namespace ActivityController;
namespace Event = sandbox::Event;

class EventMessages : public testing::Test {
protected:
    /// Runs a step on the sandbox's side and hands its reply to the client.
    void onServer(const sandbox::Step& step) {
        // Whatever the step did, its reply travels under the name DailyAct_ActOpen, so the client
        // reads it as an answer to that message.
        deliver("DailyAct_ActOpen", client.server().perform(client.account(), "test", {}, step));
    }
    void happen(std::string_view event, Int amount) {
        // Goes through onServer, so the client already has the new counts when this returns.
        onServer([&](sandbox::Call& call) { call.happened(event, amount); });
    }
    Int feedbackOf(std::string_view message, const Value& content) {
        return client.ask(message, content)["feedback"].toInt();
    }
    void refreshAfterDays(Int days) {
        // The clock has to move before the refresh, because the client hears of the new day only
        // through that reply. Whole days are added, which keeps the time of day.
        client.server().setNow(client.server().now() + days * Time::msPerDay);
        client.ask("User_RefreshData");
    }

    // GoogleTest builds a new fixture object for each test, so each test starts with a client of
    // its own that is not yet logged in.
    SandboxedClient client;
};

// Looks up the goods that a record names in any of three ways: in slots, by its own code and num,
// or by prefixed fields such as itemCode and itemType. It then calls itself on the members, so one
// call covers a whole tree of event details and ends at values without members.
void expectKnownGoods(const Value& record) {
    std::vector<Goods> named = Goods::fromSlots(record);
    if (record.has("num") && record.has("code")) named.push_back(Goods::from(record));
    for (const std::string prefix : {"item", "good", "reward"})
        named.push_back({record[prefix + "Code"].toInt(), record[prefix + "Type"].toInt()});
    for (const Goods& goods : named) {
        // Code 0 names no goods. Without this skip, a record that lacks one of the prefixed fields
        // would be looked up and fail.
        if (goods.code == 0) continue;
        EXPECT_TRUE(BagController::getItemRecordFromAllTblByCodeType(goods.code, goods.type)) << goods.code;
    }
    for (const Value& member : record) expectKnownGoods(member);
}

TEST_F(EventMessages, TheSandboxOffersEveryKindOfPageWithRealGoodsAndPictures) {
    client.logIn("900");
    // A set, because several events can share one page class and each kind should count once.
    std::set<std::string> kinds;
    for (const auto& [id, show] : ActivityData.actShow) {
        kinds.insert(show.clientClass);
        EXPECT_TRUE(isInEffectiveTime(getActTimePair(id))) << show.name;
        EXPECT_TRUE(Files::exists("ui/Act/" + show.icon + ".png")) << show.icon;
        EXPECT_TRUE(Files::exists(getTitlePicture(show.titlePic))) << show.titlePic;
    }
    EXPECT_EQ(kinds.size(), 28u); // the hub's 27, and the draw screen's popup
    expectKnownGoods(ActivityData.actDetail);
    for (const char* alias : {"LevelReward", "OpenServer", "HalfMonth", "Fund", "ActOil"})
        EXPECT_TRUE(checkHomeActRewardHintByAlias(alias)) << alias;
    // The inner call finds SignAct from 0, and the outer one finds TotalSignReward beneath it.
    EXPECT_EQ(getActDetail(getCurLeafAct(getCurLeafAct(0, "SignAct"), "TotalSignReward"))[1]["totalDays"], 3);
    // The integer division leaves room for time already spent online: any rest from 50000 to 59999
    // gives 5.
    EXPECT_EQ(getOnlineActRestTime(getCurLeafAct(0, "OnlineAct")) / 10000, 5);
    EXPECT_EQ(FundController::getRewards(FundController::getFundAct(), FundController::RewardType::byBuyers).size(),
              5u);
    EXPECT_EQ(BagController::getItemNumInBagData(100013, 1), 3);
    EXPECT_TRUE(DailyTaskController::checkAchieveCompleteHint());
}

TEST_F(EventMessages, GoalsCountWithinTheirRoundAndRankingsPayAtItsEnd) {
    client.logIn("5");
    const Int drill = getTabs(ActivityState::ACTIVITY_LIMIT_TIME).at(0);
    happen(Event::campaignWin, 20);
    EXPECT_TRUE(isRewardHint(drill));
    EXPECT_EQ(getActData(drill)["checkData"][2], 20);
    EXPECT_FALSE(checkHomeActivityRewardHintByClassification(ActivityState::ACTIVITY_RANK));

    // Six days on is the seventh day, as the first day counts as 1. The goal's reward is still
    // open, and only now do the rankings and the grand prize have something to claim.
    refreshAfterDays(6);
    EXPECT_TRUE(isRewardHint(drill));
    EXPECT_TRUE(checkHomeActivityRewardHintByClassification(ActivityState::ACTIVITY_RANK));
    EXPECT_EQ(SevenActData.gameDays, 7);
    EXPECT_EQ(stateOf(SevenActData.sevenActs, SevenActState::GRAND_PRIZE_TASK), TaskState::claimable);

    refreshAfterDays(1);
    // One more day starts a new round, so the 20 wins no longer count.
    EXPECT_EQ(getActData(drill)["checkData"][2], 0);
    // Only days on which the client logged in or refreshed count: the first, the seventh and the
    // eighth make 3.
    EXPECT_EQ(getActData(getActIdByAlias("HalfMonth"))["loginDays"], 3);
}

TEST_F(EventMessages, AMainMissionCompletesPaysOnceAndLeadsToTheNext) {
    client.logIn("5");
    EXPECT_EQ(TaskMainController::getFirstMission().id(), 101002);
    EXPECT_EQ(feedbackOf("TaskMain_GetGift", {{"missionCode", 101002}}), sandbox::conditionNotMet);
    // The level rises on the server's side; the reply to this step is what makes the mission
    // claimable on the client.
    onServer([](sandbox::Call& call) {
        while (call.player["lv"].toInt() < 7) sandbox::gainExp(call, 10);
    });
    ASSERT_TRUE(TaskMainController::isClaimable(101002));

    // Read before both claims, so that a gain of exactly 50 shows that the second claim paid
    // nothing.
    const Int diamonds = PlayerData.diamond;
    client.ask("TaskMain_GetGift", {{"missionCode", 101002}});
    EXPECT_NE(feedbackOf("TaskMain_GetGift", {{"missionCode", 101002}}), 1000);
    EXPECT_EQ(PlayerData.diamond, diamonds + 50);
    EXPECT_EQ(TaskMainController::getFirstMission().id(), 101003);

    happen(Event::worldBossDamage, 30000);
    happen(Event::worldBossDamage, 25000);
    // The mission keeps the best single result: 25000 after 30000 changes nothing, and the two are
    // not added up to 55000.
    EXPECT_EQ(TaskMainData.missions[210001], 30000);
}

TEST_F(EventMessages, DailyTasksEarnPointsForBoxesAndStartAfreshEachDay) {
    client.logIn("900");
    happen(Event::advancedDraw, 1);
    happen(Event::arenaFight, 5);
    client.ask("BuyQuick_BuyOil", {{"code", StoreController::getItemFromTempByLocation(22).at(0).code}, {"num", 1}});
    EXPECT_EQ(DailyTaskData.dailyTask[DAILY_MISSION_ARENA], 5);
    // Nothing has been claimed yet, so the points don't reach the 30 that the box needs. The two
    // tasks below bring 40.
    EXPECT_EQ(feedbackOf("DailyTask_GetGift", {{"score", 30}}), sandbox::conditionNotMet);
    // The reply carries the points; the claimed state is the screen's to set.
    for (const Int kind : {DAILY_MISSION_DIAMOND_DRAW, DAILY_MISSION_BUY_OIL}) {
        EXPECT_FALSE(client.ask("DailyTask_FinishOneTask", {{"taskCode", kind}}).has("updateDailyMissions"));
        DailyTaskController::markClaimed(kind);
    }
    EXPECT_EQ(DailyTaskData.dailyTaskScore, 40);

    const Int gold = PlayerData.gold;
    client.ask("DailyTask_GetGift", {{"score", 30}});
    EXPECT_EQ(PlayerData.gold - gold, 100000); // doubled by the running event
    // The amount shown for the box has to match the gold just paid, so the client must apply the
    // doubling as well.
    EXPECT_EQ(DailyTaskController::getBoxRewards(DailyTaskData.dailyGiftData.at(0)).at(0).num, 100000);
    EXPECT_FALSE(DailyTaskController::checkDailyTaskCompleteHint());

    // A new day clears both the task counts and the claimed boxes.
    refreshAfterDays(1);
    EXPECT_EQ(DailyTaskData.dailyTask[DAILY_MISSION_BUY_OIL], 0);
    EXPECT_FALSE(DailyTaskController::isBoxClaimed(30));
}

TEST_F(EventMessages, APaidPackIsClaimedByTheMessageOfItsKind) {
    client.logIn("900");
    // Each case holds the delivery of a paid pack, the message that claims a pack of that subType,
    // and the notice expected once the claim is answered.
    const std::tuple<Value, std::string, std::string> cases[] = {
        {{{"subType", 4}, {"rechargeId", 401}}, "Store_Buy", "REAL_MONEY_BUY_SUCCESS"},
        {{{"subType", 5}, {"rechargeId", 500}}, "Store_Buy", "REAL_MONEY_BUY_SUCCESS"},
        {{{"subType", 6}, {"rechargeId", 603}}, "Activity_getOneTimeGift", "ONE_TIME_GIFT_BUY_SUCCESS"},
        {{{"subType", 7}, {"rechargeId", 702}, {"actId", "250"}}, "DailyAct_DiscountGet", "REAL_MONEY_RMB_SUCCESS"}};
    for (const auto& [delivery, message, notice] : cases) {
        HeardNotices notices{notice};
        // A delivery with a rechargeId of 1 in place of the pack's own must not lead to a notice.
        // The change is made on a copy, because the case's own delivery is needed unchanged below.
        deliver("Recharge_SendOutGoods", Value(delivery).set("rechargeId", 1));
        deliver(message, Value::map());
        EXPECT_TRUE(notices.take().empty()) << message;
        client.server().refuseNext(message, sandbox::badRequest); // never heard: no frame runs
        // Now the rechargeId is the pack's own, and the same answer has to bring exactly one
        // notice.
        deliver("Recharge_SendOutGoods", delivery);
        deliver(message, Value::map());
        EXPECT_EQ(notices.take().size(), 1u) << message;
    }
}

TEST_F(EventMessages, TheVipWelfaresGiftsAreThoseOfTheLevelHeldNow) {
    constexpr Int welfare = 170, free = 1, paid = 2;
    client.logIn("5");
    const auto claim = [&](Int level, Int type) {
        // The id joins level and type into one number: level 0 and free give 1, level 1 and paid
        // give 12.
        return feedbackOf("ActVipWelfare_GetRewards",
                          {{"typeIndex", type}, {"vipIndex", level}, {"actId", welfare}, {"id", 10 * level + type}});
    };
    ASSERT_EQ(claim(0, free), FEEDBACK_OK);
    EXPECT_EQ(claim(0, free), sandbox::alreadyClaimed);
    EXPECT_FALSE(checkVipWelfareFreeReward(welfare));

    // A recharge that raises the level on the same day brings the new level's gifts, and the client hears of it.
    TaskCodeHelp::createOrder(SQL::getRecharge(101).toValue());
    // The sandbox answers a frame later, so the new VIP level can't be seen before this.
    client.advance(1);
    EXPECT_EQ(PlayerData.vipLv, 1);
    EXPECT_TRUE(checkVipWelfareFreeReward(welfare));
    // This gift was claimed above, yet the answer is vipTooLow and not alreadyClaimed: the level
    // is compared first, and only the level held now passes.
    EXPECT_EQ(claim(0, free), sandbox::vipTooLow);
    EXPECT_EQ(claim(1, free), FEEDBACK_OK);
    EXPECT_EQ(claim(1, free), sandbox::alreadyClaimed);
    EXPECT_EQ(claim(1, paid), FEEDBACK_OK);
    EXPECT_EQ(claim(1, paid), sandbox::alreadyClaimed);
}

TEST_F(EventMessages, AMissionsPlanesAreTakenOutOfItsItems) {
    Value result;
    // The callback keeps the content as the client passes it on, so the checks below see it after
    // the planes have been sorted out.
    Requests::registerCallback("TaskMain_GetGift", [&result](const Value& given) { result = given; });
    const Value plane{{"id", 9}, {"code", 101014101}, {"type", 10}};
    const Value item{{"id", 120007}, {"code", 120007}, {"type", 12}, {"num", 4}};
    deliver("TaskMain_GetGift", {{"updateItems", Value::list({item, plane})}});
    // The record of type 10 moves to planeList and the one of type 12 stays. Comparing whole lists
    // also catches a plane that is left in both.
    EXPECT_EQ(result["planeList"], Value::list({plane}));
    EXPECT_EQ(result["updateItems"], Value::list({item}));
}

TEST_F(EventMessages, RepliesOfTheWrongShapeAreSurvived) {
    // The login fills actShow; without it the loop over the events below would have nothing to
    // walk through.
    client.logIn("900");
    const Value ids = Files::readJson("protocols.json");
    // The largest Int makes any addition or multiplication on an unchecked field overflow.
    const Value huge = std::numeric_limits<Int>::max();
    for (const Value& junk :
         {Value(), Value("x"), Value(-7), huge, Value::list({"x", huge}), Value{{"110", {{"a", 1}}}}}) {
        Value content = Value::map();
        for (const char* field : {"isGetNthDayReward",
                                  "oneTimeGiftActivate",
                                  "newOneTimeGift",
                                  "updateActData",
                                  "updateMissions",
                                  "missions",
                                  "updateDailyMissions",
                                  "dailyMissionGift",
                                  "dailyTaskScore",
                                  "updateSevenActs",
                                  "completedSevenActs",
                                  "leftGiftNums",
                                  "magicShop",
                                  "magicShopItem",
                                  "position",
                                  "magicShopRecoveryFullTime",
                                  "vipGiftBuy",
                                  "magicShopCurrentRefreshTimes",
                                  "storeBuyTimes",
                                  "boughtTimes",
                                  "giftLevel",
                                  "actRecommendGotState"})
            content.set(field, junk);
        // The names come from the protocol table, so a new message of these features is tested
        // without a change here.
        for (const auto& [name, id] : ids.entries()) {
            const std::string& message = name.text();
            const auto isOf = [&message](const char* feature) { return message.starts_with(feature); };
            // These are prefixes: "Act" also covers names such as Activity_getOneTimeGift and
            // ActVipWelfare_GetRewards.
            const auto features = {"Act",  "Store",    "MysShop", "PvpStore", "Fund",
                                   "Sign", "SevenAct", "Daily",   "TaskMain", "RewardCenter"};
            if (!message.ends_with("_Callback") && std::ranges::any_of(features, isOf)) deliver(message, content);
        }
        // The results are dropped on purpose. The hints and lists are computed only to read back
        // the junk just stored.
        for (const auto& [id, show] : ActivityData.actShow) isRedHint(id), isRewardHint(id);
        checkHomeSevenActIconHint();
        DailyTaskController::getAchieveList();
        TaskMainController::getFirstMission();
        MysShopController::getDataList();
        MysShopController::getRefreshPrice();
        // Whatever recovery time the junk left behind, the wait must not be longer than one full
        // interval.
        EXPECT_LE(MysShopController::tickRecoveryTime(), MysShopState::REFRESH_RECOVERY_INTERVAL);
    }
}

} // namespace
} // namespace sortie
