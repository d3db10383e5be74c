#include "sandbox/features/Purchase.h"

#include "app/data/Codes.h"
#include "app/data/StoreData.h"
#include "app/db/SQL.h"
#include "engine/core/Strings.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Recharge.h"

#include <algorithm>

// What every store's purchase has in common, and the quick buys of oil and gold.
namespace sortie::sandbox {
namespace {

constexpr Int steppedPrice = 2;
constexpr Int mostPortionsAtOnce = 9999;

Int priceOf(const Row& row, Int bought, Int times) {
    if (row["priceType"] != steppedPrice) return row["price"].toInt() * times;
    Int total = 0;
    for (const std::string& text : Strings::split(row["price"].toText(), ";")) {
        const std::vector<Int> step = Strings::splitInts(text); // first purchase, last purchase, price
        if (step.size() != 3) continue;
        total += step[2] * std::max<Int>(0, std::min(bought + times, step[1]) - std::max(bought + 1, step[0]) + 1);
    }
    return total;
}

void pay(Call& call, const Row& row, Int bought, Int times) {
    const Int buyWay = row["buyWay"].toInt();
    if (buyWay == StoreState::BUY_WAY_REALMONEY) {
        for (Int paid = 0; paid < times; ++paid) takePayment(call, row["rechargeId"].toInt());
        return;
    }
    const std::optional<Goods> currency = StoreState::currencyOf(buyWay);
    call.require(currency.has_value());
    spend(call, Goods{currency->code, currency->type, priceOf(row, bought, times)});
}

/// The quick buys keep a count of their own beside that of the row.
Step quickBuy(Int storeType, const char* counter) {
    return [=](Call& call) {
        const Row row = sellFromStore(call, storeType);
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

void sellStoreRow(Call& call, const Row& row, Int times) {
    call.require(row && times > 0 && times <= mostPortionsAtOnce);
    const Int bought = call.player["storeBuyTimes"][row.id()].toInt();
    const Int limit =
        Value::listOf(Strings::splitInts(row["limitPerDay"].toText())).at(call.player["vipLv"].toInt()).toInt(-1);
    call.require(limit < 0 || bought + times <= limit, noPurchasesLeft);
    pay(call, row, bought, times);
    grant(call, Goods{row["goodCode"].toInt(), row["goodType"].toInt(), row["buyNum"].toInt() * times});
    call.player.edit("storeBuyTimes").add(row.id(), times);
    call.happened("buy." + row["storeType"].toText(), times);
}

Row sellFromStore(Call& call, Int storeType) {
    const Row row = SQL::getStore(call["code"]);
    call.require(row["storeType"] == storeType && call["num"].toInt() > 0);
    // Most senders count units of the goods, but the oil and energy dialogs send 1 for one portion.
    sellStoreRow(call, row, std::max<Int>(1, call["num"].toInt() / std::max<Int>(1, row["buyNum"].toInt())));
    return row;
}

} // namespace sortie::sandbox
