/*
 * Turns store records into typed rows and answers what they cost, how often they can be bought and
 * which request buys them. Bought counts live in `StoreData`, which `BuyCallback` refreshes. For a
 * real-money delivery, `sendGoods` finds the row that was paid for, sends its store's request and
 * announces the goods from the reply handler. The `getMagShop` functions read tables of their own.
 */
#include "app/controller/StoreController.h"

#include "app/controller/BagController.h"
#include "app/data/Codes.h"
#include "app/data/StoreData.h"
#include "app/db/SQL.h"
#include "app/manager/Requests.h"
#include "app/manager/core/Global.h"
#include "app/manager/core/GuideManager.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace sortie {

// The `price` column has two readings: a number for a fixed price, or a text of tiers, in which
// case `price` stays 0 and `tiers` is filled. Any other price type is read as fixed. `buyNum` is
// raised to at least 1 because `getCost` divides by it, and the limits may come as a list or as
// text.
StoreRow StoreRow::from(const Value& record) {
    const bool isTiered = record["priceType"].toInt() == PRICE_TIERED;
    const Value& limits = record["limitPerDay"];
    return {.code = record["code"].toInt(),
            .storeType = record["storeType"].toInt(),
            .storeSubtype = record["storeSubtype"].toInt(),
            .goodCode = record["goodCode"].toInt(),
            .goodType = record["goodType"].toInt(),
            .goodName = record["goodName"].toText(),
            .window = record["window"].toInt(),
            .originalPrice = record["originalPrice"].toInt(),
            .priceType = isTiered ? PRICE_TIERED : PRICE_FIXED,
            .price = isTiered ? 0 : record["price"].toInt(),
            .tiers = isTiered ? StoreController::formatStorePrice(record["price"].toText()) : std::vector<Tier>(),
            .buyWay = record["buyWay"].toInt(),
            .buyNum = std::max<Int>(record["buyNum"].toInt(), 1),
            .limitPerDay = limits.isContainer() ? limits.toInts() : Strings::splitInts(limits.toText()),
            .limitOthers = record["limitOthers"].toInt(),
            .rechargeId = record["rechargeId"].toInt()};
}

namespace StoreController {
namespace {

// Pairs a store type with the request that buys there and the notice that follows. A type without
// an entry gets no protocol, and `sendGoods` passes over its rows.
constexpr std::pair<Int, Protocol> PROTOCOLS[] = {
    {STORE_TYPE::PTSD, {"Store_Buy", Notice::NORMAL_STORE_SUCCESS}},
    {STORE_TYPE::SMSD, {"MysShop_Buy", Notice::MYS_STORE_SUCCESS}},
    {STORE_TYPE::JTSD, {"Union_ShopExchange", Notice::UNION_STORE_SUCCESS}},
    {STORE_TYPE::JJSD, {"Arena_StoreExchange", Notice::AREANA_STORE_SUCCESS}},
    {STORE_TYPE::BSSD, {"WorldBoss_ShopExchange", Notice::WORLDBOSS_STORE_SUCCESS}},
    {STORE_TYPE::ZBSD, {"Equip_Exchange", Notice::EQUIP_STORE_SUCCESS}},
    {STORE_TYPE::TZSD, {"Union_ShopWarExchange", Notice::UNION_WArSTORE_SUCCESS}},
    {STORE_TYPE::JFSC, {"Activity_ScoreStoreExchange", Notice::ACTIVITY_SCORE_STORE_SUCCESS}},
    {STORE_TYPE::YXSD, {"MilitaryExercise_Exchange", Notice::MILITARY_EXCHANGE_SUCCESS}},
    {STORE_TYPE::DZSD, {"SpyAction_Store", Notice::SPYACTION_STORE_SUCCESS}},
    {STORE_TYPE::GOLD, {"BuyQuick_BuyGold", Notice::BUY_GOLD_RESET_BUTTON_STATE}},
    {STORE_TYPE::SPYS, {"Arena_BuyChallengeTimes", Notice::BUY_SPY_SUCCESS}},
    {STORE_TYPE::OILS, {"BuyQuick_BuyOil", Notice::BUY_OIL_SUCCESS}},
    {STORE_TYPE::WGZL, {"Besiege_BuyTimes", Notice::BUY_BESIEGE_SUCCESS}},
    {STORE_TYPE::YZSD, {"Expedition_ItemBuy", Notice::BUY_EXPEDITION_SUCCESS}},
    {STORE_TYPE::JXSD, {"Munition_StoreBuy", Notice::MUNITION_STORE_SUCCESS}},
    {STORE_TYPE::JRDH, {"Activity_FestivalExchange", Notice::ACTIVITY_FESTIVAL_EXCHANGE_SUCCESS}},
    {STORE_TYPE::BVDH, {"Battlefield_ShopBuy", Notice::BATTLEFIELD_SHOP_BUY_SUCCESS}},
    {STORE_TYPE::SJZB, {"ArenaWorldWar_buy", Notice::ARENAWORLDWAR_STORE_SUCCESS}},
};

void announceDelivery(const Goods& goods, std::string_view storeNotice) {
    GuideManager::count(true);
    Global::UIPushNotice(Notice::REAL_MONEY_BUY_SUCCESS, {{"addItems", Value::list({goods.toValue()})}});
    Global::UIPushNotice(storeNotice);
    Global::UIPushNotice(Notice::UPDATE_HOMECITY_INFO);
}

} // namespace

std::vector<StoreRow> getItemFromTempByLocation(Int storeType, Int location) {
    std::vector<StoreRow> rows;
    for (const Row row : SQL::getStore().getArrDataByField("storeType", storeType)) {
        if (row["storeSubtype"] == location) rows.push_back(formatStore(row));
    }
    if (storeType == STORE_TYPE::JJSD)
        std::ranges::stable_sort(rows, {}, [](const StoreRow& row) { return getBoughtTimes(row.code); });
    return rows;
}

StoreRow formatStore(Row row) {
    // The id is not among the fields that `from` reads, so it is put in as `code`.
    return StoreRow::from(row.toValue().set("code", row.id()));
}

std::vector<StoreRow::Tier> formatStorePrice(std::string_view tiers) {
    std::vector<StoreRow::Tier> read;
    for (const std::string& tier : Strings::split(tiers, ";")) {
        const std::vector<Int> numbers = Strings::splitInts(tier);
        // Pieces with fewer than three numbers are skipped, such as the empty one after a trailing
        // ";". Numbers past the third are ignored.
        if (numbers.size() >= 3) read.push_back({numbers[0], numbers[1], numbers[2]});
    }
    return read;
}

// `units` counts single goods, while a price is for a pack of `buyNum`. At a fixed price of 30 for
// 10, 20 units cost 60. Multiplying first lets part of a pack count: 15 units cost 45. Tiered
// prices count whole packs only.
Int getCost(const Value& boughtTimes, Int units, const StoreRow& row) {
    const Int unitsEach = std::max<Int>(row.buyNum, 1);
    if (row.priceType != StoreRow::PRICE_TIERED) return row.price * units / unitsEach;
    const Int bought = std::clamp<Int>(boughtTimes[row.code].toInt(), 0, UNLIMITED);
    const Int last = bought + units / unitsEach;
    Int total = 0;
    // Adds up how many of the purchases `bought + 1` to `last` fall in each tier. With 2 bought, 3
    // more wanted and tiers 1 to 3 at 10 and 4 to 6 at 20, purchases 3 to 5 cost 1 * 10 + 2 * 20 =
    // 50. The outer `max` stops a tier that is not touched from subtracting. Purchases beyond the
    // last tier add nothing.
    for (const StoreRow::Tier& tier : row.tiers)
        total += tier.price * std::max<Int>(std::min(last, tier.max) - std::max(bought + 1, tier.min) + 1, 0);
    return total;
}

Int getBoughtTimes(Int code) {
    return StoreData.storeBuyTimes[code].toInt();
}

Int getMaxBuyTimes(const StoreRow& row, Int vipLv) {
    // The range is checked before the list is indexed. With limits 1, 2, -1, level 1 may buy
    // twice, while level 2 and any level past the list are unlimited.
    const bool isLimited = vipLv >= 0 && vipLv < std::ssize(row.limitPerDay) && row.limitPerDay[vipLv] != -1;
    return isLimited ? row.limitPerDay[vipLv] : UNLIMITED;
}

Int getMoney(Int buyWay) {
    // Real money is not held in the bag, so the largest number stands in and no price exceeds it.
    // A buy way without a currency gives 0.
    if (buyWay == BUY_WAY_REALMONEY) return MAX_INT;
    const auto currency = currencyOfBuyWay(buyWay);
    return currency ? BagController::getItemNumInBagData(currency->code, currency->type) : 0;
}

Int getDescriptionByType(Int buyWay) {
    return currencyOfBuyWay(buyWay).value_or(Goods()).code;
}

std::optional<Protocol> getProtocol(Int storeType) {
    for (const auto& [type, protocol] : PROTOCOLS) {
        if (type == storeType) return protocol;
    }
    return std::nullopt;
}

void updateStoreBuyTimes(const Value& boughtTimes) {
    // The counts are replaced as a whole, and only by a container, so a reply without them keeps
    // the old ones.
    if (boughtTimes.isContainer()) StoreData.storeBuyTimes = boughtTimes;
}

// The two gift lists push the same notice, twice if a reply has both. New buy counts alone push
// none.
void BuyCallback(const Value& result) {
    if (result.has("vipGiftBuy")) {
        StoreData.vipGiftBuy = result["vipGiftBuy"].toInts();
        Global::UIPushNotice(Notice::NORMAL_STORE_SUCCESS);
    }
    updateStoreBuyTimes(result["storeBuyTimes"]);
    if (result.has("weekGiftBuy")) {
        StoreData.weekGiftBuy = result["weekGiftBuy"];
        Global::UIPushNotice(Notice::NORMAL_STORE_SUCCESS);
    }
}

// Only the first row that matches is requested, so one delivery buys one row. A matching row whose
// store has no protocol does not end the search.
void sendGoods(const Value& delivery) {
    for (const Row sold : SQL::getStore().getArrDataByField("buyWay", BUY_WAY_REALMONEY)) {
        const StoreRow row = formatStore(sold);
        const auto protocol = getProtocol(row.storeType);
        if (!protocol || delivery["rechargeId"].optInt() != row.rechargeId) continue;
        Requests::send(protocol->request, {{"code", row.code}, {"num", row.buyNum}, {"pid", delivery["productId"]}},
                       [goods = row.goods(), notice = protocol->notice] { announceDelivery(goods, notice); });
        return;
    }
}

std::optional<MagShopGood> getMagShop(Int code, Int shopType) {
    const Row row = SQL::getMagShop().getDataById(code);
    // A good that belongs to another shop is treated as not found.
    if (row["shopType"] != shopType) return std::nullopt;
    return MagShopGood{{code, row["sellType"].toInt(), row["sellNum"].toInt()}, Goods::from(row["buyItem"])};
}

std::optional<Goods> getMagShopRefreshCost(Int refreshesDone, Int shopType) {
    for (const Row range : SQL::getMagShopRefreshCostByShop(shopType)) {
        // The table counts refreshes from 1 and the argument counts those already done. A range of
        // 1 to 3 therefore covers 0, 1 and 2 done; with 3 done the next range applies, and past
        // the last range there is no cost.
        if (range["timesMin"].toInt() - 1 <= refreshesDone && refreshesDone < range["timesMax"].toInt())
            return Goods::from(range["diamondCost"]);
    }
    return std::nullopt;
}

Int getMagShopRefreshMaxTimes(Int shopType) {
    const Rows ranges = SQL::getMagShopRefreshCostByShop(shopType);
    // Reads the last row, so a shop's ranges must be in ascending order.
    return ranges.empty() ? 0 : ranges.back()["timesMax"].toInt();
}

} // namespace StoreController
} // namespace sortie
