/*
 * Keeps the tactic shop's goods, refresh count and reset time current. The shop callbacks build on
 * one another: ShopAutoResetCallback rebuilds goods and reset time, ShopGetInfoCallback adds the
 * refresh count, and ShopRefreshCallback uses the latter when `shopType` means the tactic shop. A
 * purchase replaces a single position, and the content is passed on whole.
 */
#include "app/controller/BattlefieldController.h"
#include "app/controller/MysShopController.h"
#include "app/controller/TacticsController.h"
#include "app/data/PlayerData.h"
#include "app/manager/Protocols.h"

// The tactic shop, whose refresh also serves two other shops, and upgrading all tactics.
namespace sortie {
namespace {

constexpr Int mysteryShopType = 1;

Value ShopAutoResetCallback(const Reply& reply) {
    // Cleared first, or positions missing from the new list would keep their old goods.
    TacticData.shopList.clear();
    for (const auto& [position, good] : reply.content["tacticShop"].entries())
        TacticData.shopList[position.toInt()] = good;
    TacticData.resetTime = reply.content["tacticShopResetTime"].toInt();
    // Goods and reset time are both new by now, so whatever this reads from TacticData is current.
    TacticsController::resetRecoveryTime();
    return reply.content;
}

Value ShopGetInfoCallback(const Reply& reply) {
    TacticData.tacticShopRefreshTimes = reply.content["tacticShopRefreshTimes"].toInt();
    return ShopAutoResetCallback(reply);
}

Value ShopRefreshCallback(const Reply& reply) {
    // A type outside the three cases changes no shop, yet its content is still passed on.
    switch (reply.content["shopType"].toInt()) {
    case mysteryShopType: MysShopController::Refresh(reply.content); break;
    case BattlefieldState::BATTLEFIELD_SHOP_TYPE: BattlefieldController::GetShopInfoCallback(reply.content); break;
    case TacticState::TACTIC_SHOP_TYPE: return ShopGetInfoCallback(reply);
    }
    return reply.content;
}

Value ShopBuyCallback(const Reply& reply) {
    const auto position = reply.content["position"].optInt();
    // Both fields are needed to replace the good at that position; otherwise the list stays as it
    // is.
    if (position && reply.content.has("shopItem")) TacticData.shopList[*position] = reply.content["shopItem"];
    return reply.content;
}

Value UpgradeAllCallback(const Reply& reply) {
    // Without the field the player's flag keeps its value.
    if (const Value& flag = reply.content["isOpenTac3"]) PlayerData.isOpenTac3 = isFlagSet(flag);
    return reply.content;
}

const MessageModule TacticProtocol{"Tactic",
                                   {
                                       {.method = "ShopGetInfo", .reply = ShopGetInfoCallback, .onlyReads = true},
                                       {.method = "ShopRefresh", .reply = ShopRefreshCallback},
                                       {.method = "ShopBuy", .reply = ShopBuyCallback},
                                       {.method = "ShopAutoReset", .reply = ShopAutoResetCallback},
                                       {.method = "UpgradeAll", .reply = UpgradeAllCallback},
                                   }};

} // namespace
} // namespace sortie
