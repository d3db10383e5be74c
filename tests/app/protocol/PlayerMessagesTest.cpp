/*
 * Checks that the client's shared player, bag, store and recharge data follow the server through
 * logins, purchases, item use and refusals. Requests made with ask are answered by the sandbox
 * server, so both sides change together; deliver hands the client a reply written in the test,
 * with no server state behind it. Tests that compare amounts read them after the login and before
 * the step they measure, because the login itself fills the data.
 */
#include "app/controller/BagController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/data/RechargeData.h"
#include "app/data/SoldierRankData.h"
#include "app/data/StoreData.h"
#include "app/data/WashGoldData.h"
#include "app/db/SQL.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/TaskCodeHelp.h"
#include "app/sdk/AppData.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Player.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/Replies.h"
#include "tests/support/SandboxedClient.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

class PlayerMessages : public testing::Test {
protected:
    /// Runs a step on the sandbox's side and hands its reply to the client.
    void onServer(const sandbox::Step& step) {
        // CDkey_Get is only the carrier: the step's changes travel in common fields, which the
        // client applies from this reply too.
        deliver("CDkey_Get", client.server().perform(client.account(), "test", {}, step));
    }
    // Goods are written as code, type and count, joined by semicolons: "170016,17,3" puts three of
    // tool 170016 into the bag.
    void give(std::string_view goods) {
        onServer([&](sandbox::Call& call) { sandbox::grant(call, Value(goods)); });
    }
    Int feedbackOf(std::string_view message, const Value& content) {
        return client.ask(message, content)["feedback"].toInt();
    }
    void buy(Int rechargeId) {
        TaskCodeHelp::createOrder(SQL::getRecharge(rechargeId).toValue());
        // Lets the purchase run its course, so that callers can check the result at once.
        client.advance(1);
    }

    SandboxedClient client;
};

TEST_F(PlayerMessages, ANewUserMakesARoleUnderAFreeName) {
    client.logIn("5");
    // Switches to an account that has no role yet, which the server answers with -3400 at login.
    AppData.gameUid = "6";
    EXPECT_EQ(client.server().answer(client.account(), "User_Login", {})["feedback"], -3400);
    Value role{{"camp", 2}, {"picture", 3}, {"name", "Pilot5"}};
    EXPECT_NE(feedbackOf("User_CreateRole", role), FEEDBACK_OK);
    role.set("name", client.ask("User_GetRandomName", {{"camp", 2}, {"sex", 1}})["name"]);
    EXPECT_EQ(feedbackOf("User_CreateRole", role), FEEDBACK_OK);
    client.logIn("6");
    EXPECT_EQ(PlayerData.name, role["name"].text());
    EXPECT_EQ(PlayerData.image, "3");
}

TEST_F(PlayerMessages, ARefusalInASuccessfulEnvelopeWritesNothing) {
    client.logIn("900");
    // A copy, so later writes to PlayerData cannot change what it is compared with.
    const PlayerState before = PlayerData;
    const Int drums = BagController::getToolNumBuyCode(BAG_CODE::OIL);
    for (const char* message : {"User_CreateRole", "User_Login", "User_RefreshData", "Player_ChangeName", "Bag_Use",
                                "Recharge_SendOutGoods"}) {
        // The envelope succeeds and only the content refuses. The other fields are bait: a handler
        // that skipped the inner feedback would rename the player, clear the VIP score or take an
        // oil item.
        deliver(message,
                {{"feedback", -1},
                 {"name", "X"},
                 {"vipScore", 0},
                 {"useItemId", BAG_CODE::OIL},
                 {"useItemNum", 1},
                 {"useType", 17}},
                FEEDBACK_OK);
    }
    EXPECT_EQ(PlayerData.name, before.name);
    EXPECT_EQ((std::vector{PlayerData.lv, PlayerData.diamond, PlayerData.vipScore, PlayerData.firstLoadTime}),
              (std::vector{before.lv, before.diamond, before.vipScore, before.firstLoadTime}));
    EXPECT_EQ(BagController::getToolNumBuyCode(BAG_CODE::OIL), drums);
}

TEST_F(PlayerMessages, ProfileChangesReachTheState) {
    client.logIn("900");
    const Int diamonds = PlayerData.diamond;
    // The name travels percent-encoded; %C3%B6 is the UTF-8 form of ö.
    client.ask("Player_ChangeName", {{"name", "Z%C3%B6e"}});
    EXPECT_EQ(PlayerData.name, "Zöe");
    EXPECT_LT(PlayerData.diamond, diamonds);
    client.ask("Player_ChangeHeadFrame", {{"id", 290002}});
    EXPECT_EQ(PlayerData.frame, 290002);
    EXPECT_TRUE(BagData.headFrames.at(290002).isUse);

    const Int medals = SoldierRankData.militaryUpgradeTimes, rank = PlayerData.milRank;
    client.ask("SoldierRank_Activate");
    client.ask("Player_UpgradeMilRank");
    EXPECT_EQ(SoldierRankData.militaryUpgradeTimes, medals + 1);
    EXPECT_EQ(PlayerData.milRank, rank + 1);
    const Int force = PlayerData.force;
    deliver("SoldierRank_Activate", {{"force", force + 5000}});
    EXPECT_EQ(PlayerData.force, force) << "the screen applies it";

    EXPECT_FALSE(client.ask("CDkey_Get", {{"exchangeCode", "welcome"}})["addItems"].empty());
    // Writing the redeemed code in capitals must not earn its goods again.
    EXPECT_NE(feedbackOf("CDkey_Get", {{"exchangeCode", "WELCOME"}}), FEEDBACK_OK);
}

TEST_F(PlayerMessages, LevellingUpRaisesTheCapsAndRestartsRecovery) {
    client.logIn("5");
    client.advance(100);
    onServer([](sandbox::Call& call) {
        sandbox::spendCurrency(call, ATTR_CODE::OIL, 20);
        sandbox::gainExp(call, 35);
    });
    EXPECT_EQ((std::vector{PlayerData.lv, PlayerData.exp, PlayerData.oil, PlayerData.maxOil}),
              (std::vector<Int>{3, 5, 110, 124}));
    // The countdown stands at a full 360 seconds, give or take 2, not at one shortened by the 100
    // seconds that passed before.
    EXPECT_NEAR(PlayerData.oilRecoverTime, 360, 2);
}

TEST_F(PlayerMessages, UsingABagTakesItOnce) {
    client.logIn("5");
    give("170016,17,3;170240,17,1;170031,17,1;170014,17,1");
    client.ask("Bag_Use", {{"id", 170016}, {"num", 2}, {"index", 0}});
    EXPECT_EQ(PlayerData.oil, 170);
    EXPECT_EQ(BagController::getToolNumBuyCode(170016), 1);
    // Two of the three are used, so asking for two more exceeds the one that is left.
    EXPECT_EQ(feedbackOf("Bag_Use", {{"id", 170016}, {"num", 2}}), sandbox::notEnoughItems);
    EXPECT_EQ(feedbackOf("Bag_Use", {{"id", 170031}, {"num", 1}}), sandbox::levelTooLow);

    // The index picks one of the goods on offer. The last piece is used here, and its entry must
    // leave the bag instead of staying with a count of 0.
    client.ask("Bag_Use", {{"id", 170240}, {"num", 1}, {"index", 1}});
    EXPECT_EQ(BagController::getToolNumBuyCode(120013), 100);
    EXPECT_FALSE(BagData.tools.contains(170240));
    EXPECT_FALSE(client.ask("Bag_Use", {{"id", 170014}, {"num", 1}})["addItems"].empty());
    EXPECT_EQ(BagData.tools.size(), client.account().player["tools"].size());

    // Ages the tool on the server only, so the client still lists it. The refusal gives no oil,
    // yet it must remove the expired tool from the client's bag.
    client.account().player.edit("tools").edit(170016).set("endTime", 1);
    EXPECT_EQ(feedbackOf("Bag_Use", {{"id", 170016}, {"num", 1}}), sandbox::itemExpired);
    EXPECT_EQ(PlayerData.oil, 170);
    EXPECT_FALSE(BagData.tools.contains(170016));
}

TEST_F(PlayerMessages, QuickBuysCostMoreEachTimeUpToTheDailyLimit) {
    client.logIn("5");
    const Int diamonds = PlayerData.diamond, gold = PlayerData.gold;
    client.ask("BuyQuick_BuyGold", {{"code", 2000001}, {"num", 200000}});
    EXPECT_EQ(PlayerData.gold, gold + 200000);
    EXPECT_EQ(PlayerData.player["buyGoldTimes"], 2);
    EXPECT_EQ(StoreData.storeBuyTimes[2000001], 2);
    EXPECT_LT(PlayerData.diamond, diamonds);
    // 200000 gold counted as two purchases, so 400000 asks for four more. That passes the daily
    // limit, and the request is refused whole, with no part of the gold paid out.
    EXPECT_EQ(feedbackOf("BuyQuick_BuyGold", {{"code", 2000001}, {"num", 400000}}), sandbox::noPurchasesLeft);
    EXPECT_EQ(PlayerData.gold, gold + 200000);
}

TEST_F(PlayerMessages, TheFirstPurchaseOfAPackCountsDoubleAndAVoucherPaysForOne) {
    client.logIn("5");
    const Int diamonds = PlayerData.diamond;
    HeardNotices notices{"VIP_LV_UP", "RECHARGE_BUY", "RECHARGE_SUCCESS"};
    buy(101);
    // The order matters as well as the set: the VIP level rises before the purchase is announced.
    EXPECT_EQ(notices.take(), (std::vector<std::string>{"VIP_LV_UP", "RECHARGE_BUY", "RECHARGE_SUCCESS"}));
    EXPECT_EQ(PlayerData.diamond, diamonds + 120);

    give("174101,17,1");
    buy(101);
    EXPECT_FALSE(BagData.tools.contains(174101));
    // The pack is worth 60 diamonds: 120 for the doubled first purchase and 60 for the second make
    // 180. The one paid by voucher still adds to the VIP score and the paid amount.
    EXPECT_EQ((std::vector{PlayerData.diamond, PlayerData.vipScore, RechargeData.firstPayAmount}),
              (std::vector<Int>{diamonds + 180, 120, 12}));
    // Creating an order does not release its goods: asking for delivery straight afterwards is
    // refused.
    EXPECT_NE(feedbackOf("Recharge_SendOutGoods",
                         {{"orderId", client.ask("Recharge_CreateOrder", {{"pid", "gold_6"}})["orderId"]}}),
              FEEDBACK_OK);
}

TEST_F(PlayerMessages, AMonthCardPaysOnceADayForThirtyDays) {
    client.logIn("5");
    buy(201);
    // Read after the purchase, so that only the daily payments are measured: two claims of 150
    // make the 300 below.
    const Int diamonds = PlayerData.diamond;
    client.ask("Recharge_Get", {{"code", 201}});
    EXPECT_EQ(RechargeData.monthCardTodayGot, 1);
    EXPECT_EQ(feedbackOf("Recharge_Get", {{"code", 201}}), sandbox::alreadyClaimed);
    // 29 days on is the thirtieth day, which still pays. One day more and the card has run out,
    // which the client learns from the next info reply as a buy time of 0.
    client.server().setNow(client.server().now() + 29 * Time::msPerDay);
    client.ask("Recharge_Get", {{"code", 201}});
    EXPECT_EQ(PlayerData.diamond, diamonds + 300);
    client.server().setNow(client.server().now() + Time::msPerDay);
    client.ask("Recharge_GetMonthCardInfo");
    EXPECT_EQ(RechargeData.monthCardBuyTime, 0);
}

TEST_F(PlayerMessages, ADeliveryOfPlanesWithoutEquipmentKeepsTheEquipment) {
    BagData.equipments[1] = {};
    // A missing list means no news about equipment, while the empty list below means that there is
    // none.
    deliver("Recharge_SendOutGoods", {{"planes", Value::map()}});
    EXPECT_EQ(BagData.equipments.size(), 1u);
    deliver("Recharge_SendOutGoods", {{"planes", Value::map()}, {"equipments", Value::list()}});
    EXPECT_TRUE(BagData.equipments.empty());
}

TEST_F(PlayerMessages, TheGoldMineReportsWhatWasCollected) {
    PlayerData.gold = 100;
    WashGoldData.curStoreGold = 30;
    Value result;
    // Registered before the reply is delivered, as the callback is what receives the collected
    // amount: gold goes from 100 to 130, so 30.
    Requests::registerCallback("WashGold_Get", [&](const Value& reply) { result = reply; });
    deliver("WashGold_Get", {{"washGoldData", {{"curStoreGold", 0}}}, {"updateAttrs", {{"player.gold", 130}}}});
    EXPECT_EQ(result["goldAdd"], 30);
    EXPECT_EQ(WashGoldData.curStoreGold, 0);
}

TEST_F(PlayerMessages, NoReplyCrashesOnMissingFieldsOrCommonFieldsOfTheWrongKind) {
    client.logIn("900");
    const CapturedLog log;
    for (const auto& [key, id] : Files::readJson("protocols.json").entries()) {
        // Success with nothing else in it: each handler has to cope with all its fields missing.
        if (key.text().ends_with("_Callback"))
            Protocols::routerS2C(id.toInt(), {{"content", {{"feedback", FEEDBACK_OK}}}});
    }
    const std::string fields =
        "updateAttrs diamond gold oil energy exploit force lv exp arenaCoin lastRecordOilTime "
        "lastRecordEnergyTime techPoint scienceNum planeList retirePlaneIds updateDailyMissions updateMissions "
        "updateSevenActs updateItems updateEquip updateEquipments updatePlaneList updatePlane updateBooks "
        "updateTools updateTool deleteToolIds deleteToolId deleteMaterialIds deleteMaterialId deleteTacticsIds "
        "newMail planePokedex storeBuyTimes guildInstructs newOneTimeGift updateActData";
    for (const Value& wrong : {Value("text"), Value(-1), Value(true), Value::list({Value::list(), "x", 3})}) {
        // One wrong field per reply, so that a field that stops the handling cannot hide the ones
        // after it.
        for (const std::string& field : Strings::split(fields, " ")) deliver("CDkey_Get", {{field, wrong}});
    }
    // After all the nonsense, an ordinary request must still get through and succeed.
    EXPECT_TRUE(succeeded(client.ask("User_RefreshData")));
}

} // namespace
} // namespace sortie
