/*
 * Routes the battlefield requests to `BattlefieldController` and stores nothing itself. Six
 * operations end in `GetInfoCallback`, so a change to it must suit all of their replies.
 */
#include "app/controller/BattlefieldController.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

using namespace BattlefieldController;

// `GetInfo` and the two shop operations name their callback as `handler`, the others as `reply`.
const MessageModule BattlefieldProtocol{
    "Battlefield",
    {
        {.method = "GetInfo", .handler = GetInfoCallback, .onlyReads = true},
        {.method = "Reset", .reply = onSuccess(GetInfoCallback)},
        {.method = "NextChapter", .reply = onSuccess(GetInfoCallback)},
        {.method = "GetReward", .reply = onSuccess(GetInfoCallback)},
        {.method = "Fight", .reply = onSuccess(GetInfoCallback)},
        {.method = "GetRank", .reply = onSuccess(GetInfoCallback), .onlyReads = true},
        {.method = "GetShopInfo", .handler = GetShopInfoCallback, .onlyReads = true},
        {.method = "ShopBuy", .handler = ShopBuyCallback},
    }};

} // namespace
} // namespace sortie
