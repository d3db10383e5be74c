/*
 * Deals the black market's offers, sells them by position and replaces them on demand, with its
 * state in the hidden `mysShop` record. A look at the shop and a refresh both go through catchUp
 * first, which deals the first offers and settles the free refreshes. A refresh uses up a free one
 * if there is any, else a card, else it charges the next price.
 */
#include "app/data/Codes.h"
#include "app/data/MysShopData.h"
#include "app/db/SQL.h"
#include "engine/core/Time.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Events.h"
#include "sandbox/features/OfferShops.h"

#include <algorithm>

// The black market.
namespace sortie::sandbox {
namespace {

constexpr Int shopType = MysShopState::MYSSHOP_SHOP_TYPE;
constexpr Int mostFree = MysShopState::REFRESH_FREE_TIMES;
constexpr Int recoveryMs = MysShopState::REFRESH_RECOVERY_INTERVAL * Time::msPerSecond;
constexpr std::string_view freeRefreshes = "magicShopFreeRefreshTimes", paidRefreshes = "magicShopCurrentRefreshTimes",
                           cycleStart = "magicShopRecoveryFullTime";

Value& shopOf(Call& call) {
    return call.hidden.edit("mysShop");
}

void deal(Call& call) {
    const Value offers = dealOffers(call, shopType);
    shopOf(call).merge({{"magicShop", offers}, {"magicShopLastRefreshTime", call.now}});
}

/// Stocks the shop at the first visit, and gives back the free refreshes that time has earned since the last.
void catchUp(Call& call) {
    if (!shopOf(call).has("magicShop")) {
        deal(call);
        shopOf(call).set(freeRefreshes, mostFree).set(cycleStart, call.now);
    }
    Value& shop = shopOf(call);
    const Int earned = std::max<Int>(call.now - shop[cycleStart].toInt(), 0) / recoveryMs;
    const Int held = std::min(shop[freeRefreshes].toInt() + earned, mostFree);
    // Only whole intervals are credited and the rest keeps counting: with an interval of 100, a
    // start of 0 and now at 250, two are earned and the start moves to 200. At the cap the start
    // moves to now, so a full stock saves up no time.
    const Int start = held == mostFree ? call.now : shop[cycleStart].toInt() + earned * recoveryMs;
    shop.set(freeRefreshes, held).set(cycleStart, start);
}

void getInfo(Call& call) {
    catchUp(call);
    call.reply.merge(shopOf(call)).set("requestTime", call.now);
}

void pay(Call& call) {
    // The first paid refresh of a day has `done` at 0, so a VIP limit of 2 passes 0 and 1 and
    // refuses 2. A refresh paid by card counts towards the limit too.
    const Int done = shopOf(call).add(paidRefreshes, 1) - 1;
    call.require(done < SQL::getVip(call.player["vipLv"])["magicShopRefreshTimes"].toInt(), noRefreshesLeft);
    const Goods card{CNSM_CODE::MYSREFRESH, TOOL_TYPE::COST, 1};
    if (owned(call, card.code, card.type) > 0)
        spend(call, card);
    else
        payForRefresh(call, done, shopType);
}

void refresh(Call& call) {
    catchUp(call);
    if (shopOf(call)[freeRefreshes].toInt() > 0)
        shopOf(call).add(freeRefreshes, -1);
    else
        pay(call);
    deal(call);
    call.player.add("guideMShopRefreshTimes", 1);
    call.happened(Event::mysteryRefresh);
    getInfo(call);
}

void buy(Call& call) {
    const Value sold = sellOffer(call, shopOf(call).edit("magicShop"), shopType);
    call.reply.set("magicShopItem", sold);
    call.player.add("guideMShopBuyTimes", 1);
    call.happened(Event::mysteryBuy);
}

void newDay(Call& call) {
    // Free refreshes come back by the clock alone, so a new day leaves them.
    shopOf(call).set(paidRefreshes, 0);
}

const ShopRefresh shopRefresh{shopType, refresh};
// The counts that tell the tutorial whether the player has used the shop already.
void create(Call& call) {
    call.player.merge({{"guideMShopBuyTimes", 0}, {"guideMShopRefreshTimes", 0}});
}

const Feature feature{
    "MysShop", {{"MysShop_GetInfo", getInfo}, {"MysShop_Buy", buy}}, {.create = create, .newDay = newDay}};

} // namespace
} // namespace sortie::sandbox
