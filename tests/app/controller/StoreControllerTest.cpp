/*
 * Checks store prices, daily limits, ordering and gift notices, then the mystery shop with its
 * refreshes, offers and countdown. Purchases and shop contents arrive through deliver, which
 * updates StoreData, MysShopData and the bag; the controllers then derive prices and lists from
 * these. Rows built by hand with StoreRow::from keep the arithmetic independent of the game's
 * tables.
 */
#include "app/controller/StoreController.h"

#include "app/controller/MysShopController.h"
#include "app/data/Codes.h"
#include "app/data/PlayerData.h"
#include "app/data/RechargeData.h"
#include "app/data/StoreData.h"
#include "app/sdk/Config.h"
#include "engine/scene/Stage.h"
#include "tests/support/HeardNotices.h"
#include "tests/support/Replies.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using namespace StoreController;

// A tier reads first purchase, last purchase, price, and one purchase covers buyNum units. After 4
// purchases, 30 units are numbers 5, 6 and 7, costing 10 + 15 + 15 = 40. After 39, two more cost
// 45 + 50 = 95. Beyond the last tier the cost is 0, and 19 units count as one purchase.
TEST(Store, PricesFollowTheTiersOfTheDaysPurchases) {
    const StoreRow tiered = StoreRow::from(
        {{"code", 7}, {"priceType", 2}, {"buyNum", 10}, {"price", "1,5,10;6,10,15;11,40,45;41,1000,50"}});
    const std::tuple<Int, Int, Int> cases[] = {{0, 10, 10}, {4, 30, 40}, {39, 20, 95}, {1000, 10, 0}, {0, 19, 10}};
    for (const auto& [bought, units, cost] : cases) EXPECT_EQ(getCost({{"7", bought}}, units, tiered), cost) << bought;
    // With this price type the price is flat: three batches at 200.
    EXPECT_EQ(getCost({}, 30, StoreRow::from({{"priceType", 1}, {"price", "200"}, {"buyNum", 10}})), 600);
}

// The limit is picked by VIP level, from a string or a list alike, and a level past the end gets
// what the last entry gives. A limit of -1 turns into 4294967296, which needs an Int wider than 32
// bits.
TEST(Store, DailyLimitsGoByVipLevel) {
    for (const Value& limits : {Value("3,-1"), Value::list({3, -1})}) {
        const StoreRow row = StoreRow::from({{"limitPerDay", limits}});
        EXPECT_EQ(getMaxBuyTimes(row, 0), 3);
        EXPECT_EQ(getMaxBuyTimes(row, 1), 4294967296);
        EXPECT_EQ(getMaxBuyTimes(row, 2), 4294967296);
    }
}

// The first item is bought in each store and the list read again: in JJSD it drops to the end, in
// PTSD it keeps its place.
TEST(Store, OnlyTheArenaStoreSinksWhatWasBoughtToday) {
    for (const Int store : {STORE_TYPE::JJSD, STORE_TYPE::PTSD}) {
        const Int first = getItemFromTempByLocation(store, 1).at(0).code;
        deliver("Store_Buy", {{"storeBuyTimes", Value().set(first, 1)}});
        const auto rows = getItemFromTempByLocation(store, 1);
        EXPECT_EQ((store == STORE_TYPE::JJSD ? rows.back() : rows.front()).code, first);
    }
}

// An empty reply raises nothing, while two kinds of gift raise two notices. For the weekly gifts
// the key alone counts: 6 is present although its value is 0.
TEST(Store, EachKindOfGiftInAReplyIsAnnounced) {
    Stage stage;
    HeardNotices notices{"NORMAL_STORE_SUCCESS"};
    deliver("Store_Buy", Value::map());
    EXPECT_TRUE(notices.take().empty());
    deliver("Store_Buy", {{"vipGiftBuy", Value::list({5})}, {"weekGiftBuy", {{"6", 0}}}});
    EXPECT_EQ(notices.take().size(), 2u);
    EXPECT_EQ(StoreData.vipGiftBuy, std::vector<Int>{5});
    EXPECT_TRUE(StoreData.weekGiftBuy.has(6));
}

// The result holds a number or a string, and an amount with no dollar price yields "unset".
TEST(Store, TraditionalChineseShowsDollars) {
    EXPECT_EQ(RechargeData.getCoinNum(6), 6);
    Config.LANGUAGE = "tw";
    EXPECT_EQ(RechargeData.getCoinNum(6), 0.99);
    EXPECT_EQ(RechargeData.getCoinNum(7), "unset");
}

// Free refreshes are used before cards. Two cards serve at 19 refreshes, but at 20 the VIP level
// stands in the way; with no card the way is diamonds. The price climbs from 20 to 40 and 80.
TEST(MysteryShop, RefreshesAreFreeThenPaidAtARisingPrice) {
    using enum MysShopController::RefreshWay;
    const std::tuple<Int, Int, Int, MysShopController::RefreshWay, Int> cases[] = {{3, 5, 0, free, 20},
                                                                                   {0, 2, 19, card, 20},
                                                                                   {0, 2, 20, vipTooLow, 20},
                                                                                   {0, 0, 50, diamonds, 40},
                                                                                   {0, 0, 300, diamonds, 80}};
    for (const auto& [freeLeft, cards, paid, way, price] : cases) {
        // Sent even with a count of 0, so that cards from the previous case do not linger in the
        // bag.
        const Value stack{{"id", 120020}, {"code", 120020}, {"type", 12}, {"num", cards}};
        deliver("MysShop_GetInfo", {{"magicShopFreeRefreshTimes", freeLeft},
                                    {"magicShopCurrentRefreshTimes", paid},
                                    {"updateItems", Value::list({stack})}});
        EXPECT_EQ(MysShopController::getRefreshWay(), way) << paid;
        EXPECT_EQ(MysShopController::getRefreshPrice(), price) << paid;
    }
    EXPECT_EQ(getMagShopRefreshCost(300, 1), std::nullopt);
}

// Offers are ordered by position as a number, so 9 comes before 10, which text order would
// reverse. The offer with code 1 matches no record and its pointer is null. The three fragments
// cost 75 diamonds together.
TEST(MysteryShop, FragmentsArePricedByGradeAndAPurchaseReplacesItsOffer) {
    Value offer{{"code", 141015103}, {"type", 14}, {"num", 3}, {"isOnPF", 1}};
    deliver("MysShop_GetInfo", {{"magicShop", {{"10", offer}, {"9", {{"code", 1}}}}}});
    // The set call changes offer itself, which is why it is not const.
    deliver("MysShop_Buy", {{"position", 10}, {"magicShopItem", offer.set("isBought", 1)}});
    const auto entries = MysShopController::getDataList();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(entries[0].record);
    EXPECT_TRUE(entries[1].offer.isBought);
    EXPECT_EQ(entries[1].record->cost, (Goods{ATTR_CODE::DIAMOND, TOOL_TYPE::ATTR, 75}));
}

// An hour past the anchor, 3600 seconds remain of a two-hour cycle. Exactly one cycle past it the
// count shows a full 7200 and not 0, and 1.5 seconds before it rounds up to 2.
TEST(MysteryShop, TheCountdownFollowsTheCycleOnEitherSideOfItsAnchor) {
    MysShopData.magicShopRecoveryFullTime = 10000000;
    for (const auto& [offsetMs, left] : {std::pair{3600000, 3600}, {7200000, 7200}, {-1500, 2}}) {
        PlayerData.KAV_SERVER_TIME = MysShopData.magicShopRecoveryFullTime + offsetMs;
        // Zero makes the next tick work the time out from the clock; the tick after that only
        // counts down by one, as the clock stands still here.
        MysShopData.recoveryTime = 0;
        EXPECT_EQ(MysShopController::tickRecoveryTime(), left);
        EXPECT_EQ(MysShopController::tickRecoveryTime(), left - 1);
    }
}

} // namespace
} // namespace sortie
