/*
 * Keeps one set of offers per player in hidden state, together with the time it was dealt and the
 * day's count of refreshes. Asking for the shop deals anew once the set is old enough, while a
 * refresh is charged and deals at once. Both go through deal, which stamps the time, so either
 * restarts the countdown.
 */
#include "app/data/TacticData.h"
#include "engine/core/Time.h"
#include "sandbox/features/OfferShops.h"

// The tactic shop.
namespace sortie::sandbox {
namespace {

constexpr Int shopType = TacticState::TACTIC_SHOP_TYPE;
/// The client counts whole seconds, so its countdown ends a little early.
constexpr Int leewaySeconds = 3;
constexpr Int shelfLifeMs = (TacticState::REFRESH_RECOVERY_INTERVAL - leewaySeconds) * Time::msPerSecond;

Value& shopOf(Call& call) {
    return call.hidden.edit("tacticShop");
}

void deal(Call& call) {
    const Value offers = dealOffers(call, shopType);
    shopOf(call).merge({{"tacticShop", offers}, {"tacticShopResetTime", call.now}});
}

void dealWhenDue(Call& call) {
    if (call.now - shopOf(call)["tacticShopResetTime"].toInt() >= shelfLifeMs) deal(call);
    call.reply.merge(shopOf(call));
}

void refresh(Call& call) {
    // The count is raised first and its earlier value passed on, so the first refresh after a new
    // day is priced as number 0.
    payForRefresh(call, shopOf(call).add("tacticShopRefreshTimes", 1) - 1, shopType);
    deal(call);
    call.reply.merge(shopOf(call));
}

void buy(Call& call) {
    const Value sold = sellOffer(call, shopOf(call).edit("tacticShop"), shopType);
    call.reply.set("shopItem", sold);
}

void newDay(Call& call) {
    shopOf(call).set("tacticShopRefreshTimes", 0);
}

const ShopRefresh shopRefresh{shopType, refresh};
const Feature feature{
    "TacticShop",
    {{"Tactic_ShopGetInfo", dealWhenDue}, {"Tactic_ShopAutoReset", dealWhenDue}, {"Tactic_ShopBuy", buy}},
    {.newDay = newDay}};

} // namespace
} // namespace sortie::sandbox
