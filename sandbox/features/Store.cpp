/*
 * Sells one row of the normal store per request, then applies the limit that the row's subtype
 * carries. VIP gifts are remembered in a list and weekly gifts in a map keyed by row id, both on
 * the player, and the reply carries the record that changed. The daily hook empties only the
 * weekly map.
 */
#include "app/controller/StoreController.h"
#include "app/data/Codes.h"
#include "app/data/StoreData.h"
#include "sandbox/core/Calendar.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Purchase.h"

#include <algorithm>

// The normal store: items, packs, the VIP gifts that are sold once and the gifts that are sold once a week.
namespace sortie::sandbox {
namespace {

void noteVipGift(Call& call, const Row& row) {
    call.require(call.player["vipLv"].toInt() >= row["limitOthers"].toInt(), vipTooLow);
    call.require(std::ranges::count(call.player["vipGiftBuy"].toInts(), row.id()) == 0, noPurchasesLeft);
    call.player.edit("vipGiftBuy").push(row.id());
    call.reply.set("vipGiftBuy", call.player["vipGiftBuy"]);
}

void noteWeekGift(Call& call, const Row& row) {
    call.require(!call.player["weekGiftBuy"].has(row.id()), noPurchasesLeft);
    call.player.edit("weekGiftBuy").set(row.id(), 1);
    call.reply.set("weekGiftBuy", call.player["weekGiftBuy"]);
}

void buy(Call& call) {
    const Row row = sellFromStore(call, STORE_TYPE::PTSD);
    if (row["storeSubtype"] == StoreState::ITEM_LOCATION_VIP) noteVipGift(call, row);
    if (row["storeSubtype"] == StoreState::ITEM_LOCATION_WEEK) noteWeekGift(call, row);
}

void create(Call& call) {
    call.player.merge({{"vipGiftBuy", Value::list()}, {"weekGiftBuy", Value::map()}});
}

// Compares the week number with the one kept from the last run, so purchases survive the days
// within a week, and a gap of several weeks still gives one renewal.
void renewWeekGifts(Call& call) {
    const Int week = Calendar::weekNumber(call.now);
    if (call.hidden["storeWeek"] != week) call.player.set("weekGiftBuy", Value::map());
    call.hidden.set("storeWeek", week);
}

const Feature feature{"Store", {{"Store_Buy", buy}}, {.create = create, .newDay = renewWeekGifts}};

} // namespace
} // namespace sortie::sandbox
