/*
 * Checks the two guards in front of a purchase: the flags that say why a row cannot be bought, and
 * the stepper that sets how many batches to buy. The flags are derived from StoreData and
 * PlayerData at the time of the call. The stepper works on its own fields alone and keeps state
 * between presses, so the order of presses matters.
 */
#include "app/controller/StoreLimits.h"

#include "app/data/PlayerData.h"
#include "app/data/StoreData.h"

#include <gtest/gtest.h>

namespace sortie {
namespace {

using Objection = BatchStepper::Objection;

TEST(StoreLimits, FlagsFollowTheVipLevelTheCurrencyAndTheSecondLimit) {
    const StoreRow row = StoreRow::from(
        {{"code", 7}, {"price", 10}, {"buyWay", 1}, {"buyNum", 1}, {"limitPerDay", "2,-1"}, {"limitOthers", 100}});
    // Two purchases use up the limit of 2 at VIP level 0, and 9 diamonds are one short of the
    // price.
    StoreData.storeBuyTimes = {{"7", 2}};
    PlayerData.diamond = 9;
    EXPECT_TRUE(StoreController::getLimitTbl(row).timesLimit);
    EXPECT_TRUE(StoreController::getLimitTbl(row).costLimit);
    PlayerData.vipLv = 1;
    PlayerData.diamond = 10;
    EXPECT_FALSE(StoreController::getLimitTbl(row).any()) << "-1 is no limit, and no count";

    // Normally the value has to reach the row's 100, so 99 blocks. Reversed, it must not exceed
    // 100, so 150 blocks; 100 itself passes both ways.
    const std::tuple<Int, bool, bool> cases[] = {
        {99, false, true}, {100, false, false}, {150, true, true}, {100, true, false}};
    for (const auto& [value, reverse, blocked] : cases)
        EXPECT_EQ(StoreController::getLimitTbl(row, OtherLimit{{}, value, reverse}).otherLimit, blocked) << value;
}

TEST(BatchStepper, StaysWithinTheLimitAndTheCurrency) {
    struct Press {
        // The change asked for, then the number of batches expected after clamping.
        Int step, count;
        Objection objection;
    };
    const struct {
        const char* name;
        const char* prices;
        // Purchases still allowed today, which may be negative, and the currency owned.
        Int left, money;
        std::vector<Press> presses;
    } cases[] = {
        {"never below one",
         "1,99,10",
         9,
         500,
         {{-1, 1, Objection::none}, {1, 2, Objection::none}, {-10, 1, Objection::none}}},
        {"held by the limit", "1,99,10", 4, 500, {{10, 4, Objection::dailyLimit}, {1, 4, Objection::dailyLimit}}},
        {"silent only once", "1,99,10", 99, 35, {{10, 3, Objection::none}, {1, 3, Objection::lackOfCurrency}}},
        {"penniless", "1,99,10", 4, 0, {{1, 1, Objection::none}, {10, 1, Objection::lackOfCurrency}}},
        {"a free first batch", "1,1,0;2,99,10", 5, 25, {{10, 3, Objection::none}, {10, 3, Objection::lackOfCurrency}}},
        {"rich beyond the limit",
         "1,99,10",
         4,
         65,
         {{10, 4, Objection::dailyLimit}, {-1, 3, Objection::none}, {10, 4, Objection::lackOfCurrency}}},
        {"oversold", "1,99,10", -2, 500, {{1, 1, Objection::dailyLimit}}},
    };
    // The count stays at 1 or more, even with no money or nothing left to buy. The daily limit is
    // reported at once, but the first clamp by currency is silent. That is why 65 coins with a
    // limit of 4 first answer dailyLimit and later lackOfCurrency: a count of 11 exceeds both each
    // time. With a free first batch, 25 coins pay for three, at 0 + 10 + 10.
    for (const auto& [name, prices, left, money, presses] : cases) {
        // Built once per case, outside the loop over presses, so that the silent first clamp
        // carries over.
        BatchStepper stepper{.itemModel = StoreRow::from({{"priceType", 2}, {"price", prices}, {"buyNum", 10}}),
                             .limitBuyTimes = left,
                             .ownMoney = money};
        for (const Press& press : presses) {
            EXPECT_EQ(stepper.add(press.step), press.objection) << name << ": " << press.step;
            EXPECT_EQ(stepper.buyTimes, press.count) << name << ": " << press.step;
        }
    }
}

} // namespace
} // namespace sortie
