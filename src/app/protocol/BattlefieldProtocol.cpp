#include "app/controller/BattlefieldController.h"
#include "app/manager/Protocols.h"

namespace sortie {
namespace {

using namespace BattlefieldController;

const MessageModule BattlefieldProtocol{"Battlefield",
                                        {
                                            {.method = "GetInfo", .handler = GetInfoCallback},
                                            {.method = "Reset", .reply = onSuccess(GetInfoCallback)},
                                            {.method = "NextChapter", .reply = onSuccess(GetInfoCallback)},
                                            {.method = "GetReward", .reply = onSuccess(GetInfoCallback)},
                                            {.method = "Fight", .reply = onSuccess(GetInfoCallback)},
                                            {.method = "GetRank", .reply = onSuccess(GetInfoCallback)},
                                            {.method = "GetShopInfo", .handler = GetShopInfoCallback},
                                            {.method = "ShopBuy", .handler = ShopBuyCallback},
                                        }};

} // namespace
} // namespace sortie
