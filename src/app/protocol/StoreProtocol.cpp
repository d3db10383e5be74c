/*
 * Connects the shops' messages, and the delivery of two kinds of paid packs, with their
 * controllers. Store and MysShop use controller handlers, and Store's Buy saves the VIP gift
 * purchases as well. The PvpStore replies are only wrapped, which hides their fields from the
 * router.
 */
#include "app/controller/MysShopController.h"
#include "app/controller/StoreController.h"
#include "app/data/StoreData.h"
#include "app/manager/Protocols.h"
#include "app/protocol/RechargeProtocol.h"

// The normal store, the mystery shop and the arena shop's own two messages.
namespace sortie {
namespace {

Value BuyCallback(const Reply& reply) {
    // A purchase that says nothing of VIP gifts leaves the saved list as it was.
    if (reply.content.has("vipGiftBuy")) StoreData.vipGiftBuy = reply.content["vipGiftBuy"].toInts();
    return reply.content;
}

/// One level down, the content's fields are no common fields.
Value wrapped(const Reply& reply) {
    // A content of `{coin: 5}` thus travels as `{content: {coin: 5}}`, beside whatever chosen()
    // keeps when no names are given.
    return reply.chosen().set("content", reply.content);
}

const MessageModule StoreProtocol{"Store",
                                  {{.method = "Buy", .reply = BuyCallback, .handler = StoreController::BuyCallback}}};

const MessageModule MysShopProtocol{"MysShop",
                                    {
                                        {.method = "GetInfo", .handler = MysShopController::Refresh, .onlyReads = true},
                                        {.method = "Buy", .handler = MysShopController::BuyCallback},
                                    }};

const MessageModule PvpStoreProtocol{"PvpStore",
                                     {{.method = "Refresh", .reply = wrapped}, {.method = "Buy", .reply = wrapped}}};

const CommonField storeBuyTimes{"storeBuyTimes", StoreController::updateStoreBuyTimes};

// Both kinds share sendGoods, which can't count on an open store screen, since the payment poll or
// a voucher may bring the order.
const DeliveryHook storePack{DeliveryStep::storePack, StoreController::sendGoods};
const DeliveryHook vipPack{DeliveryStep::vipPack, StoreController::sendGoods};

} // namespace
} // namespace sortie
