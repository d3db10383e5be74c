/*
 * Takes an order through three requests: createOrder records it, payOrder marks it paid, and
 * deliverOrder removes it and calls deliverProduct. That gives diamonds and scores, updates the
 * purchase records and lets handOver apply what is particular to the product's subtype. Products
 * without a special subtype leave a credit in hidden.payments, which takePayment uses up when
 * something is bought for it. The cards bought here are claimed once a day through claimCard, and
 * newDay ends them and reopens the claim.
 */
#include "sandbox/features/Recharge.h"

#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "engine/core/Time.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Activities.h"

// Purchases for money, which here are free: the desktop's order chain, month cards and the first-recharge gifts.
namespace sortie::sandbox {
namespace {

constexpr Int notPaid = -2073, soldOut = -2035;

// Compared with the subtype column of the recharge table; a value not listed here is handled by
// the default branch of handOver.
enum Subtype : Int { diamondPack = 1, monthCard = 2, newPlayerPack = 3, specialPack = 8 };

/// A month card and the player's fields that record its purchase and today's claim.
struct Card {
    Int rechargeId;
    // Holds 0 while no card is running, and otherwise the time from which its days are counted.
    const char* buyTime;
    const char* todayGot;
};
constexpr Card cards[] = {{201, "monthCardBuyTime", "monthCardTodayGot"},
                          {202, "superMonthCardBuyTime", "superMonthCardTodayGot"}};

const Card& cardOf(const Call& call, Int rechargeId) {
    for (const Card& card : cards) {
        if (card.rechargeId == rechargeId) return card;
    }
    // refuse does not come back, so no return is needed for an id that is not a card.
    call.refuse(badRequest);
}

void copyToReply(Call& call, std::initializer_list<std::string_view> fields) {
    for (const std::string_view field : fields) call.reply.set(field, call.player[field]);
}

/// A card that is still running is extended by the new one's days.
void startCard(Call& call, const Row& product) {
    const Card& card = cardOf(call, product.id());
    // Extending moves the start forward instead of storing an end: a card of 30 days bought on day
    // 0 and again on day 10 counts from day 30 and runs out on day 60.
    if (call.player[card.buyTime].toInt() == 0)
        call.player.set(card.buyTime, call.now);
    else
        call.player.add(card.buyTime, product["day"].toInt() * Time::msPerDay);
}

Int diamondsOf(const Call& call, const Row& product) {
    const Int base = product["diamond"].toInt();
    // For other products extDiam is no bonus on the purchase; for a month card it is the daily
    // amount that claimCard pays.
    if (product["subtype"] != diamondPack) return base;
    // The first purchase of a pack doubles its base: 60 with an extra 10 gives 130 the first time
    // and 70 afterwards. This relies on rechargeLog not yet holding the present purchase.
    const bool isFirst = !call.player["rechargeLog"].has(product["productId"].toText());
    return base + product["extDiam"].toInt() + (isFirst ? base : 0);
}

void handOver(Call& call, const Row& product) {
    switch (product["subtype"].toInt()) {
    case diamondPack: break;
    case monthCard: startCard(call, product); break;
    // The flag is what createOrder checks to sell this pack once; the rewards are then granted by
    // the case below.
    case newPlayerPack: call.player.set("isGetNewPlayerRechargeReward", true); [[fallthrough]];
    case specialPack: grant(call, product["rewards"]); break;
    // Nothing is granted yet. The credit is kept under the product's id until takePayment collects
    // it.
    default: call.hidden.edit("payments").add(product.id(), 1);
    }
}

void createOrder(Call& call) {
    const Row product = findProduct(call["pid"].toText());
    call.require(bool(product));
    // The new commander's pack is sold once.
    call.require(product["subtype"] != newPlayerPack || !call.player["isGetNewPlayerRechargeReward"].toBool(), soldOut);
    const std::string orderId = "desktop-" + std::to_string(call.newId());
    call.hidden.edit("desktopOrders").set(orderId, {{"product", product.id()}});
    call.reply.set("orderId", orderId);
}

void payOrder(Call& call) {
    const std::string orderId = call["orderId"].toText();
    // Only an order made by createOrder can be paid, and paying hands out nothing by itself.
    call.require(call.hidden["desktopOrders"].has(orderId));
    call.hidden.edit("desktopOrders").edit(orderId).set("paid", true);
}

void deliverOrder(Call& call) {
    const std::string orderId = call["orderId"].toText();
    const Value order = call.hidden["desktopOrders"][orderId];
    call.require(order["paid"].toBool(), notPaid);
    // Removed before the delivery, so one payment delivers once and a repeated request finds no
    // paid order. The product is read from the copy taken above.
    call.hidden.edit("desktopOrders").erase(orderId);
    deliverProduct(call, SQL::getRecharge(order["product"]));
}

void describeCards(Call& call) {
    for (const Card& card : cards) copyToReply(call, {card.buyTime, card.todayGot});
    copyToReply(call, {"foreverCardBuyTime", "foreverCardTodayGot"});
}

void claimCard(Call& call) {
    const Card& card = cardOf(call, call["code"].toInt());
    call.require(call.player[card.buyTime].toInt() != 0, conditionNotMet);
    // The counter returns its new value: 1 is today's first claim, 2 is refused. newDay sets it
    // back to 0.
    call.require(call.player.add(card.todayGot, 1) == 1, alreadyClaimed);
    const Int daily = SQL::getRecharge(card.rechargeId)["extDiam"].toInt();
    // A daily amount of 100 becomes 200 while the gain factor is 2.
    give(call, {ATTR_CODE::DIAMOND, TOOL_TYPE::ATTR, daily * gainFactor(call, TYPE_DOUBLE_GAIN::MONTHCARD)});
    call.happened("monthCard");
    describeCards(call);
}

void claimFirstRechargeGift(Call& call) {
    const Row tier = SQL::getRechargeReward(call["index"]);
    // firstPayAmount grows with the cost of each delivered product, so a tier can be reached by
    // several purchases together.
    call.require(tier && call.player["firstPayAmount"].toInt() >= tier["bLimit"].toInt(), conditionNotMet);
    call.require(call.player.edit("firstRechargeRewardList").add(tier.id(), 1) == 1, alreadyClaimed);
    give(call, {tier["giftId"].toInt(), TOOL_TYPE::GIFT, 1});
    copyToReply(call, {"firstRechargeRewardList"});
}

void create(Call& call) {
    call.player.merge({{"firstPayAmount", 0},
                       {"payLog", Value::map()},
                       {"rechargeLog", Value::map()},
                       {"firstRechargeRewardList", Value::map()},
                       {"isGetNewPlayerRechargeReward", false},
                       {"monthCardBuyTime", 0},
                       {"superMonthCardBuyTime", 0},
                       {"foreverCardBuyTime", 0},
                       {"foreverCardTodayGot", 0}});
}

void newDay(Call& call) {
    for (const Card& card : cards) {
        // Calendar days count, not full 24 hours: a card of 30 days bought on day 100 can be
        // claimed through day 129 and is cleared on day 130, whatever the hour of the purchase.
        const Int daysRun = Time::dayNumber(call.now) - Time::dayNumber(call.player[card.buyTime].toInt());
        if (daysRun >= SQL::getRecharge(card.rechargeId)["day"].toInt()) call.player.set(card.buyTime, 0);
        // Reset whether or not the card is running, so that a card bought later today can be
        // claimed at once.
        call.player.set(card.todayGot, 0);
    }
}

const Feature feature{"Recharge",
                      {
                          {"Recharge_CreateOrder", createOrder},
                          {"Recharge_Buy", payOrder},
                          {"Recharge_SendOutGoods", deliverOrder},
                          {"Recharge_Get", claimCard},
                          {"Recharge_GetMonthCardInfo", describeCards},
                          {"Recharge_GetReward", claimFirstRechargeGift},
                      },
                      {.create = create, .newDay = newDay}};

} // namespace

Row findProduct(std::string_view productId) {
    const Rows products = SQL::getRecharge().getArrDataByField("productId", productId);
    // An unknown id gives an empty row, which callers have to test; if several rows share an id,
    // the first one counts.
    return products.empty() ? Row() : products.front();
}

void deliverProduct(Call& call, const Row& product) {
    // Must come before rechargeLog is raised below, or no purchase would count as the first.
    const Int diamonds = diamondsOf(call, product);
    const Int cost = product["cost"].toInt();
    give(call, {ATTR_CODE::DIAMOND, TOOL_TYPE::ATTR, diamonds});
    for (const Int score : {ATTR_CODE::VIP_SCORE, ATTR_CODE::SCORESHOP_SCORE})
        give(call, {score, TOOL_TYPE::ATTR, product["vipScore"].toInt()});
    call.player.add("firstPayAmount", cost);
    call.player.edit("rechargeLog").add(product["productId"].toText(), 1);
    call.player.edit("payLog").add(Time::format(call.now, "%Y-%m-%d"), cost);
    handOver(call, product);
    // Before the event, so that an activity can tell which product it is about and add its own fields.
    call.reply.merge({{"subType", product["subtype"]},
                      {"rechargeId", product.id()},
                      {"productId", product["productId"]},
                      {"gotDiam", diamonds}});
    call.happened("recharge", cost);
    // The fields are copied after the event, so the reply also carries what its listeners changed.
    describeCards(call);
    copyToReply(call, {"payLog", "firstPayAmount", "rechargeLog", "rechargeScore", "chargeSpecialTimes",
                       "chargeSpecialState", "vipScore", "vipLv", "diamond", "isGetNewPlayerRechargeReward"});
}

void takePayment(Call& call, Int rechargeId) {
    // Takes one credit and checks what is left: 1 becomes 0 and passes, while 0 becomes -1 and is
    // refused as not paid.
    call.require(call.hidden.edit("payments").add(rechargeId, -1) >= 0, notPaid);
}

} // namespace sortie::sandbox
