/*
 * Spends goods from the bag and pays out what they turn into. use takes a tool and goes on to
 * redeemVoucher or openBags, while composePlanes turns fragments into planes or UAVs. Both spend
 * through spendUnreported, because their replies name what was used or what remains. nestDelivery
 * runs late over the finished reply and acts on the mark that redeemVoucher leaves there.
 */
#include "app/data/Codes.h"
#include "app/db/SQL.h"
#include "app/manager/Requests.h"
#include "sandbox/core/Feature.h"
#include "sandbox/core/Goods.h"
#include "sandbox/features/Recharge.h"

// Opening gift bags and composing planes.
namespace sortie::sandbox {
namespace {

enum GiftBagKind : Int { fixedBag = 1, randomBag = 2, voucher = 4 };

void redeemVoucher(Call& call, Int code) {
    const Rows products = SQL::getRecharge().getArrDataByField("daiJinQuan", code);
    call.require(!products.empty());
    deliverProduct(call, products.front());
    call.reply.set("giftType", "recharge");
}

void openBags(Call& call, const Row& bag, Int count) {
    call.require(call.player["lv"].toInt() >= bag["lvLimit"].toInt(), levelTooLow);
    call.require(call.player["vipLv"].toInt() >= bag["vipLimit"].toInt(), vipTooLow);
    spendCurrency(call, ATTR_CODE::DIAMOND, bag["cost"].toInt() * count);
    grant(call, bag["fixedDrops"], count);
    // Each bag rolls its own random drops, whereas the fixed drops above are granted once with the
    // count as a factor.
    for (Int opened = 0; opened < count; ++opened) grant(call, rollDrops(call, bag["randomDrops"]));
    if (bag["type"] == fixedBag || bag["type"] == randomBag) return;

    // Bags of the remaining kinds also give one item of the player's choice, by an index that
    // starts at 0; the same choice counts for all the bags opened.
    const std::vector<Goods> choices = Goods::parseList(bag["selectedDrops"]);
    const Int index = call["index"].toInt();
    call.require(index >= 0 && index < std::ssize(choices));
    grant(call, std::vector{choices[index]}, count);
}

void use(Call& call) {
    // A copy, because spending the last of a stack erases it and the reply still needs its id.
    const Value entry = call.player["tools"][call["id"].toInt()];
    call.require(bool(entry), notEnoughItems);
    // A time-limited tool is gone once its time is up, whatever the client still shows.
    if (const Int endTime = entry["endTime"].toInt(); endTime != 0 && endTime < call.now)
        call.refuse(itemExpired, {{"deleteToolId", entry["id"]}});
    const Goods used{entry["code"].toInt(), entry["type"].toInt(), call["num"].toInt()};
    const Row bag = SQL::getGiftBag(used.code);
    call.require(bag && used.num > 0 && (bag["type"] != voucher || used.num == 1));
    spendUnreported(call, used);
    if (bag["type"] == voucher)
        redeemVoucher(call, used.code);
    else
        openBags(call, bag, used.num);
    call.reply.merge({{"useItemId", entry["id"]}, {"useItemNum", used.num}, {"useType", used.type}});
}

void composePlanes(Call& call) {
    const Int code = call["code"].toInt();
    const bool isUav = call["type"].toInt() == TOOL_TYPE::UAVSP;
    const Row fragment = isUav ? SQL::getUAVFragment(code) : SQL::getPlaneFragment(code);
    const Int needed = fragment["needNum"].toInt();
    const Goods used{code, isUav ? TOOL_TYPE::UAVSP : TOOL_TYPE::ZJSP, call["multiple"].toInt(needed)};
    // The test for needed comes first, so that a code without a fragment row never reaches the
    // division. The client counts fragments, not planes: with 30 needed, 60 make two planes and 45
    // are refused.
    call.require(needed > 0 && used.num > 0 && used.num % needed == 0);
    spendUnreported(call, used);
    give(call, {fragment["planeCode"].toInt(), isUav ? TOOL_TYPE::UAV : TOOL_TYPE::PLANE, used.num / needed});
    call.happened("composePlane", used.num / needed);
    call.reply.merge({{"id", code}, {"remainNum", owned(call, code, used.type)}});
}

/// Tactics that are held only as copies become usable.
void assembleTactics(Call& call) {
    for (const Value& tactic : Value(call.player["tactics"])) {
        if (tactic["lv"].toInt() == 0 && tactic["num"].toInt() > 0)
            call.player.edit("tactics").edit(tactic["id"].toInt()).set("lv", 1);
    }
}

/// Of a voucher's reply the client reads the delivery and the common fields under `result`.
void nestDelivery(Call& call, const Value&) {
    // The copy is complete before result is set, so the nested reply does not contain itself.
    if (call.reply["giftType"] == "recharge") call.reply.set("result", Value(call.reply).set("feedback", FEEDBACK_OK));
}

const Feature feature{"BagUse",
                      {{"Bag_Use", use}, {"Bag_PlaneCompose", composePlanes}, {"Bag_TacticComponent", assembleTactics}},
                      {.order = 1000, .after = nestDelivery}};

} // namespace
} // namespace sortie::sandbox
