/*
 * Sells rows of the store table. sellFromStore turns a shop request into a number of portions;
 * sellStoreRow has chargeStoreRow check the limit, take the price and raise the count, and then
 * grants the goods. quickBuy wraps this for three requests and copies the count into a field of
 * its own. The counts live in the player's storeBuyTimes, keyed by row id, which newDay empties
 * and reportCounts sends when a call has changed it.
 */
#include "sandbox/features/Purchase.h"

#include "app/controller/StoreController.h"
#include "app/data/Codes.h"
#include "app/data/StoreData.h"
#include "app/db/SQL.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Recharge.h"

#include <algorithm>

// What every store's purchase has in common, and the quick buys of oil and gold.
namespace sortie::sandbox {
namespace {

constexpr Int mostPortionsAtOnce = 9999;

void pay(Call& call, const StoreRow& row, Int times) {
    if (row.buyWay == BUY_WAY_REALMONEY) {
        // One payment credited by Recharge is used up per portion, so three portions need three of
        // them.
        for (Int paid = 0; paid < times; ++paid) takePayment(call, row.rechargeId);
        return;
    }
    const std::optional<Goods> currency = currencyOfBuyWay(row.buyWay);
    call.require(currency.has_value());
    // getCost is given units, not portions (3 portions of 10 make 30), and the counts from before
    // this purchase, which is why chargeStoreRow pays first and counts afterwards.
    spend(call, Goods{currency->code, currency->type,
                      StoreController::getCost(call.player["storeBuyTimes"], times * row.buyNum, row)});
}

/// The quick buys keep a count of their own beside that of the row.
Step quickBuy(Int storeType, const char* counter) {
    return [=](Call& call) {
        const Row row = sellFromStore(call, storeType);
        // The sale has already raised the row's count, so the copy includes this purchase.
        call.player.set(counter, call.player["storeBuyTimes"][row.id()]);
        call.reply.set(counter, call.player[counter]);
    };
}

void newDay(Call& call) {
    call.player.merge(
        {{"storeBuyTimes", Value::map()}, {"buyOilTimes", 0}, {"buyGoldTimes", 0}, {"buyArenaFightTimes", 0}});
}

void reportCounts(Call& call, const Value& before) {
    if (call.player["storeBuyTimes"] != before["storeBuyTimes"])
        call.reply.set("storeBuyTimes", call.player["storeBuyTimes"]);
}

const Feature feature{"Purchase",
                      {
                          {"BuyQuick_BuyOil", quickBuy(STORE_TYPE::OILS, "buyOilTimes")},
                          {"BuyQuick_BuyGold", quickBuy(STORE_TYPE::GOLD, "buyGoldTimes")},
                          {"Arena_BuyChallengeTimes", quickBuy(STORE_TYPE::SPYS, "buyArenaFightTimes")},
                      },
                      {.create = newDay, .newDay = newDay, .after = reportCounts}};

} // namespace

StoreRow chargeStoreRow(Call& call, const Row& row, Int times) {
    call.require(row && times > 0 && times <= mostPortionsAtOnce);
    const Int bought = call.player["storeBuyTimes"][row.id()].toInt();
    const StoreRow sold = StoreController::formatStore(row);
    call.require(bought + times <= StoreController::getMaxBuyTimes(sold, call.player["vipLv"].toInt()),
                 noPurchasesLeft);
    pay(call, sold, times);
    call.player.edit("storeBuyTimes").add(row.id(), times);
    call.happened("buy." + row["storeType"].toText(), times);
    return sold;
}

void sellStoreRow(Call& call, const Row& row, Int times) {
    const StoreRow sold = chargeStoreRow(call, row, times);
    grant(call, Goods{sold.goodCode, sold.goodType, sold.buyNum * times});
}

Row sellFromStore(Call& call, Int storeType) {
    const Row row = SQL::getStore(call["code"]);
    // A num of 25 with a buyNum of 10 sells 2 portions, and a num of 1 still sells 1. The inner
    // maximum keeps a buyNum of 0 from dividing by zero.
    call.require(row["storeType"] == storeType && call["num"].toInt() > 0);
    // Most senders count units of the goods, but the oil and energy dialogs send 1 for one portion.
    sellStoreRow(call, row, std::max<Int>(1, call["num"].toInt() / std::max<Int>(1, row["buyNum"].toInt())));
    return row;
}

} // namespace sortie::sandbox
