/*
 * Buys oil and gold and fetches the free oil, adding a message id to each request. The two
 * purchases divide their work: the function named as `reply` sends the notices, and the one of the
 * same name in `BuyQuickController`, named as `handler`, stores how often the player has bought.
 * `refused` repeats the notices, so that the screens hear of a refusal too.
 */
#include "app/data/BuyQuickData.h"
#include "app/data/PlayerData.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"

namespace sortie {
namespace {

// Takes the content by value, so the id is written to a copy and the caller's own stays unchanged.
Value withMessageId(Value content, Int messageId) {
    return content.set("messageId", messageId);
}

/// The buy button waits for an answer, whatever it is.
void resetOilButton() {
    Global::UIPushNotice(Notice::BUY_OIL_RESET_BUTTON_STATE);
}

/// The screens that show the gold refresh after any answer.
void refreshGold() {
    Global::UIPushNotice(Notice::SCIENCE_DROPGUIDE_REFRESH);
    Global::UIPushNotice(Notice::UPDATE_HOMECITY_INFO);
}

Value BuyOilCallback(const Reply& reply) {
    resetOilButton();
    return reply.content;
}

Value BuyGoldCallback(const Reply& reply) {
    refreshGold();
    return reply.content;
}

Value GetOilCallback(const Reply& reply) {
    // Neither time has a fallback: a reply without one sets it to 0.
    PlayerData.sendOilFirstTime = reply.content["sendOilFirstTime"].toInt();
    PlayerData.sendOilSecondTime = reply.content["sendOilSecondTime"].toInt();
    return reply.content;
}

namespace BuyQuickController {

// The namespace keeps this apart from the reply function of the same name; the table below needs
// both, so qualify the name there.
void BuyOilCallback(const Value& result) {
    BuyQuickData.buyOilTimes = result["buyOilTimes"].toInt(BuyQuickData.buyOilTimes);
}

void BuyGoldCallback(const Value& result) {
    // The gold count lives in the raw player record and not in `BuyQuickData`. The check does the
    // work of a fallback, as `set` would otherwise overwrite the count with an empty value.
    if (result.has("buyGoldTimes")) PlayerData.player.set("buyGoldTimes", result["buyGoldTimes"]);
}

} // namespace BuyQuickController

const MessageModule BuyQuickProtocol{"BuyQuick",
                                     {
                                         {.method = "BuyOil",
                                          .request = withMessageId,
                                          .reply = BuyOilCallback,
                                          .handler = BuyQuickController::BuyOilCallback,
                                          .refused = resetOilButton},
                                         {.method = "BuyGold",
                                          .request = withMessageId,
                                          .reply = BuyGoldCallback,
                                          .handler = BuyQuickController::BuyGoldCallback,
                                          .refused = refreshGold},
                                         {.method = "GetOil", .request = withMessageId, .reply = GetOilCallback},
                                     }};

} // namespace
} // namespace sortie
