/*
 * Applies recharge replies to the player's state. SendOutGoods hands its content to
 * Delivery::credit, which updates the purchase history, VIP state, planes and product in turn,
 * then sends the general notices. Work owned by other modules is reached through DeliveryHook. The
 * remaining callbacks store claims, month card data and first recharge rewards.
 */
#include "app/protocol/RechargeProtocol.h"

#include "app/controller/PlayerController.h"
#include "app/data/BagData.h"
#include "app/data/PlayerData.h"
#include "app/data/RechargeData.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Dialogs.h"
#include "app/manager/core/Global.h"

#include <utility>

namespace sortie {
namespace {

void creditHistory(const Value& content) {
    RechargeData.readPurchases(content);
    RechargeData.firstPayAmount = content["firstPayAmount"].toInt(RechargeData.firstPayAmount);
    PlayerData.rechargeScore = content["rechargeScore"].toInt(PlayerData.rechargeScore);
    PlayerData.chargeSpecialTimes = content["chargeSpecialTimes"];
    PlayerData.chargeSpecialState = content["chargeSpecialState"];
}

void creditVip(const Value& content) {
    const auto score = content["vipScore"].optInt();
    // Without a vipScore the diamonds and the level are left alone too.
    if (!score) return;
    // The exchange stores the new score and returns the old one, which the level update still
    // needs: going from 100 to 150 leaves vipScore at 150 and passes on 100.
    const Int oldScore = std::exchange(PlayerData.vipScore, *score);
    PlayerData.diamond = content["diamond"].toInt(PlayerData.diamond);
    PlayerController::updatePlayerVipLv(content["vipLv"].toInt(PlayerData.vipLv), oldScore);
}

// Equipment is read only along with planes: without a planes container the function returns before
// looking at it.
void creditPlanes(const Value& content) {
    if (!content["planes"].isContainer()) return;
    DeliveryHook::run(DeliveryStep::planes, content);
    if (content["equipments"].isContainer()) BagData.equipments = readEquipments(content["equipments"]);
}

void creditProduct(const Value& content) {
    const Int subType = content["subType"].toInt();
    // The range check comes before the cast, so a subType outside diamonds to specialCharge does
    // nothing. It relies on the order of the DeliveryStep values, so a new product step must lie
    // between these two.
    if (subType < static_cast<Int>(DeliveryStep::diamonds) || subType > static_cast<Int>(DeliveryStep::specialCharge))
        return;
    const auto product = static_cast<DeliveryStep>(subType);

    if (product == DeliveryStep::diamonds) Global::UIPushNotice(Notice::RECHARGE_BUY);
    if (product == DeliveryStep::newPlayerPack) {
        PlayerData.isGetNewPlayerRechargeReward = isFlagSet(content["isGetNewPlayerRechargeReward"]);
        Dialogs::closeDialog("NewPlayer");
        Global::UIPushNotice(Notice::NEW_PLAYER_RECHARGE_REWARD_GET);
    }
    DeliveryHook::run(product, content);
    // Sent after the hook, so the month card step has already run; for diamonds the same notice
    // goes out before it.
    if (product == DeliveryStep::monthCard) Global::UIPushNotice(Notice::RECHARGE_BUY);
    if (product == DeliveryStep::specialCharge) {
        Global::UIPushNotice(Notice::CHARGE_SPECIAL_ACT_SUCCESS, {{"addItems", content["addItems"]}});
    }
}

Value SendOutGoodsCallback(const Reply& reply) {
    return Delivery::credit(reply.content);
}

Value GetCallback(const Reply& reply) {
    RechargeData.readClaims(reply.content);
    return reply.content;
}

// All four values are overwritten without a fallback, so older ones do not survive a reply.
Value GetMonthCardInfoCallback(const Reply& reply) {
    RechargeData.monthCardBuyTime = reply.content["monthCardBuyTime"].toInt();
    RechargeData.superMonthCardBuyTime = reply.content["superMonthCardBuyTime"].toInt();
    RechargeData.monthCardTodayGot = reply.content["monthCardTodayGot"].toInt();
    RechargeData.superMonthCardTodayGot = reply.content["superMonthCardTodayGot"].toInt();
    return reply.content;
}

Value GetRewardCallback(const Reply& reply) {
    PlayerData.firstRechargeRewardList = reply.content["firstRechargeRewardList"];
    return reply.content;
}

const MessageModule RechargeProtocol{
    "Recharge",
    {
        {.method = "CreateOrder", .request = onlyFields({"pid"})},
        {.method = "Buy", .request = onlyFields({"orderId"})},
        {.method = "SendOutGoods", .request = onlyFields({"orderId"}), .reply = SendOutGoodsCallback},
        {.method = "Get", .request = onlyFields({"code"}), .reply = GetCallback},
        {.method = "GetMonthCardInfo", .request = onlyFields({}), .reply = GetMonthCardInfoCallback, .onlyReads = true},
        {.method = "GetReward", .reply = GetRewardCallback},
    }};

} // namespace

// Content that did not succeed is returned before anything is credited. Otherwise the order
// counts: charge activities run after the product, and only when updateChargeActs is not empty,
// and the two notices come last, when all state is written. The content is returned unchanged for
// the caller.
Value Delivery::credit(const Value& content) {
    if (!succeeded(content)) return content;
    creditHistory(content);
    creditVip(content);
    creditPlanes(content);
    creditProduct(content);
    if (!content["updateChargeActs"].empty()) DeliveryHook::run(DeliveryStep::chargeActivities, content);
    Global::UIPushNotice(Notice::RECHARGE_SUCCESS);
    Global::UIPushNotice(Notice::UPDATE_HOMECITY_INFO);
    return content;
}

} // namespace sortie
