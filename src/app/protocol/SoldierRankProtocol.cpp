#include "app/controller/SoldierRankController.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

/// The new power travels as `attack`, so that it is no common field: the screen applies it after its animation.
Value ActivateCallback(const Reply& reply) {
    Value result = reply.content;
    if (result["force"]) result.set("attack", reply.content["force"]).erase("force");
    return result;
}

Value GetGiftCallback(const Reply& reply) {
    return reply.chosen({"updateItems"});
}

const MessageModule SoldierRankProtocol{
    "SoldierRank",
    {
        {.method = "Activate",
         .request = onlyFields({}),
         .reply = ActivateCallback,
         .handler = SoldierRankController::ActivateCallback},
        {.method = "GetGift", .request = onlyFields({"militaryStage"}), .reply = GetGiftCallback},
    }};

} // namespace
} // namespace sortie
