/*
 * Holds the steps that shops with dealt offers share: rolling the offers, selling one and charging
 * for a refresh. Each shop registers its handler under its type, and the common request looks the
 * handler up by that type and runs it.
 */
#include "sandbox/features/OfferShops.h"

#include "app/controller/MysShopController.h"
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "sandbox/core/Goods.h"

#include <map>

namespace sortie::sandbox {
namespace {

std::map<Int, Step>& refreshes() {
    // Made at first use, because shops register from constructors of static objects in other
    // files, whose order of initialisation is not fixed.
    static std::map<Int, Step> byShopType;
    return byShopType;
}

void refresh(Call& call) {
    const auto shop = refreshes().find(call["shopType"].toInt());
    call.require(shop != refreshes().end());
    shop->second(call);
    call.reply.set("shopType", shop->first);
}

const Feature feature{"OfferShops", {{"Tactic_ShopRefresh", refresh}}};

} // namespace

ShopRefresh::ShopRefresh(Int shopType, Step refresh) {
    refreshes().emplace(shopType, std::move(refresh));
}

Value dealOffers(Call& call, Int shopType) {
    Value offers = Value::map();
    for (const Row place : SQL::init("DB_Tempmagshoprefresh").getArrDataByField("shopType", shopType)) {
        for (const Goods& goods : rollDrops(call, place["refreshGroup"])) {
            const int isOnPF = goods.type == TOOL_TYPE::ZJSP;
            // Positions run on from 1 over all places: if the first place rolls two goods, the
            // next place starts at 3.
            offers.set(std::ssize(offers) + 1, goods.toValue().merge({{"isBought", 0}, {"isOnPF", isOnPF}}));
        }
    }
    return offers;
}

Value sellOffer(Call& call, Value& offers, Int shopType) {
    const Int position = call["position"].toInt();
    call.require(offers.has(position));
    const MysShopOffer offer = MysShopOffer::from(offers[position]);
    call.require(!offer.isBought, soldOut);
    // `isOnPF`, set when the offer was dealt, decides which table gives the price and the goods.
    const auto record =
        offer.isOnPF ? MysShopController::getRecord(offer) : StoreController::getMagShop(offer.code, shopType);
    call.require(record.has_value());
    const Value sold = offers.edit(position).set("isBought", 1);
    spendUnreported(call, record->cost);
    grant(call, record->goods);
    call.reply.set("position", position);
    return sold;
}

void payForRefresh(Call& call, Int refreshesDone, Int shopType) {
    const std::optional<Goods> price = StoreController::getMagShopRefreshCost(refreshesDone, shopType);
    call.require(price.has_value(), noRefreshesLeft);
    spend(call, *price);
}

} // namespace sortie::sandbox
