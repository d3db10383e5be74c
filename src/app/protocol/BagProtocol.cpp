/*
 * Brings the client's bag up to date after goods are composed, sold, used or taken apart, and
 * decides what the caller gets to see of the reply. The callbacks here deal with what was used up,
 * which the replies name in fields of their own; the `updateItems` field is left to the common
 * reply fields.
 */
#include "app/controller/BagController.h"
#include "app/data/PlayerData.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"
#include "app/protocol/RechargeProtocol.h"

namespace sortie {
namespace {

Value FragmentComposeCallback(const Reply& reply) {
    // The pile is set to 0 outright, as the reply gives the fragment's id and no remaining count.
    BagController::updateEquipFragmentData(reply.content["deleteEquipFragmentId"].toInt(), 0);
    return reply.chosen({"updateItems"});
}

Value SellCallback(const Reply& reply) {
    const Value& content = reply.content;
    BagController::removeGoodsFromCurrentBag(content["sellItemId"].toInt(), content["sellType"].toInt());
    return reply.chosen({"sellItemId", "sellItemNum", "sellType", "gold", "sellgold"});
}

Value UseCallback(const Reply& reply) {
    const Value& content = reply.content;
    // Takes the used goods out first, whatever kind they are: an id of 7 with a number of 2
    // removes two of item 7. The choice below affects just the result handed on. For a recharge
    // voucher that is what `Delivery::credit` makes of the nested `result`; for other goods it is
    // the content unchanged.
    BagController::consumeAnItemOfCurrentBag(content["useItemId"].toInt(), content["useItemNum"].toInt(),
                                             content["useType"]);
    const bool wasVoucher = content["giftType"] == "recharge";
    return wasVoucher ? Delivery::credit(content["result"]) : content;
}

/// Told of any answer, with its feedback alone.
void tellExtended(const Value& content) {
    Global::UIPushNotice(Notice::BAG_EXT_SUCCESS, {{"feedback", content["feedback"]}});
}

Value ExtBagCallback(const Reply& reply) {
    // Taken once, so that the notice and the caller go by the same feedback.
    const Value result = reply.chosen();
    tellExtended(result);
    return result;
}

Value PlaneComposeCallback(const Reply& reply) {
    // `remainNum` is the count left, not the count spent, so it is set and not subtracted.
    BagController::updatePlaneFragmentData(reply.content["id"].toInt(), reply.content["remainNum"].toInt());
    return reply.content;
}

Value TacticUpgradeCallback(const Reply& reply) {
    // The flag is only ever raised here. A reply that lacks it, or has it unset, does not close
    // the slot again.
    if (isFlagSet(reply.content["isOpenTac3"])) PlayerData.isOpenTac3 = true;
    return reply.content;
}

Value TacticDecomposeCallback(const Reply& reply) {
    // The whole set of tactics is replaced, hence the check: without the field, the bag keeps what
    // it has.
    if (reply.content.has("tactics")) BagData.tactics = Resource::initTacticsData(reply.content["tactics"]);
    return reply.content;
}

const MessageModule BagProtocol{"Bag",
                                {
                                    {.method = "FragmentCompose", .reply = FragmentComposeCallback},
                                    {.method = "Sell", .reply = SellCallback},
                                    {.method = "Use", .reply = UseCallback},
                                    {.method = "ExtBag", .reply = ExtBagCallback, .refused = tellExtended},
                                    {.method = "PlaneCompose", .reply = PlaneComposeCallback},
                                    {.method = "GiftDestroy"},
                                    {.method = "TacticUpgrade", .reply = TacticUpgradeCallback},
                                    {.method = "TacticComponent"},
                                    {.method = "TacticToOld"},
                                    {.method = "TacticPlace"},
                                    {.method = "TacticDecompose", .reply = TacticDecomposeCallback},
                                }};

} // namespace
} // namespace sortie
