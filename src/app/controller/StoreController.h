#pragma once

#include "app/data/Goods.h"
#include "app/db/Row.h"

namespace sortie {

/// One good on sale, as shop pages and purchase dialogs pass it around.
struct StoreRow {
    static constexpr Int PRICE_FIXED = 1;
    static constexpr Int PRICE_TIERED = 2;

    /// What the day's purchases number `min` to `max` cost, each.
    struct Tier {
        Int min = 0;
        Int max = 0;
        Int price = 0;
    };

    Int code = 0;
    Int storeType = 0;
    Int storeSubtype = 0; ///< The tab.
    Int goodCode = 0;
    Int goodType = 0;
    std::string goodName;
    Int window = 0; ///< Not 0: the buy button opens the confirmation dialog.
    Int originalPrice = 0;
    Int priceType = PRICE_FIXED;
    Int price = 0; ///< Of one purchase; 0 for a tiered row.
    std::vector<Tier> tiers;
    Int buyWay = 0;
    Int buyNum = 1;               ///< Units in one purchase.
    std::vector<Int> limitPerDay; ///< By VIP level, from 0; -1 is no limit.
    Int limitOthers = 0;          ///< The shop's own second limit; 0 for none.
    Int rechargeId = 0;
    bool dropGuide = false; ///< The where-to-get guide points at it.

    /// Reads a record with the store table's columns, such as a row of an exchange activity.
    static StoreRow from(const Value& record);
    /// What one purchase gives.
    Goods goods() const { return {goodCode, goodType, buyNum}; }
};

/// A good in the pool of a refreshable shop.
struct MagShopGood {
    Goods goods;
    Goods cost;
};

/// The rules that all shops share.
namespace StoreController {

/// The daily limit of a good that has none.
inline constexpr Int UNLIMITED = Int{1} << 32;

/// The message that buys from a store, and the notice that follows a purchase.
struct Protocol {
    std::string_view request;
    std::string_view notice;
};

/// The goods of one tab of a `STORE_TYPE`, in display order.
std::vector<StoreRow> getItemFromTempByLocation(Int storeType, Int location = 0);
StoreRow formatStore(Row row);
std::vector<StoreRow::Tier> formatStorePrice(std::string_view tiers);
/// The price of so many units, given the day's purchases by row code.
Int getCost(const Value& boughtTimes, Int units, const StoreRow& row);
Int getBoughtTimes(Int code);
Int getMaxBuyTimes(const StoreRow& row, Int vipLv);
/// How much the player owns of a buy way's currency. Real money never runs short.
Int getMoney(Int buyWay);
/// The item code of that currency; 0 for none.
Int getDescriptionByType(Int buyWay);
std::optional<Protocol> getProtocol(Int storeType);

void updateStoreBuyTimes(const Value& boughtTimes);
void BuyCallback(const Value& result);
/// Claims the good that the delivery {rechargeId, productId} has paid for.
void sendGoods(const Value& delivery);

// The refreshable shops: type 1 is the mystery shop, 2 the battlefield's, 3 the tactic shop.

std::optional<MagShopGood> getMagShop(Int code, Int shopType);
/// The price of the next paid refresh; nothing past the last one.
std::optional<Goods> getMagShopRefreshCost(Int refreshesDone, Int shopType);
Int getMagShopRefreshMaxTimes(Int shopType);

} // namespace StoreController
} // namespace sortie
