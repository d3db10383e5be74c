/*
 * Records draw results in PlaneLotteryData and passes the reply content on unchanged. Values
 * missing from a reply fall back to the stored ones, so a partial reply does not wipe the state. A
 * refused DrawNew pushes the notice that resets the buttons.
 */
#include "app/data/PlaneLotteryData.h"
#include "app/manager/Protocols.h"
#include "app/manager/core/Global.h"

// The draw pools.
namespace sortie {
namespace {

void resetButtons() {
    Global::UIPushNotice(Notice::LOTTERY_RESET_BUTTON_STATE);
}

Value DrawBoxGiftGotCallback(const Reply& reply) {
    PlaneLotteryData.seniorDrawBoxGift = reply.content["seniorDrawBoxGift"].orElse(PlaneLotteryData.seniorDrawBoxGift);
    return reply.content;
}

Value DrawNewCallback(const Reply& reply) {
    const Value& content = reply.content;
    // A reference, so the assignments below change PlaneLotteryData itself.
    PlaneLotteryState& draws = PlaneLotteryData;
    draws.planeList = content["planeList"].orElse(draws.planeList);
    draws.totalMiddleDrawTimes = content["totalMiddleDrawTimes"].toInt(draws.totalMiddleDrawTimes);
    draws.seniorDrawBoxGift = content["seniorDrawBoxGift"].orElse(draws.seniorDrawBoxGift);
    draws.lastFreeJuniorDrawTime = content["lastFreeJuniorDrawTime"].toInt(draws.lastFreeJuniorDrawTime);
    draws.leftFreeJuniorDrawTimes = content["leftFreeJuniorDrawTimes"].toInt(draws.leftFreeJuniorDrawTimes);
    // Set on each DrawNew reply handled here, whichever fields it carried.
    draws._bIsOpenRedPoint = true;
    return content;
}

const MessageModule PlaneLotteryProtocol{"PlaneLottery",
                                         {
                                             {.method = "DrawNew", .reply = DrawNewCallback, .refused = resetButtons},
                                             {.method = "Hangyan", .request = onlyFields({"planeCode"})},
                                             {.method = "DrawBoxGiftGot", .reply = DrawBoxGiftGotCallback},
                                         }};

} // namespace
} // namespace sortie
