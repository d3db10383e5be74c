// The order server of the phones: an order is created, the channel reports its payment, and the client's next query
// has it delivered.

#include "app/manager/Requests.h"
#include "engine/core/Codec.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "sandbox/core/Server.h"
#include "sandbox/features/Recharge.h"

namespace sortie::sandbox {
namespace {

constexpr Int notPaidYet = 0;

// Needs a product that can be found and an account that already has a player. The order starts
// unpaid in the buyer's hidden data and moves no goods: notePayment marks it paid and confirmOrder
// delivers it.
WebReply createOrder(Server& server, const WebRequest& request) {
    const Value fields = request.unscrambled();
    Account& account = server.account(fields["uid"].toText(), fields["sid"].toText());
    const Row product = findProduct(fields["pid"].toText());
    if (!product || !account.player)
        return WebReply::json(
            {{"feedback", badRequest}, {"content", Codec::urlEncode("This product is not on sale.")}});

    return WebReply::json(server.perform(account, "createOrder", fields, [&](Call& call) {
        // The id names its buyer, because that is all that the channel's notice carries.
        const std::string orderId = fmt::format("{}/{}/{}", account.sid, call.newId(), account.uid);
        call.hidden.edit("orders").set(orderId, {{"pid", call["pid"]}, {"paid", false}});
        call.reply = {{"cpOrderId", orderId},
                      {"pid", call["pid"]},
                      {"openPid", call["pid"]},
                      {"price", product["cost"]},
                      {"productName", Codec::urlEncode(product["name"].toText())},
                      {"productDesc", Codec::urlEncode(product["des"].toText())}};
    }));
}

WebReply notePayment(Server& server, const WebRequest& request) {
    const std::string orderId = Json::decode(request.body)["cpOrderId"].toText();
    // Takes the id apart in the order in which createOrder joins it: for 3/17/ann, `sid` is 3 and
    // `uid` is ann. The two must change together.
    const auto parts = Strings::split(orderId, "/");
    return WebReply::json(
        server.perform(server.account(parts.back(), parts.front()), "paymentNotice", {}, [&](Call& call) {
            // A notice for an order that has been delivered is refused too, because delivery
            // erases the entry.
            call.require(call.hidden["orders"].has(orderId));
            call.hidden.edit("orders").edit(orderId).set("paid", true);
        }));
}

WebReply confirmOrder(Server& server, const WebRequest& request) {
    const Value query = request.unscrambled();
    Account& account = server.account(query["p3"].toText(), query["p4"].toText());
    const Value content = server.perform(account, "Recharge_SendOutGoods", query, [](Call& call) {
        // `order` is a value of its own, so its product can still be read after the entry is
        // erased.
        const Value order = call.hidden["orders"][call["p1"].toText()];
        call.require(order["paid"].toBool(), notPaidYet);
        // Erased together with the delivery, so that a repeated query finds no paid order and the
        // goods go out once.
        call.hidden.edit("orders").erase(call["p1"].toText());
        deliverProduct(call, findProduct(order["pid"].toText()));
    });
    return WebReply::json({{"feedback", content["feedback"]}, {"serverTime", server.now()}, {"content", content}});
}

// Tells a client that logs in about an order paid but not yet confirmed. The reply has room for
// one: with several, the last one visited stays.
void addOpenOrder(Call& call) {
    for (const auto& [orderId, order] : call.hidden["orders"].entries())
        if (order["paid"]) call.reply.set("order", {{"vorlixOid", orderId}, {"pid", order["pid"]}});
}

const Endpoint endpoints[] = {
    {"/createOrder", createOrder}, {"/paymentNotice", notePayment}, {"/confirmOrder", confirmOrder}};
const Feature feature{"Orders", {}, {.login = addOpenOrder}};

} // namespace
} // namespace sortie::sandbox
